#pragma once

#include <array>

#include "battle/scene/battle_duty.h"
#include "battle/scene/battle_look.h"

namespace velmora {

/// The orders for the selected unit. Each takes one of the general's messengers, and with none free all are locked.
class UnitOrderButtons : public BattleDuty {
public:
    explicit UnitOrderButtons(BattleAndDeploy& battle);

    /// The next tap on the field chooses where the unit goes.
    bool isMoveTo = false;
    Ref<Node> UI_B_UnitInfo_buttonsGrid;
    /// The count of the free messengers.
    Ref<Node> messengers;

    void provideMessengers(int count);
    void takeMessengerBack();
    /// Offers the orders if the unit is the player's and his general lives.
    void offerFor(UnitMovement& unit);
    /// There is no general to send them, or no unit to send them to.
    void withdraw();
    void CheckButtonsUnitInfo(const UnitMovement& umScript);

    void ClickOn_CM0() { SendMessenger(MessengerOrder::Balanced); }
    void ClickOn_CM1() { SendMessenger(MessengerOrder::Aggressive); }
    void ClickOn_CM2() { SendMessenger(MessengerOrder::Defensive); }
    void ClickOn_MM0() { SendMessenger(MessengerOrder::Walk); }
    void ClickOn_MM1() { SendMessenger(MessengerOrder::Run); }
    void ClickOn_MM2() { SendMessenger(MessengerOrder::Hold); }
    void ClickOn_Sleft() { SendMessenger(MessengerOrder::Left); }
    void ClickOn_Sright() { SendMessenger(MessengerOrder::Right); }
    void ClickOn_Sback() { SendMessenger(MessengerOrder::Back); }
    void ClickOn_DefendCamp() { SendMessenger(MessengerOrder::DefendCamp); }
    void ClickOn_AttackCamp() { SendMessenger(MessengerOrder::AttackCamp); }
    void ClickOn_DismountCavalry() { SendMessenger(MessengerOrder::Dismount); }
    void ClickOn_RangeFire() { SendMessenger(MessengerOrder::SwitchRange); }
    void ClickOn_SM_MoveTo();
    void ClickOn_UnitMoveTo(Vec2 mousePosition);

private:
    Box& buildOrders();
    void SendMessenger(MessengerOrder whatOrder, Vec2 destination = {});
    Ref<Button>& buttonFor(MessengerOrder order);
    void DesactiveButtonsUnitInfo();
    void CheckAvailableMessengers();
    void setMoveTo(bool pending);

    /// The six modes, and the eight special orders that follow them.
    std::array<Ref<Button>, 6> button_BA_UnitInfo;
    std::array<Ref<Button>, 8> button_BA_UnitInfoSM;
    Ref<Label> caption_;
    /// A dim token for each messenger of the battle, and over it a bright one for each who is free.
    Ref<Node> slider_BA_totalMessengers, slider_BA_availableMessengers;
    Ref<Label> text_availableMessengers;
};

}  // namespace velmora
