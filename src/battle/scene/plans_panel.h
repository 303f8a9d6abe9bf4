#pragma once

#include <array>
#include <vector>

#include "battle/scene/battle_duty.h"
#include "battle/scene/battle_look.h"
#include "battle/units/units_list_battle.h"

namespace velmora {

struct UnitOrders;

/// The panel of the units selected for deployment: their figures and, for the player's own, their three battle plans.
/// A plan has a combat mode, a move mode and an opening manoeuvre; a choice is written into every selected unit.
class PlansPanel : public BattleDuty {
public:
    static constexpr int kPlans = 3;

    explicit PlansPanel(BattleAndDeploy& battle);

    Ref<Node> unitsOrders;

    /// Takes at least one unit.
    void show(const UnitList& selectedUnit, bool isSameType, bool isPlayer);

    void ClickOn_CM(int whatPhase) { toggleChoices(*UI_choseCM, image_selectedCM, whatPhase); }
    void ClickOn_MM(int whatPhase) { toggleChoices(*UI_choseMM, image_selectedMM, whatPhase); }
    void ClickOn_MMM(int whatPhase) { toggleChoices(*UI_choseMMM, image_selectedMMM, whatPhase); }
    void ClickOn_SelectCM(CombatMode whatCM);
    void ClickOn_SelectMM(MoveMode whatMM);
    void ClickOn_SelectMMM(SpecialMovement whatMMM);

private:
    /// One kind of order: the button that pictures it in each plan, and opens its list of choices.
    using Pickers = std::array<Ref<Button>, kPlans>;

    Box& buildFigures();
    Box& buildPlans();
    Box& buildChoices();
    void showFigures(const UnitList& units, bool isSameType);
    void DisplayCorrectCM(const UnitList& units);
    void DisplayCorrectMM(const UnitList& units);
    void DisplayCorrectMMM(const UnitList& units);
    void toggleChoices(Node& choices, const Pickers& pickers, int phase);
    void CloseAllChoseOrder();
    /// Returns the units that it was written into.
    template <class Order>
    const UnitList& choose(const std::array<Order UnitOrders::*, kPlans>& fields, Order order);

    int selectedPhase = 0;
    Pickers image_selectedCM, image_selectedMM, image_selectedMMM;
    Ref<Node> UI_choseCM, UI_choseMM, UI_choseMMM;
    Ref<Node> UI_Phases;
    Ref<Node> figures_;

    Ref<Label> BD_Orders_UnitName, BD_Orders_UnitUniqueName;
    Ref<Label> BD_Orders_SoldiersNumber, BD_Orders_AttackNumber, BD_Orders_DefenseNumber, BD_Orders_MoraleNumber;
    std::array<Ref<Label>, 2> text_deploy_hardTerrainX;
    Ref<Node> terrain_;
    EquipmentPictures image_unitEquip;
};

}  // namespace velmora
