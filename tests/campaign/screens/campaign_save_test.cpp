/*
 * Checks that a campaign written to disk and read back is the same campaign, including raids,
 * waiting month ends and difficulty. Tests start from prepared save data or a new game, act
 * through the interface, save, and then compare either the parsed files or the state after a
 * restart. Files are compared through withArmySorted, because saving changes the order of units.
 * The manual save and the autosave are separate profiles, and some tests depend on which of the
 * two was written.
 */
#include <set>

#include "battle/units/units_list_battle.h"
#include "campaign/screens/campaign_save.h"
#include "campaign/world/campaign_map.h"
#include "driver/tap_through.h"
#include "platform/files.h"
#include "platform/json.h"
#include "shell/saves/persistence_managers.h"
#include "shell/state/scout_manager.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

using CampaignSaveTest = CampaignTest;

// Reads the disk anew at each call, so a result taken before a save still holds the earlier
// content.
Json fileOf(const std::string& profile) {
    return parseJson(readTextFile(joinPath(joinPath(persistentDataPath(), profile), kSaveFileName)).value()).value();
}

/// A save with each unit's entries gathered and sorted, because every save turns the units of a type round.
Json withArmySorted(Json file) {
    // A multiset, since two units may be alike in everything and both must count.
    std::multiset<std::string> units;
    for (std::size_t i = 0; i < file["ArmyNameList"].size(); ++i) {
        Json unit{file["ArmyNameList"][i], file["ArmyHealthList"][i], file["ArmyExpList"][i],
                  file["list_unitFaction"][i]};
        // Equipment is one flat list with four entries for each unit, so unit 2 owns entries 8 to
        // 11.
        for (std::size_t slot = 0; slot < 4; ++slot) unit.push_back(file["list_armyEquipment"][4 * i + slot]);
        units.insert(unit.dump());
    }
    // The original lists have to go, or their changing order would still make equal armies differ.
    for (const char* list : {"ArmyNameList", "ArmyHealthList", "ArmyExpList", "list_unitFaction", "list_armyEquipment"})
        file.erase(list);
    file["units"] = units;
    return file;
}

/// Gives every part of a save a value of its own.
GameData eventful(GameData data) {
    data.campaignMapPosition = "2";
    data.difficulty = Difficulty::Hard;
    data.alreadyRaided = true;
    data.availableMerc_LI = 3, data.availableMerc_LC = 0, data.availableMerc_S = 1;
    data.gold = -12, data.supplies = 77, data.equipment = 901, data.senateSupport = 63;
    // The whole day has to agree with dayFloat, 17 with 17.25.
    data.dayFloat = 17.25f, data.day = 17, data.month = 11, data.year = 218;
    data.existRFT = true;
    data.rft_time = 1, data.rft_supplies = 2000, data.rft_equip = 500, data.rft_hi = 2, data.rft_hc = 1;
    // Both lists run parallel to the army's names and hold eight entries, the size of the default
    // army.
    data.ArmyHealthList = {990, 410, 730, 1000, 55, 800, 620, 1};
    data.ArmyExpList = {9000, -200, 35, 2500, 701, 2001, 12, 50000};
    std::swap(data.unitsOrder[1], data.unitsOrder[5]);
    data.statistics = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    data.aSkills_points = 3;
    data.armySkillsLevels[ArmySkill::ArmyCapacity] = 1;
    data.armySkillsModifiers[ArmySkill::ArmyCapacity] = 20;
    // Must match the capacity modifier above, because saving writes this field from the modifier.
    data.armyMaxCapacity = 20;
    data.unlockedRange[toInt(RangedItem::Sling)] = true;
    data.selectedOfficer[OfficerPost::Cavalry] = 4;
    data.compliance[Region::Gaul] = 71, data.bandits[Region::Italy] = 9;
    data.convoysListData = {{2, 0, 0, 72, 120, 340, 56}, {1, 0, 0, 100, 7, 8, 9}};
    data.endMonthPending = true;
    // These four lists describe the same scouting attempts, so they need equal lengths. The
    // accented letter in the report also tests that text outside ASCII survives.
    data.scoutRisk = {0, 75}, data.attempt = {0, 35};
    data.scoutReport = {"Nobody", "Éclaireurs perdus"};
    data.infoStatus = {ScoutInfo::NoEnemy, ScoutInfo::Failed};
    data.isScouted = true;
    return data;
}

TEST_F(CampaignSaveTest, NewCampaignStartsAtHomeWithTheDefaultArmy) {
    startNew();
    EXPECT_EQ(campaign().senateSupport, 25);
    EXPECT_EQ(here().owner, SettlementOwner::Player);
    EXPECT_EQ(regions().captured[Region::Iberia], 9);
    EXPECT_EQ(game.textOf("showGold"), "1425");
    EXPECT_EQ(game.textOf("text_month"), "3");
    ASSERT_EQ(ui().roster->units().size(), 8u);
    EXPECT_EQ(ui().roster->units()[5]->unitUniqueName, "Milhepil");
    EXPECT_EQ(ui().roster->units()[5]->unitType, UnitType::EL);
}

TEST_F(CampaignSaveTest, SavingALoadedCampaignGivesTheSameCampaign) {
    for (int settlement : {1, 10, 27, 55}) {
        SCOPED_TRACE(settlement);
        // Odd numbers stand before the settlement and even ones hold it, so 10 is the case that
        // covers an army in possession.
        start(eventful(settlement % 2 ? before(settlement) : holding(settlement)));
        // Has to be read before save, which overwrites the same file.
        const Json loaded = withArmySorted(fileOf(kManualSaveProfile));
        save();
        EXPECT_EQ(withArmySorted(fileOf(kManualSaveProfile)), loaded);
        game.restart();
    }
}

TEST_F(CampaignSaveTest, APlayedCampaignSurvivesQuitting) {
    start(before(3));
    game.tap("ClickOn_RaidRegion");
    game.until("UI_RaidResults");
    game.tap("ClickOn_RaidResultsAccept");
    const int raidedYield = here().defaultLocalGold;
    save();
    const Json first = withArmySorted(fileOf(kManualSaveProfile));

    // The restart drops what is in memory, so the yield and the missing raid button can come only
    // from the file.
    game.restart();
    load(kManualSaveProfile);
    EXPECT_EQ(here().defaultLocalGold, raidedYield);
    EXPECT_FALSE(game.find("ClickOn_RaidRegion"));
    save();
    EXPECT_EQ(withArmySorted(fileOf(kManualSaveProfile)), first);
}

TEST_F(CampaignSaveTest, SavingRoundsSoldiersAndTurnsEachTypeRound) {
    startNew();
    Army& army = ui().roster->units();
    // Halves go to the even number: 998.5 becomes 998 and 999.5 becomes 1000. Capacity is cut
    // instead, 17.9 to 17.
    army[1]->soldiers = 998.5f;
    army[2]->soldiers = 999.5f;
    record<ArmySkills>().armySkillsModifiers[ArmySkill::ArmyCapacity] = 17.9f;
    GameData data;
    ui().save->SaveData(data);
    EXPECT_EQ(data.armyMaxCapacity, 17);
    // The two units share a type and have already changed places in the first save. The second
    // save turns them again, which brings back the original order.
    EXPECT_EQ(std::pair(data.ArmyHealthList[1], data.ArmyHealthList[2]), std::pair(1000, 998));
    ui().save->SaveData(data);
    EXPECT_EQ(std::pair(data.ArmyHealthList[1], data.ArmyHealthList[2]), std::pair(998, 1000));
}

TEST_F(CampaignSaveTest, LoadingRestoresTenFlagsAndLeavesNothingOfTheLastGame) {
    // Leftovers of an earlier game, set before the load so that it has something to clear away.
    campaign().capturedPrisoners = 400;
    campaign()._RFTconvoy = RFTconvoy{};
    regions().endMonthPending = true;
    start(before(25));
    // The ten settlements before 25 are the player's, 15 to 24. The loop tests both edges of that
    // range from each side.
    for (int number : {14, 15, 24, 25})
        EXPECT_EQ(ui().map->settlement(number)->owner == SettlementOwner::Player, number == 15 || number == 24)
            << number;
    EXPECT_EQ(campaign().capturedPrisoners, 0);
    EXPECT_FALSE(campaign()._RFTconvoy);
    EXPECT_FALSE(regions().endMonthPending);
}

TEST_F(CampaignSaveTest, AMonthsEndThatWaitsIsSettledOnceAfterTheSaveIsLoaded) {
    for (const char* profile : {kManualSaveProfile, kAutosaveProfile}) {
        SCOPED_TRACE(profile);
        GameData lastOfMarch = holding(3);
        // Half a day before April, so the scouting below carries the calendar over the month's end
        // while the army stays where it is.
        lastOfMarch.dayFloat = 31.5f, lastOfMarch.day = 31;
        // The senate's convoy comes a month nearer at each month's end, and at no other time.
        lastOfMarch.existRFT = true, lastOfMarch.rft_time = 3;
        start(lastOfMarch);
        game.tap("ClickOn_NextSettlementShowMenu");
        game.wait(1);
        tapThrough(game, {"ClickOn_NextSettlementScout", "ClickOn_SendScouts"});
        game.wait(2.1f);
        game.tap("ClickOn_ReturnFromRegion");
        ASSERT_EQ(treasury().month, 4);
        // The calendar has moved on but the month is not settled yet, and that is the state the
        // save must carry.
        ASSERT_TRUE(regions().endMonthPending);
        // The march saves itself before it sets off.
        if (profile == std::string(kManualSaveProfile))
            save();
        else
            march();

        game.restart();
        load(profile);
        EXPECT_TRUE(regions().endMonthPending);
        march();
        EXPECT_EQ(here().iconNumber, 4);
        // From 3, one settlement gives 2. A value of 3 would mean the month's end was lost, and 1
        // that it was settled twice.
        EXPECT_EQ(campaign()._RFTconvoy->time, 2);
        EXPECT_FALSE(regions().endMonthPending);
        game.restart();
    }
}

TEST_F(CampaignSaveTest, MarchingAutosavesEvenWhenTheArmyIsTooLargeToMove) {
    start(holding(3));
    while (ui().roster->units().size() < 16) ui().roster->enlist(UnitType::S, "Saetabis");
    game.tap("ClickOn_NextSettlementShowMenu");
    game.wait(1);
    game.tap("ClickOn_NextSettlementMove");
    auditEveryLanguage();
    game.tap("ClickOn_ExitOverCapacityMessage");
    // The army grew from 8 to 16 by enlisting S, so the autosave holds 2 + 8 = 10 of them. It was
    // written although the march was refused, while the manual save still has the first 2.
    EXPECT_EQ(savedIn(kAutosaveProfile).S_PlayerArmy, 10);
    EXPECT_EQ(savedIn(kManualSaveProfile).S_PlayerArmy, 2);

    ui().roster->units().pop_back();
    march();
    EXPECT_EQ(here().iconNumber, 4);
    // The army now stands at 4, but the autosave says 3 because it was made before the army left.
    EXPECT_EQ(savedIn(kAutosaveProfile).playerIconPosition, 3);
}

using SavedDifficulty = GameTest;

TEST_F(SavedDifficulty, ALoadedCampaignMeetsTheArmiesOfItsOwnDifficulty) {
    passFirstStart(game);
    // Goes through the menus and ends with the options open, which is where both tap lists that
    // follow a new campaign begin.
    const auto newCampaign = [&](Difficulty difficulty) {
        tapThrough(game, {"ClickOn_PlayCampaign", "ClickOn_ChooseDifficulty",
                          "ClickOn_Difficulty:" + std::to_string(toInt(difficulty)), "ClickOn_Options"});
    };
    newCampaign(Difficulty::Legendary);
    tapThrough(game, {"ClickOn_SaveGame", "ClickOn_Options", "ClickOn_O_MainMenu"});
    // Makes Easy the latest choice, so a battle that took its difficulty from the settings would
    // field the wrong army after the load.
    newCampaign(Difficulty::Easy);
    tapThrough(game, {"ClickOn_O_MainMenu", "ClickOn_PlayCampaign", "ClickOn_OpenLoadScreen", "ClickOn_LoadCampaign:0",
                      "ClickOn_NextSettlementShowMenu", "ClickOn_NextSettlementMove", "ClickOn_CaptureRegion_QM",
                      "ClickOn_StartBattle"});
    EXPECT_EQ(record<UnitsListBattle>().enemySoldierBB, 14000) << "Easy would be 8000";
    // Loading the Legendary campaign must not change the stored setting, which keeps the last
    // difficulty chosen for a new one.
    EXPECT_EQ(FileLanguageHandler(persistentDataPath(), kSettingsFileName).LoadLanguage()->difficulty,
              Difficulty::Easy);
}

}  // namespace
}  // namespace velmora
