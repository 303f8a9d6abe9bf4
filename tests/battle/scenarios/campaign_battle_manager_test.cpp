/*
 * Opens battles in a test scene and checks how the manager raises, places and commands the armies.
 * Whatever the set-up depends on goes into save or registry before the battle is opened;
 * afterwards the registry's unit lists show the result. The tests of columns, losses and orders
 * also let game time pass, because those things happen during play.
 */
#include "battle/scenarios/campaign_battle_manager.h"

#include "battle/scene/battle_scene_fixture.h"
#include "platform/ui/controls.h"

namespace velmora {
namespace {

using enum UnitType;
using BattleManager = BattleSceneTest;

TEST_F(BattleManager, RaisesTheTablesArmyWithItsPlansAndTactics) {
    save.difficulty = Difficulty::Legendary;
    openCampaignBattle({HQ}, 5, 6);
    EXPECT_EQ(registry.enemySoldierBB, 17000);
    EXPECT_EQ(save.enemyFaction, Faction::Iberia);
    EXPECT_TRUE(registry.eAI_isAdvancedHQ);
    EXPECT_EQ(battle->battleManager->secondOrderTimer, 4);

    // Units keep the order of the table's rows, so index 7 is the row of riders that the battle
    // table's test reads: place 2, a reserve, running in its third order.
    const UnitMovement& riders = *registry.enemyUnitsList[7];
    EXPECT_LT(distance(riders.position(), kEnemyGrid.centreOf(enemyDefaultCells[2])), 0.01f);
    EXPECT_EQ(riders.unitReference->lvl, 1);
    EXPECT_EQ(riders.combatModeII, CombatMode::Aggressive);
    EXPECT_EQ(riders.moveModeIII, MoveMode::Run);
    EXPECT_TRUE(riders.isReserve && !riders.isSiegeDefender);
}

TEST_F(BattleManager, ACustomGarrisonOfRomeMansTheWallsAndForgetsTheLastEnemysTactics) {
    // Left over as if from an earlier enemy; opening the battle has to clear it.
    registry.eAI_isAdvancedHQ = true;
    openCustomBattle({HQ}, {EL, LI, HQ}, kLastSettlement, 8);
    EXPECT_FALSE(registry.eAI_isAdvancedHQ);
    ASSERT_EQ(registry.enemyUnitsList.size(), 3u);
    for (const UnitMovement* unit : registry.enemyUnitsList) {
        EXPECT_EQ(unit->isReserve, unit->unitType == EL);
        EXPECT_EQ(unit->isSiegeDefender, unit->unitType != EL);
    }
}

TEST_F(BattleManager, FlankersWaitOffTheGridWhateverTheFormation) {
    registry._surroundLeft[kPlayerTeam] = true;
    // The flanker joins the army before the battle opens, and its side has to be allowed in the
    // registry as well.
    save.LCS_list_PlayerArmy.push_back(makeUnit(LC, true));
    save.LCS_list_PlayerArmy.back()->isFlanking = true;
    openCampaignBattle({LI, HC, HQ}, 2, kOpenMap);
    battle->battleManager->ArmyFormationSetUp(1);

    // Setting up a formation places the others on the grid but must leave the flanker beyond the
    // left edge.
    EXPECT_LT(own(LC)[0]->position().x, kField.min.x);
    EXPECT_EQ(own(HC)[0]->unitCell, playerDefaultCells[67]);
    EXPECT_LT(distance(own(LI)[0]->position(), kPlayerGrid.centreOf(playerDefaultCells[66])), 0.01f);
}

TEST_F(BattleManager, AnAmbushedColumnEntersInMarchOrder) {
    // LC is named last when the battle is opened but first in this order, so its coming first
    // shows that the order decides.
    save.unitsOrder = {LC, HQ, LI, HI, HC, S, EL};
    openCampaignBattle({HQ, LI, LC}, 22, 13, BattleType::PlayerAmbushed);
    EXPECT_TRUE(registry.playerUnitsList.empty());
    game.wait(2.5f);
    ASSERT_EQ(registry.playerUnitsList.size(), 2u);
    EXPECT_EQ(registry.playerUnitsList[0]->unitType, LC);
    EXPECT_TRUE(game.runUntil([this] { return battle->battleStarted; }, 90));
}

TEST_F(BattleManager, TheEnemysColumnWaitsForTheEndOfDeployment) {
    openCampaignBattle({HQ}, 44, 20, BattleType::PlayerAmbushes);
    // A long wait without any arrival shows that the column is started by the end of deployment
    // and not by time.
    game.wait(10);
    EXPECT_TRUE(registry.enemyUnitsList.empty());
    game.tap("ClickOn_EndDeploy");
    game.wait(1.05f);
    ASSERT_EQ(registry.enemyUnitsList.size(), 1u);
    EXPECT_EQ(registry.enemyUnitsList[0]->unitType, HQ);
}

TEST_F(BattleManager, TheEnemysLossesMoveTheBarAndTimeItsOrders) {
    openCustomBattle({HI, HI, HI, HI, HQ}, {LI, LI, LI, LI, HQ});
    // With both sides holding their ground, the health set below is not disturbed by fighting.
    for (const UnitList* side : {&registry.playerUnitsList, &registry.enemyUnitsList})
        for (UnitMovement* unit : *side) unit->moveModeI = unit->moveModeII = MoveMode::Hold;
    UnitMovement& general = *registry.HQenemyScript;
    // Three different modes, so the general's current mode tells which of its orders is in force.
    general.AssignCombatModes_BP(CombatMode::Balanced, CombatMode::Defensive, CombatMode::Aggressive);
    const auto leaveEnemy = [this](float soldiers) {
        // Spreads the wanted total over the army: three units keep 800 each, and 3400 is taken off
        // for them and the general together. For 4950 the first unit gets 1550. The wait
        // afterwards gives the manager time to react.
        for (std::size_t i = 0; i < 4; ++i) registry.enemyUnitsList[i]->health = i == 0 ? soldiers - 3400 : 800;
        game.wait(5.1f);
    };
    game.tap("ClickOn_StartBattle");

    // The totals come in pairs one soldier apart, 4950 and 4949, then 3449 and 3448, which pins
    // each threshold exactly. They must fall from call to call, as losses do.
    leaveEnemy(4950);
    EXPECT_FALSE(battle->battleManager->combatStarted);
    leaveEnemy(4949);
    EXPECT_TRUE(battle->battleManager->combatStarted);
    EXPECT_EQ(general.combatMode, CombatMode::Balanced);
    leaveEnemy(3449);
    EXPECT_EQ(general.combatMode, CombatMode::Defensive);
    leaveEnemy(3448);
    EXPECT_EQ(general.combatMode, CombatMode::Aggressive);
    EXPECT_NEAR(battle->battleManager->balanceSlider->value(), 59.18f, 0.05f);
}

}  // namespace
}  // namespace velmora
