/*
 * Checks the registry that both armies share: how routs lead to a single result, how morale
 * follows from numbers, and how the enemy's reserves, line and timed orders respond. Tests change
 * units or the registry's counts, call the registry directly or through a unit, and read back its
 * lists and the results and horn calls kept by the host.
 */
#include "battle/units/battlefield_fixture.h"

namespace velmora {
namespace {

using Registry = BattlefieldTest;

TEST_F(Registry, ThePlayerLosesWhenHisLastUnitRoutsAndTheCountsThenStand) {
    // A copy, because routed units leave the registry's list, which would change under the loop.
    const UnitList army = registry.playerUnitsList;
    for (UnitMovement* unit : army) start(*unit).Retreat();
    EXPECT_EQ(host.results, std::vector{BattleResult::Defeat});
    EXPECT_EQ(registry.enemySoldierAB, 4000);

    // The result is already in, so 123 is a marker: neither later damage nor 40 more seconds may
    // overwrite it.
    army[0]->unitReference->soldiers = 123;
    army[0]->ReceiveDamage(50, true, false);
    game.wait(40);
    EXPECT_EQ(army[0]->unitReference->soldiers, 123);
    EXPECT_TRUE(registry.playerUnitsList.empty());
}

TEST_F(Registry, VictoryWaitsForTheLastFugitive) {
    game.frame();
    for (UnitMovement* unit : UnitList(registry.enemyUnitsList)) {
        unit->alreadyRetreatdOnce = true;
        start(*unit).Retreat();
        // Checked inside the loop, so the camp must be given up from the first rout on, not just
        // after the last.
        EXPECT_TRUE(registry._campScripts[kEnemyTeam]->isAbandoned);
    }
    EXPECT_TRUE(host.results.empty());
    game.wait(30);
    EXPECT_EQ(host.results, std::vector{BattleResult::Victory});
    EXPECT_EQ(registry.enemySoldierAB, 4000);
}

TEST_F(Registry, ArmyMoraleFallsWithItsStrength) {
    struct Case {
        int atStart, current;
        float morale;
    };
    // The ratio alone does not decide: 1000 of 1000 gives 0.5, yet 300 of 800 gives 1, so the size
    // at the start counts too.
    for (const Case& c : {Case{3000, 2000, 0.75f}, {3000, 400, 0.5f}, {800, 300, 1}, {1000, 1000, 0.5f}}) {
        registry.enemySoldierBB = c.atStart;
        registry.enemySoldiersCurrent = c.current;
        registry.GetArmiesMorale();
        EXPECT_FLOAT_EQ(registry.enemyArmyMorale, c.morale) << c.atStart;
    }
}

TEST_F(Registry, AHurtUnitCallsTheNearestReserve) {
    // From the hurt unit at (-10, 0), near is 5 away and far about 8.6. The one called stops 0.8
    // in front of it.
    UnitMovement& far = enemy(HI, {-3, 5});
    UnitMovement& near = enemy(HI, {-10, 5});
    far.isReserve = near.isReserve = true;
    start(far);
    start(near);
    start(enemy(LI, {-10, 0})).ReceiveDamage(200, true, false);
    EXPECT_EQ(registry.list_enemyReserve, UnitList{far});
    EXPECT_NEAR(near.arrowEndPoint.y, 0.8f, 1e-4f);
    EXPECT_EQ(near.moveModeII, MoveMode::Run);
}

TEST_F(Registry, TheEnemyLineShiftsTowardsThePlayerButStaysOnTheField) {
    UnitMovement& centre = start(enemy(HI, {-10, 4}));
    UnitMovement& wing = start(enemy(HI, {-19, 4}));
    const auto shiftFor = [&](float playerX, const UnitList& line) {
        registry.playerUnitsList = {player(LI, {playerX, -4})};
        // Clears the shift left by the previous call, so each result stands alone.
        centre.arrowEndPoint = centre.position();
        registry.AI_Tactic_CheckPlayerX(line);
        return centre.arrowEndPoint.x - centre.position().x;
    };
    // An offset of -1.5 is ignored, while -3 and 5 give 0.8 of themselves, -2.4 and 4. In the last
    // case the wing at -19 has room for just 0.4 more, which holds the centre back as well.
    EXPECT_NEAR(shiftFor(-11.5f, {centre}), 0, 1e-4f);
    EXPECT_NEAR(shiftFor(-13, {centre}), -2.4f, 1e-4f);
    EXPECT_NEAR(shiftFor(-5, {centre}), 4, 1e-4f);
    EXPECT_NEAR(shiftFor(-18, {centre, wing}), -0.4f, 1e-4f);
}

TEST_F(Registry, TheEnemysPlansNeedItsGeneral) {
    UnitMovement& general = start(enemy(HQ, {-10, 5}));
    UnitMovement& unit = start(enemy(HI, {-10, 3}));
    unit.AssignCombatModes_BP(CombatMode::Balanced, CombatMode::Aggressive, CombatMode::Defensive);
    registry.EnemySecondOrder();
    general.Retreat();
    registry.EnemyThirdOrder();
    // The second order brought in the second mode. With the general gone, the third changes
    // nothing and sounds no horn.
    EXPECT_EQ(unit.combatMode, CombatMode::Aggressive);
    EXPECT_EQ(host.hornCalls, 1);
}

}  // namespace
}  // namespace velmora
