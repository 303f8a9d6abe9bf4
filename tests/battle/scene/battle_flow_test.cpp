/*
 * Plays whole battles in the real scene, from deployment to the screen after the end, for
 * campaign, tutorial, custom, marathon and ambush battles. Each test fills the save, opens the
 * scene, starts the fight by tapping as a player would, and mostly ends it by destroying one side.
 * It then checks what the screens show and what is handed on through the save and the record for
 * the next scene. Settings that decide how the scene opens must be in place before it is opened.
 */
#include "battle/scene/battle_camera.h"
#include "battle/scene/battle_scene_fixture.h"
#include "battle/units/camp_manager.h"
#include "platform/camera.h"

namespace velmora {
namespace {

using Type = UnitType;
using BattleFlow = BattleSceneTest;

TEST_F(BattleFlow, AWonCampaignBattleHandsBackArmyAndLoot) {
    save.gold = 10000;
    save.LCS_list_PlayerArmy = {makeUnit(Type::LI, true)};
    // Added before the battle is opened, so this unit stays first in the army and keeps a faction
    // that differs from that of the units added later.
    save.LCS_list_PlayerArmy[0]->unitFaction = Faction::Gallia;
    openCampaignBattle({Type::HQ}, 2, kOpenMap);
    game.tap("ClickOn_StartBattle");
    // Must happen before the enemy is destroyed, because the end of the battle settles the
    // plunder. A badly damaged camp costs a tenth of the gold, 1000 of 10000.
    registry._campScripts[kPlayerTeam]->destructionLvl = CampDamageLevel::BadlyDamaged;
    destroyAll(game, registry.enemyUnitsList);

    EXPECT_EQ(game.textOf("B_FactionNameE"), "Contestani");
    EXPECT_EQ(game.textOf("B_LostGoldX"), "1000");
    // 10000 less the plundered 1000, plus whatever loot the screen announces.
    EXPECT_EQ(save.gold, 9000 + std::stoi(game.textOf("B_LootGoldNumber")));
    EXPECT_EQ(game.audit(), std::vector<std::string>{});

    game.tap("ClickOn_ExitCampaignBattle");
    EXPECT_TRUE(record<AssignSceneToLoad>().isReturnFromBattle);
    EXPECT_EQ(record<AssignSceneToLoad>().sceneToLoad, SceneIndex::Campaign);
    EXPECT_EQ(save.LCS_list_PlayerArmy.at(0)->unitFaction, Faction::Gallia);
    EXPECT_TRUE(save.LCS_list_EnemyArmy.empty());
}

TEST_F(BattleFlow, DeployedLinesStandStillUntilTheyAreToldToMove) {
    std::vector<Type> army{Type::HQ, Type::EL};
    for (Type type : {Type::LI, Type::HI, Type::LC, Type::HC, Type::S}) army.insert(army.end(), 5, type);
    openCustomBattle(army, army);
    std::vector<std::pair<Ref<UnitMovement>, Vec2>> places;
    // The places are noted before any waiting or tapping, so a drift during deployment counts as
    // much as one in the fight. The enemy holds as well, so nobody is pushed.
    for (UnitMovement* unit : registry.playerUnitsList) places.emplace_back(unit, unit->position());
    game.wait(3);
    game.tap("ClickOn_SelectAll");
    game.tap("ClickOn_MM:0");
    game.tap("ClickOn_SelectMM:2");
    game.tap("ClickOn_Deselect");
    game.tap("ClickOn_StartBattle");
    game.wait(8);
    for (const auto& [unit, place] : places) EXPECT_LT(distance(unit->position(), place), 0.02f);
}

TEST_F(BattleFlow, TakingRomeEndsTheCampaign) {
    openCampaignBattle({Type::HQ, Type::LI}, 55, 8);
    game.tap("ClickOn_StartBattle");
    destroyAll(game, registry.enemyUnitsList);
    game.tap("\"Roma victus est!\"");
    EXPECT_TRUE(record<AssignSceneToLoad>().isEndGame);
    EXPECT_EQ(game.textOf("number_CS_EnemiesKilled"), std::to_string(registry.enemySoldiers_Dead));
    EXPECT_EQ(game.textOf("number_CS_Battles"), "1") << "the battle that ends the campaign counts";
    EXPECT_EQ(game.audit(), std::vector<std::string>{});
}

TEST_F(BattleFlow, TheTutorialsLastVictoryEndsTheTutorial) {
    // Set before opening, since it decides which scene is loaded.
    save.isTutorial = true;
    openCampaignBattle({Type::HQ, Type::LI}, kLastTutorialSettlement, kOpenMap);
    game.tap("ClickOn_StartBattle");
    destroyAll(game, registry.enemyUnitsList);
    game.tap("\"Iberia victus est!\"");
    EXPECT_TRUE(game.find("E_msg_CampaignStats"));
    // The statistics are shown as after a campaign, but the game must not be marked as ended.
    EXPECT_FALSE(record<AssignSceneToLoad>().isEndGame);
}

TEST_F(BattleFlow, ADefeatLeadsToTheStatisticsAndTheMenu) {
    openCampaignBattle({Type::HQ, Type::LI}, 2, kOpenMap);
    game.tap("ClickOn_StartBattle");
    destroyAll(game, registry.playerUnitsList);
    EXPECT_FALSE(game.find("UI_battleLoot"));
    game.tap("ClickOn_ShowCampaignStats");
    // Two units of 1000 soldiers each.
    EXPECT_EQ(game.textOf("number_CS_TroopsLost"), "2000");
    EXPECT_EQ(game.textOf("number_CS_Battles"), "1");
    game.tap("ClickOn_O_MainMenu");
    // Going to the menu empties both the battle's registry and the army in the save, so the next
    // battle starts with neither.
    EXPECT_TRUE(registry.enemyUnitsList.empty());
    EXPECT_TRUE(save.LCS_list_PlayerArmy.empty());
}

TEST_F(BattleFlow, ACustomSiegeOfRomeMansTheWallsAndEndsNoCampaign) {
    openCustomBattle({Type::HQ}, std::vector<Type>(28, Type::LI), 55, 8);
    game.tap("ClickOn_StartBattle");
    // 28 LI less 25 posts leave 3 in reserve.
    EXPECT_EQ(registry.list_enemyReserve.size(), 3u) << "there are 25 posts";
    destroyAll(game, registry.enemyUnitsList);
    // The settlement and map are those of the battle that ends the campaign, yet a custom battle
    // must not end it.
    EXPECT_FALSE(record<AssignSceneToLoad>().isEndGame);
    EXPECT_FALSE(game.find("UI_battleLoot"));
}

TEST_F(BattleFlow, LeavingInMidFightKeepsTheRegistryUntilTheUnitsAreGone) {
    openCustomBattle({Type::HQ, Type::S}, {Type::HQ, Type::S});
    game.tap("ClickOn_StartBattle");
    // Called directly instead of tapped, so that no frame passes before the next check. The units
    // are still there at that moment and may use the pool.
    battle->ClickOn_O_MainMenu();
    EXPECT_TRUE(registry.partPoolingScript) << "a volley may still be shot in this frame";
    game.wait(0.1f);
    // The reference turns empty once the scene's object is destroyed.
    EXPECT_FALSE(battle);
    EXPECT_TRUE(registry.playerUnitsList.empty());
}

TEST_F(BattleFlow, AWonMarathonLevelPaysItsBonusAndLeadsToTheNext) {
    prepareStandaloneBattle(Difficulty::Normal);
    save.isMarathon = true;
    // Levels count from 0, so this is the fifth, the first with a boss.
    save.marathonStats_Current = {.points = 0, .level = 4};
    save.list_MarathonArmy_Current = {std::make_shared<UnitData>(Type::HQ, 1000, 0)};
    open(0, 3);
    game.tap("ClickOn_StartMarathonBattle");
    EXPECT_EQ(registry._campScripts[kEnemyTeam]->object().position(), Vec2(-10, 5.2f)) << "the first boss's camp";
    game.tap("ClickOn_StartBattle");
    // Ends the fight at once, with no losses and an untouched camp: 28 points for the level, 5 and
    // 3 as the bonus.
    battle->EndBattle(BattleResult::Victory);
    EXPECT_EQ(save.marathonStats_Current.points, 28 + 5 + 3);

    game.tap("ClickOn_V_NextBattle");
    EXPECT_EQ(record<AssignSceneToLoad>().sceneToLoad, SceneIndex::MarathonOrTutorial);
    EXPECT_TRUE(save.isMarathon);
    EXPECT_TRUE(save.LCS_list_PlayerArmy.empty());
}

TEST_F(BattleFlow, AnAmbushedArmyMarchesInAndFightsWithoutPlans) {
    openCampaignBattle({Type::HQ, Type::LI, Type::HI, Type::S}, 22, 13, BattleType::PlayerAmbushed);
    const Camera& camera = battle->view->camera();
    // The camera is checked twice: after 2 seconds at its place for the march, and after 8.5
    // seconds for its final width.
    game.wait(2);
    EXPECT_EQ(camera.object().position(), Vec2(-11.04f, -6.12f));
    EXPECT_FALSE(game.find("UI_Deploy"));
    game.wait(6.5f);
    EXPECT_EQ(camera.orthographicSize, 12);

    // The orders only appear once the march is over, hence the long limit. Of the army's orders,
    // number 1 is not offered while number 3 can be given.
    game.until("ClickOn_B_SelectOrders", 200);
    game.tap("ClickOn_B_SelectOrders");
    EXPECT_FALSE(game.find("ClickOn_ActivateArmyOrder:1"));
    EXPECT_TRUE(game.canTap("ClickOn_ActivateArmyOrder:3"));
}

TEST_F(BattleFlow, ThePlayersAmbushIsSprungBeforeTheColumnEscapes) {
    openCampaignBattle({Type::HQ, Type::LI}, 44, 20, BattleType::PlayerAmbushes);
    game.until("ClickOn_EndDeploy", 4);
    // The player deploys against an empty field; the column comes only after deployment has ended.
    EXPECT_TRUE(registry.enemyUnitsList.empty());
    game.tap("ClickOn_EndDeploy");
    EXPECT_FALSE(game.find("ClickOn_StartBattle"));
    game.until("ClickOn_StartBattle", 200);
    // The button is there but is left untapped: the battle must begin by itself, and the button
    // must then be gone.
    EXPECT_TRUE(game.runUntil([&] { return battle->battleStarted; }, 200));
    EXPECT_FALSE(game.find("ClickOn_StartBattle"));
}

}  // namespace
}  // namespace velmora
