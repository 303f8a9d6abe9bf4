#pragma once

#include "battle/scene/battle_duty.h"
#include "battle/scene/battle_look.h"

namespace velmora {

class BattleHud;

enum class ArmyOrder {
    PlanI,
    PlanII,
    PlanIII,
    Aggressive,
    Balanced,
    Defensive,
    Walk,
    Run,
    Hold,
    ToGeneral,
    Attack,
    Back,
    Dismount,
    Fire,
    CantabrianCircle,
    Count
};

/// The general's horn calls, which reach the whole army at once and need no messenger.
class ArmyOrders : public BattleDuty {
public:
    ArmyOrders(BattleAndDeploy& battle, BattleHud& hud);

    bool isFireOn = true;
    bool isCantabricOn = false;

    bool isOpen() const { return UI_B_OrdersScreen->activeSelf(); }
    /// An army that is caught on the march has made none.
    void hidePlans();

    void ClickOn_B_SelectOrders();
    void ExitOrdersBUI();
    void ClickOn_ActivateArmyOrder(ArmyOrder whatOrder);
    /// Locks the order just given, and frees those that it replaces.
    void SetArmyOrdersButtonsSelected(ArmyOrder whatSelected);
    void WhenOurGeneralDies() { show(false); }

private:
    void show(bool shown);
    void command(UnitMovement& unit, ArmyOrder order) const;
    void showSwitches();
    void MoveBackArmyOrderSetUp();

    Ref<Node> UI_B_OrdersScreen;
    Ref<Button> button_B_SelectOrders;
    Ref<Image> image_DownButton_armyOrders;
    EnumArray<ArmyOrder, Ref<Button>> button_armyOrders;
};

/// The ring that spreads over the field from a general whose horn sounds.
void showHornCall(Vec2 where, Color sideColor);

}  // namespace velmora
