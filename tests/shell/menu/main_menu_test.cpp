/*
 * Drives the main menu by taps and checks what it leaves for the next scene and in the settings
 * file. A test prepares settings and records, open writes the settings and loads the menu, and the
 * taps then change the shared records. Tests that leave the menu finish with expectDepartureFor,
 * which checks the requested scene and the delay before the change.
 */
#include "platform/files.h"
#include "platform/record.h"
#include "platform/scenes.h"
#include "shell/loader/adressables_manager.h"
#include "shell/loader/backdrop.h"
#include "shell/loader/scene_services.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"
#include "widgets/localized.h"

namespace velmora {
namespace {

/// The menu of a player who has been here before. Its way out leads to an empty scene.
class MainMenu : public EmptySceneTest {
protected:
    // With a style chosen and the patch notes seen, the menu can be tapped at once. The first-run
    // test clears these settings and has to pass both screens itself.
    MainMenu() {
        settings.choosenStyle = UnitStyle::Pictograms;
        settings.hasSeenPatchNotes = true;
    }

    // The settings must be on disk before the scene loads, because the menu takes them from there.
    // Changes made to the settings member after this call do not reach the menu. A second call
    // writes the member again, over whatever the menu saved meanwhile.
    void open(std::initializer_list<const char*> taps = {}) {
        settingsFile.SaveLanguage(settings);
        loadScene(toInt(SceneIndex::MainMenu));
        game.wait(0.2f);
        tap(taps);
    }

    void tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets) game.tap(target);
    }

    // Call this right after the tap that leaves. The wanted scene is recorded immediately, yet the
    // menu stays for at least 2.5 seconds and has given way to Loading by 3.2.
    void expectDepartureFor(SceneIndex scene) {
        EXPECT_EQ(record<AssignSceneToLoad>().sceneToLoad, scene);
        game.wait(2.5f);
        EXPECT_EQ(activeSceneIndex(), toInt(SceneIndex::MainMenu));
        game.wait(0.7f);
        EXPECT_EQ(activeSceneIndex(), toInt(SceneIndex::Loading));
    }

    GameLanguage settings;
    const FileLanguageHandler settingsFile{persistentDataPath(), kSettingsFileName};
    LocalCampaignSave& save = record<LocalCampaignSave>();
};

TEST_F(MainMenu, AFirstRunsChoicesAreInForceAfterARestart) {
    settings = {};
    open({"ClickOn_StyleB", "ClickOn_ChoseColorFromPalette:3", "ClickOn_AcceptStyle", "ClickOn_ClosePatchNotes",
          "ClickOn_Settings", "ClickOn_PreviousLanguage"});
    game.slide("slider_MainVolume", 0.5f);
    game.tap("ClickOn_SettingsAccept");
    const Color chosen = record<UnitsSpritesReferences>().playerColor;
    EXPECT_NE(chosen, kDefaultPlayerColor);

    game.restart();
    // The scene is loaded directly, since open would overwrite the player's choices with the
    // fixture's settings.
    loadScene(toInt(SceneIndex::MainMenu));
    game.until("\"Campagna\"", 1);
    // The volume was set by dragging a slider, so it is compared within 0.02 and not exactly.
    EXPECT_NEAR(listenerVolume(), 0.5f, 0.02f);
    EXPECT_EQ(record<UnitsSpritesReferences>().playerColor, chosen);
    EXPECT_EQ(record<UnitsSpritesReferences>().unitsSprites[UnitType::EL][0],
              soldiersPicture(UnitStyle::Ranks, UnitType::EL));
}

TEST_F(MainMenu, LeavingTheSettingsForTheStyleKeepsNoTrialVolumeAndTheColour) {
    settings.playerColor = {0.1f, 0.2f, 0.3f, 1};
    open({"ClickOn_Settings"});
    game.slide("slider_MainVolume", 0.2f);
    tap({"ClickOn_AccesStyleMenuFromSettings", "ClickOn_AcceptStyle"});
    // The 0.2 tried on the slider was never accepted, so the volume is back at 1.
    EXPECT_EQ(listenerVolume(), 1);
    EXPECT_EQ(settingsFile.LoadLanguage()->playerColor, settings.playerColor);
}

TEST_F(MainMenu, ANewCampaignKeepsItsDifficulty) {
    open({"ClickOn_PlayCampaign", "ClickOn_ChooseDifficulty", "ClickOn_Difficulty:2"});
    EXPECT_EQ(settingsFile.LoadLanguage()->difficulty, Difficulty::Hard);
    EXPECT_TRUE(record<AssignSceneToLoad>().isNewGame);
    expectDepartureFor(SceneIndex::Campaign);
}

// Two profiles are on disk: the autosave, which is profile 1, and a broken file in the folder of
// profile 0. Only the first gets a load button, while the second gets a notice and its text is
// kept under another name.
TEST_F(MainMenu, OnlyAReadableSaveIsOfferedAndItChoosesTheMap) {
    GameData data;
    data.campaignMapPosition = "12";
    FileDataHandler(persistentDataPath(), kSaveFileName).Save(data, kAutosaveProfile);
    const std::string damaged = persistentDataPath() + "/0/save.json";
    // writeTextFile returns something that is true on failure, hence the negated check.
    ASSERT_FALSE(writeTextFile(damaged, "{"));
    settings.MManimationPositionInt = 3;
    open({"ClickOn_PlayCampaign", "ClickOn_OpenLoadScreen"});
    EXPECT_FALSE(game.find("ClickOn_LoadCampaign:0"));
    EXPECT_TRUE(game.find("\"This save could not be read.\""));
    EXPECT_EQ(readTextFile(damaged + ".damaged"), "{");
    // The notice about the damaged save is still on the screen here, so its layout is audited in
    // each language too.
    for (int language = 0; language < kLanguageCount; ++language) {
        setInterfaceLanguage(Language(language));
        game.frame();
        EXPECT_EQ(game.audit(), std::vector<std::string>{}) << "language " << language;
    }

    game.tap("ClickOn_LoadCampaign:1");
    // The loader needs the map position before the campaign itself is read, so the tap copies it
    // out of the save.
    EXPECT_EQ(record<AdressablesManager>().campaignMapPosition, "12");
    EXPECT_EQ(record<AssignSceneToLoad>().loaderId, "1");
    EXPECT_FALSE(record<AssignSceneToLoad>().isNewGame);
    // The backdrop takes its stage from MManimationPositionInt, set to 3 above.
    EXPECT_EQ(findFirst<Backdrop>()->stage(), 3);
    expectDepartureFor(SceneIndex::Campaign);
}

TEST_F(MainMenu, AHistoricalBattleOwesNothingToAnEarlierCampaign) {
    // Leftovers of a campaign, an army and a raised skill modifier, which starting the battle has
    // to clear away.
    save.LCS_list_PlayerArmy = {makeUnit(UnitType::HI, true)};
    record<ArmySkills>().armySkillsModifiers[ArmySkill::Swordsmith] = 1.15f;
    open({"ClickOn_PlayBattles", "ClickOn_HistoricalBattleScreen", "ClickOn_CustomBattle:4", "ClickOn_DifficultyCB:3"});
    EXPECT_TRUE(save.isHistoricalBattle && save.inBattle && save.LCS_list_PlayerArmy.empty());
    EXPECT_EQ(save.playerIconPosition, 37);
    EXPECT_EQ(save.battleType, BattleType::PlayerAmbushes);
    EXPECT_EQ(save.CB_Troops.units[UnitType::S], 6);
    EXPECT_EQ(save.difficulty, Difficulty::Legendary);
    // The difficulty of a single battle goes into the campaign record only. The one in the
    // settings file, which a new campaign does change, stays Normal.
    EXPECT_EQ(settingsFile.LoadLanguage()->difficulty, Difficulty::Normal);
    EXPECT_EQ(record<ArmySkills>().armySkillsModifiers[ArmySkill::Swordsmith], 1);
    expectDepartureFor(SceneIndex::Battle);
}

TEST_F(MainMenu, ACustomArmyHoldsThirtyUnitsAndIsHandedOverWithItsGeneralLast) {
    open({"ClickOn_PlayBattles", "ClickOn_CustomBattle", "ClickOn_EnemyAvailableUnit:1", "ClickOn_ReturnCustomBattle",
          "ClickOn_CustomBattle", "ClickOn_PlayerAvailableUnit:6"});
    // More taps than there is room for: the surplus must be ignored, and the counter stops at
    // 30/30.
    for (int i = 0; i < 31; ++i) game.tap("ClickOn_PlayerAvailableUnit:0");
    EXPECT_EQ(game.textOf("text_yourCap"), "30/30");
    EXPECT_EQ(game.audit(), std::vector<std::string>{});
    game.tap("ClickOn_RemoveMe");
    for (int i = 0; i < 10; ++i) game.tap("ClickOn_ChangeMap:0");
    for (int i = 0; i < 9; ++i) game.tap("ClickOn_ChangeArmyExp:1");
    game.tap("ClickOn_StartCustomBattle");

    // Of the 30 units one was removed, which leaves 29: 28 of LI and then HQ, whatever order they
    // were picked in.
    std::vector<UnitType> ours(28, UnitType::LI);
    ours.push_back(UnitType::HQ);
    EXPECT_EQ(save.list_yourArmyCB, ours);
    // The enemy unit tapped before leaving the screen was dropped on the return, so HQ stands
    // alone.
    EXPECT_EQ(save.list_enemyArmyCB, std::vector{UnitType::HQ});
    EXPECT_EQ(save.armyExpCB[1], 1);
    EXPECT_EQ(save.playerIconPosition, kLastSettlement);
    EXPECT_EQ(save.enemyMoveMode, MoveMode::Hold);
    expectDepartureFor(SceneIndex::Battle);
}

TEST_F(MainMenu, CustomSidesAreNeverOfOneColour) {
    const auto& colors = record<UnitsSpritesReferences>();
    open({"ClickOn_PlayBattles", "ClickOn_CustomBattle"});
    for (int pairing = 1; pairing <= 25; ++pairing) {
        // Every fifth tap changes the player's faction and the others change the enemy's: taps 1
        // to 4 move the enemy, tap 5 the player. Both kinds of change must keep the colours apart.
        game.tap(pairing % 5 ? "ClickOn_CB_ChangeEnemyFaction" : "ClickOn_CB_ChangePlayerFaction");
        EXPECT_FALSE(looksAlike(colors.player_CB_Color, colors.enemy_CB_Color));
    }
}

TEST_F(MainMenu, AMarathonRunIsContinuedOrBegunAnew) {
    settings._hasFactionData[Faction::Massalia] = true;
    settings.marathonStats[Faction::Massalia] = {12, 0, 0, 0, 0, 40, 12};
    settings.marathonFixedRandomMap[Faction::Massalia] = 9;
    open({"ClickOn_PlayBattles", "ClickOn_OpenMarathonScreen"});
    EXPECT_FALSE(game.find("ClickOn_ContinueMarathon"));
    // One step back from the faction shown first wraps round to Massalia, the last one. The button
    // to continue appears only there, because only that faction has a stored run.
    tap({"ClickOn_Mar_SelectFaction:-1", "ClickOn_ContinueMarathon"});
    EXPECT_TRUE(save.isMarathon);
    EXPECT_EQ(save.marathonStats_Current.points, 40);
    EXPECT_EQ(save.marathonStats_Current.level, 12);
    EXPECT_EQ(save.currentRandomBM, 9);
    expectDepartureFor(SceneIndex::MarathonOrTutorial);

    // Opening the menu again puts the stored run back into the settings file. Choosing to play
    // then has to ignore its 40 points and level 12.
    open({"ClickOn_PlayBattles", "ClickOn_OpenMarathonScreen", "ClickOn_Mar_SelectFaction:-1", "ClickOn_PlayMarathon"});
    EXPECT_EQ(save.marathonStats_Current.points, 27);
    EXPECT_EQ(save.marathonStats_Current.level, 0);
    ASSERT_EQ(save.list_MarathonArmy_Current.size(), 2u);
    EXPECT_EQ(*save.list_MarathonArmy_Current[1], UnitData(UnitType::S, 1000, 90001));
}

TEST_F(MainMenu, AWonCampaignRollsTheCreditsUntilTheyEndOrAreTappedTwice) {
    record<AssignSceneToLoad>().isEndGame = true;
    open();
    const Vec2 middle{540, 960};
    game.tapScreen(middle);
    game.wait(2);
    // Two seconds after the first tap, this one does not count as its double. The third follows at
    // once and does, so the exit appears.
    game.tapScreen(middle);
    EXPECT_FALSE(game.find("ClickOn_ExitCredits"));
    game.tapScreen(middle);
    game.tap("ClickOn_ExitCredits");
    EXPECT_FALSE(record<AssignSceneToLoad>().isEndGame);

    game.tap("ClickOn_ShowCredits");
    game.wait(5);
    EXPECT_FALSE(game.find("ClickOn_ExitCredits"));
    // until throws when its time runs out, so the absence of an exception means that the credits
    // ended by themselves within 120 seconds.
    EXPECT_NO_THROW(game.until("ClickOn_ExitCredits", 120));
}

}  // namespace
}  // namespace velmora
