/*
 * Gives orders through the battle's controls and checks when they take effect, what they cost in
 * messengers and which ones lock each other. An order to a single unit travels with a messenger,
 * who is free again only after his way back, while the army's horn calls act at once. Further
 * tests cover the reach of a tap, moves left pending when a unit or the general falls, and the
 * steering of the general with his companions.
 */
#include "battle/scene/battle_camera.h"
#include "battle/scene/battle_scene_fixture.h"
#include "battle/scene/general_control.h"
#include "platform/camera.h"
#include "platform/device.h"

namespace velmora {
namespace {

using Type = UnitType;

/// Two armies that stand and wait for orders.
class Command : public BattleSceneTest {
protected:
    void SetUp() override {
        openCustomBattle({Type::HQ, Type::HI, Type::HC}, {Type::HQ, Type::HI});
        // Both sides hold before the fight starts, so units stay where the tests tap them and
        // nobody is worn down meanwhile.
        for (const UnitList* side : {&registry.playerUnitsList, &registry.enemyUnitsList})
            for (UnitMovement* unit : *side) unit->moveModeI = MoveMode::Hold;
        game.tap("ClickOn_StartBattle");
        foot = own(Type::HI)[0];
    }
    void select(const UnitMovement& unit) {
        game.tapWorld(unit.position());
        game.wait(0.4f);
    }
    std::string armyOrder(int number) const { return "ClickOn_ActivateArmyOrder:" + std::to_string(number); }

    UnitMovement* foot = nullptr;
};

TEST_F(Command, AnOrderTakesAMessengerUntilHeIsBack) {
    // With a single messenger, one order on its way is enough to block all others.
    registry.availableMessengers = 1;
    select(*foot);
    EXPECT_FALSE(game.canTap("ClickOn_CM0")) << "already in force";
    game.tap("ClickOn_CM2");
    EXPECT_EQ(foot->combatMode, CombatMode::Balanced) << "he has not arrived yet";
    EXPECT_FALSE(game.canTap("ClickOn_Sleft"));

    // The order takes effect on arrival, but the messenger is still missing then; he is counted
    // again only after his return.
    ASSERT_TRUE(game.runUntil([&] { return foot->combatMode == CombatMode::Defensive; }, 3));
    EXPECT_EQ(registry.availableMessengers, 0);
    ASSERT_TRUE(game.runUntil([&] { return registry.availableMessengers == 1; }, 3));
    EXPECT_TRUE(game.canTap("ClickOn_CM0"));
}

TEST_F(Command, AFingertipBesideAUnitTakesItAndNoFurther) {
    // Away from the rest of the army, so that no other unit is nearer.
    Vec2 others{};
    for (const UnitMovement* unit : registry.playerUnitsList) others += unit->position() - foot->position();
    // The sum of the ways to the other units points to the bulk of the army, and its opposite
    // leads out into the open. The unit itself adds nothing to the sum.
    const Vec2 away = -normalized(others);
    const Vec2 edge = foot->coll->closestEdgePoint(foot->position() + away * 10.0f);
    // Turns 66 pixels into a length on the field: the view is twice the orthographic size high, so
    // a size of 5 on 1000 pixels gives 0.66.
    const float fingertip = 66 * 2 * battle->view->camera().orthographicSize / screenSize().y;

    EXPECT_EQ(unitAt(edge + away * (fingertip * 0.8f)), foot) << "a unit is hit a little beside its counter";
    EXPECT_NE(unitAt(edge + away * (fingertip * 1.2f)), foot);
    EXPECT_EQ(unitAt(foot->position()), foot);
}

TEST_F(Command, AMoveNeedsAFreeMessengerAndAGeneral) {
    registry.availableMessengers = 1;
    select(*foot);
    game.tap("ClickOn_SM_MoveTo");
    // This order takes the only messenger while the move still waits for its target, so the tap on
    // the ground finds nobody to send and must not push the count below 0.
    game.tap("ClickOn_CM1");
    game.tapWorld({-8, 0});
    EXPECT_EQ(registry.availableMessengers, 0);

    game.wait(4);
    game.tap("ClickOn_SM_MoveTo");
    // The general falls between choosing the move and pointing at its target. The messenger is
    // back by then, so his count staying at 1 shows that no order went out.
    registry.HQscript->ReceiveDamage(1e6f, false, false);
    game.tapWorld({-8, 0});
    EXPECT_FALSE(game.find("UI_B_UnitInfo")) << "the tap closes the panel again";
    EXPECT_EQ(registry.availableMessengers, 1);
}

TEST_F(Command, APendingMoveEndsWithItsUnitEvenAfterThePanelIsClosed) {
    const int messengers = registry.availableMessengers;
    select(*foot);
    game.tap("ClickOn_SM_MoveTo");
    // Closing the panel leaves the move pending. When the unit falls, the move must go too, or the
    // next tap on the ground would still send a messenger.
    game.tap("CloseUnitInfo");
    foot->ReceiveDamage(1e6f, false, false);
    game.tapWorld({-8, 0});
    EXPECT_EQ(registry.availableMessengers, messengers);
}

TEST_F(Command, HornCallsLockAndFreeEachOther) {
    game.tap("ClickOn_B_SelectOrders");
    EXPECT_FALSE(game.canTap(armyOrder(0)));
    // The call sets the mode of the whole army and so frees call 0, which was locked at the start.
    game.tap(armyOrder(3));
    EXPECT_EQ(foot->combatMode, CombatMode::Aggressive);
    EXPECT_TRUE(game.canTap(armyOrder(0)));

    game.tap(armyOrder(12));
    game.tap(armyOrder(11));
    EXPECT_FALSE(game.canTap(armyOrder(9)));
    // Just over ten seconds free call 9 again, while call 12 stays locked.
    game.wait(10.1f);
    EXPECT_TRUE(game.canTap(armyOrder(9)));
    EXPECT_FALSE(game.canTap(armyOrder(12))) << "given once a battle";
}

TEST_F(Command, TheGeneralIsSteeredAndEscorted) {
    UnitMovement* horse = own(Type::HC)[0];
    game.tap("ClickOn_ControlHQ");
    game.tap("ClickOn_CompanionSlot:1");
    EXPECT_EQ(battle->general->companion[1], horse);
    EXPECT_TRUE(horse->isCompanion);

    // While he is steered a unit under the finger is only ground to ride to. The enemy's stands clear of the panel.
    game.tapWorld(registry.enemyUnitsList.back()->position());
    EXPECT_FALSE(game.find("UI_B_UnitInfo"));
    EXPECT_TRUE(registry.HQscript->movingTowardsClick);

    // A second tap on a filled slot releases the companion.
    game.tap("ClickOn_CompanionSlot:1");
    EXPECT_FALSE(horse->isCompanion);
    // The general's fall ends the steering and closes its panel without a tap.
    registry.HQscript->ReceiveDamage(1e6f, false, false);
    EXPECT_FALSE(battle->isControlHQ);
    EXPECT_FALSE(game.find("UI_B_HQcontrol_DropDown"));
}

}  // namespace
}  // namespace velmora
