/*
 * Checks how campaigns and settings are written to JSON, read back, refused when they make no
 * sense, and kept when they are damaged. Most tests write a text straight to the path that a
 * handler uses, then load or save through that handler and look at the result, the log and the
 * copy set aside. The last test goes one level higher, to the manager that passes settings between
 * the file and the objects of a scene.
 */
#include <sys/resource.h>

#include <csignal>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "shell/saves/persistence_managers.h"
#include "shell/saves/record_json.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

class SaveFiles : public EmptySceneTest {
protected:
    // An ASSERT returns only from the function it stands in, so a failed write is reported here
    // but does not stop the calling test.
    void put(const std::string& path, const std::string& text) { ASSERT_FALSE(writeTextFile(path, text)); }

    const FileDataHandler saves{persistentDataPath(), kSaveFileName};
    const FileLanguageHandler settings{persistentDataPath(), kSettingsFileName};
    // Each profile has a folder of its own, and 0 is that of kManualSaveProfile.
    const std::string savePath = persistentDataPath() + "/0/save.json";
    const std::string settingsPath = persistentDataPath() + "/settings.json";
};

// Joins the top-level names in the order of the text, each followed by a space, which is why the
// expected strings end in one. The text must be valid JSON, because the result of the parse is
// used unchecked.
std::string membersOf(const std::string& text) {
    std::string names;
    const Json json = *parseJson(text);
    for (const auto& member : json.items()) names += member.key() + " ";
    return names;
}

// Renaming, adding, dropping or moving a member fails here. Files that players already have depend
// on these names, so a changed list means that old saves need thought as well.
TEST_F(SaveFiles, TheFormatsKeepTheirMembersAndTheirOrder) {
    GameData campaign;
    // A fresh campaign has no difficulty of its own, so it gets one here to be written.
    campaign.difficulty = Difficulty::Hard;
    EXPECT_EQ(
        membersOf(toJsonText(campaign)),
        "campaignMapPosition difficultyMod_increase difficultyMod_decrease difficulty isTutorial playerPosition "
        "unitsOrder playerIconPosition hasLocalBattle alreadyRaided availableMerc_LI availableMerc_LC availableMerc_S "
        "LI_PlayerArmy HI_PlayerArmy LC_PlayerArmy HC_PlayerArmy S_PlayerArmy HQ_PlayerArmy EL_PlayerArmy gold "
        "supplies equipment senateSupport armyMaxCapacity dayFloat day month year existRFT rft_time rft_supplies "
        "rft_equip rft_hi rft_hc ArmyHealthList ArmyExpList ArmyNameList list_armyEquipment list_unitFaction "
        "regionsCaptured regionsRaided goldFromRaid suppliesFromRaid battlesFought enemiesKilled playerTroopsLost "
        "localRecruited mercenaryHired senateReinforcements troopsUpgraded troopsDisbanded troopsDeserted "
        "aSkills_points armySkillsLevels armySkillsModifiers armySkillMaximumLevel captured goldInc suppliesInc "
        "equipmentInc distance compliance bandits currentRegion totalSettlements capturedSettlements totalUpkeep "
        "complianceGroth banditGrowth assignedGeneral generalName tributeMod complianceMod banditMod totalGold "
        "totalSupplies totalEquipment convoysListData currentSettlementCaptured endMonthPending scoutRisk scoutReport "
        "infoStatus isScouted attempt unlockedWeapon unlockedShield unlockedRange unlockedArmor selectedOfficer ");
    EXPECT_EQ(
        membersOf(toJsonText(GameLanguage{})),
        "choosenLanguage choosenMainVolume choosenMusicVolume choosenSoundsVolume MManimationPositionInt choosenStyle "
        "playerColor difficulty hasSeenPatchNotes _hasFactionData marathonStats_0 marathonStats_1 marathonStats_2 "
        "marathonStats_3 marathonStats_4 list_MarathonArmy_0 list_MarathonArmy_1 list_MarathonArmy_2 "
        "list_MarathonArmy_3 list_MarathonArmy_4 marathonFixedRandomMap marathonRecords ");

    const Json save = *parseJson(toJsonText(GameData{}));
    EXPECT_EQ(save["playerPosition"].dump(), R"({"x":13.769,"y":-26.991,"z":0.0})");
    // Index 26 is the last of the 27 modifiers, so a list that is cut short or shifted shows up
    // here.
    EXPECT_EQ(save["armySkillsModifiers"][26], 0.5f);
    const Json options = *parseJson(toJsonText(GameLanguage{}));
    EXPECT_EQ(options["list_MarathonArmy_4"].dump(), R"([{"unitType":5,"health":1000,"exp":0}])");
    EXPECT_EQ(options["marathonStats_0"].dump(), "[0,0,0,0,0,26,0]");
}

TEST_F(SaveFiles, ACampaignComesBackAsItWasSavedWithItsConvoys) {
    GameData data;
    // The values are chosen to be awkward: a debt, a fraction with many digits, and a text with an
    // accent, quotes and a line break that must be escaped.
    data.gold = -12;
    data.dayFloat = 17.123456f;
    data.currentRegion = Region::Gaul;
    data.convoysListData = {{2, 0, 1, 72, 300, 400, 50}};
    data.scoutReport[1] = "Légion \"I\"\n";
    data.unlockedWeapon[2] = true;
    ASSERT_TRUE(saves.Save(data, kAutosaveProfile));
    const std::optional<GameData> loaded = saves.Load(kAutosaveProfile);
    ASSERT_TRUE(loaded);
    // Compared directly, because convoys that were never written would be missing from both texts
    // below and go unnoticed.
    EXPECT_EQ(loaded->convoysListData, data.convoysListData);
    EXPECT_EQ(toJsonText(*loaded), toJsonText(data));
}

TEST_F(SaveFiles, MissingMembersTakeTheirDefaultsAndUnknownOnesAreIgnored) {
    const GameData data = gameDataFromJson(R"({"gold": 7, "infoStatus": [3, 1], "weather": {"rain": true}})");
    EXPECT_EQ(data.gold, 7);
    EXPECT_EQ(data.supplies, 2810);
    EXPECT_EQ(data.infoStatus[0], ScoutInfo::EnemyFound);
    EXPECT_FALSE(data.difficulty) << "the settings' difficulty is taken";
    EXPECT_FALSE(data.endMonthPending);
    // A style out of range falls back to NotChosen and the rest of the settings stays usable,
    // whereas an impossible language or volume makes the whole file unreadable.
    EXPECT_EQ(gameLanguageFromJson(R"({"choosenStyle": 7})").choosenStyle, UnitStyle::NotChosen);
}

TEST_F(SaveFiles, ASaveThatCannotBePlayedIsLoggedAndNotListed) {
    // Absent members take their defaults, so a text with a single member can fail only through
    // that member or its disagreement with the defaults. The rows run from broken JSON, through
    // wrong types and numbers that do not fit, such as 99999999999 for an int, to values that are
    // well formed but impossible, such as month 13. The 200,000 brackets would exhaust the stack
    // of a parser that recurses without a limit.
    const std::string whole = toJsonText(GameData{});
    const std::string damaged[]{
        "",
        "null",
        "[]",
        whole.substr(0, whole.size() / 2),
        std::string(200'000, '['),
        "\xff\xfe",
        R"({"gold": "much"})",
        R"({"gold": 1.5})",
        R"({"gold": 99999999999})",
        R"({"isTutorial": 1})",
        R"({"dayFloat": 1e999})",
        R"({"dayFloat": null})",
        R"({"month": 13})",
        R"({"playerPosition": [1, 2]})",
        R"({"playerIconPosition": 56})",
        R"({"playerIconPosition": 100})",
        R"({"isTutorial": true})",
        R"({"currentRegion": 4})",
        R"({"bandits": [1, 2, 3]})",
        R"({"compliance": [101, 22, 38, 14]})",
        R"({"totalUpkeep": [1000000, 1, 1, 1]})",
        R"({"capturedSettlements": [999999999, 0, 0, 0]})",
        R"({"armySkillsModifiers": [1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,35,1,1,0,0.8,1,0,1,2,1,0.5]})",
        R"({"totalSettlements": [0, 15, 8, 21]})",
        R"({"unitsOrder": [5, 5, 5, 5, 5, 5, 5]})",
        R"({"selectedOfficer": [18, -1, -1]})",
        R"({"LI_PlayerArmy": 3})",
        R"({"HQ_PlayerArmy": 0, "LI_PlayerArmy": 3})",
        R"({"ArmyNameList": []})",
        R"({"list_unitFaction": [0, 0, 0, 0, 0, 0, 0, 6]})",
        R"({"unlockedShield": [true]})",
        R"({"list_armyEquipment": [0,5,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0]})",
        R"({"armySkillsLevels": [0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})",
        R"({"convoysListData": [[1, 2, 3]]})",
        R"({"convoysListData": [[1, 0, 3, 100, 1, 1, 1]]})",
    };
    for (const std::string& text : damaged) {
        // Shortened, since one of the texts is 200,000 characters long.
        SCOPED_TRACE(text.substr(0, 60));
        put(savePath, text);
        ASSERT_TRUE(saves.LoadAllProfiles().empty());
        // Read from the end: the latest entry names the profile, and the one before it gives the
        // file and the reason.
        const auto latest = loggedProblems().rbegin();
        EXPECT_TRUE(latest[0].ends_with("something went wrong loading profile: 0"));
        EXPECT_NE(latest[1].find("error ocurred when trying to load data from file" + savePath + "\n"),
                  std::string::npos);
    }
}

// The first round loads the damaged file, which moves it aside; the second saves straight over it,
// and Save has to do the same first. Either way the old text must survive.
TEST_F(SaveFiles, ADamagedSaveIsSetAsideWhenItIsReadOrBeforeItIsSavedOver) {
    const std::string damaged = R"({"gold": "much"})";
    for (const bool isReadFirst : {true, false}) {
        SCOPED_TRACE(isReadFirst ? "read" : "saved over");
        put(savePath, damaged);
        EXPECT_FALSE(saves.wasSetAside(kManualSaveProfile));
        if (isReadFirst) {
            EXPECT_FALSE(saves.Load(kManualSaveProfile));
            EXPECT_TRUE(saves.wasSetAside(kManualSaveProfile));
        }
        ASSERT_TRUE(saves.Save({}, kManualSaveProfile));
        EXPECT_EQ(readTextFile(savePath + ".damaged"), damaged);
        EXPECT_TRUE(saves.Load(kManualSaveProfile));
        // The copy is still on disk at this point, so wasSetAside tells more than whether one
        // exists: it holds only while no good save has replaced it.
        EXPECT_FALSE(saves.wasSetAside(kManualSaveProfile)) << "a new save has taken its place";
        // Moves the copy out of the way. Both rounds use the same text, so a copy left from the
        // first would let the second pass without making its own.
        ASSERT_TRUE(renameFile(savePath + ".damaged", savePath + ".old"));
    }
}

// The texts cover broken JSON, values out of range and members that contradict each other, such as
// a faction marked as having data but with an empty army. Loading gives nothing, and the next save
// must not destroy what was there.
TEST_F(SaveFiles, DamagedSettingsAreSetAsideInsteadOfBeingOverwritten) {
    for (const std::string text :
         {R"({"marathonRecords": [9, 9)", R"({"choosenLanguage": 5})", R"({"choosenMainVolume": 40})",
          R"({"_hasFactionData": [true, false, false, false, false], "list_MarathonArmy_0": []})",
          R"({"list_MarathonArmy_2": [{"unitType": 7}]})", R"({"marathonFixedRandomMap": [0, 0, 0, 0, 21]})"}) {
        put(settingsPath, text);
        EXPECT_FALSE(settings.LoadLanguage()) << text;
        ASSERT_TRUE(settings.SaveLanguage({}));
        EXPECT_EQ(readTextFile(settingsPath + ".damaged"), text);
    }
}

TEST_F(SaveFiles, AWriteThatFailsHalfWayLeavesTheLastSaveWhole) {
    GameData data;
    data.gold = 1;
    ASSERT_TRUE(saves.Save(data, kManualSaveProfile));
    data.gold = 2;

    // A limit on the size of files, in a process of its own, stands in for a disk that fills up.
    const auto saveToAFullDisk = [&] {
        // Half the length of the new text, so the write begins but cannot be completed.
        const rlim_t room = toJsonText(data).size() / 2;
        const rlimit limit{room, room};
        // By default this signal would end the process at the limit. Once it is ignored, the write
        // fails with an error that Save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the result out of the child process: 1 means that Save returned
        // false, as expected. _Exit leaves without running destructors or exit handlers.
        std::_Exit(saves.Save(data, kManualSaveProfile) ? 0 : 1);
    };
    EXPECT_EXIT(saveToAFullDisk(), testing::ExitedWithCode(1), "error ocurred when trying to save data to file");
    // Back in the parent, the file still holds the first save with gold 1, and neither the 2 nor a
    // torn text.
    EXPECT_EQ(saves.Load(kManualSaveProfile).value().gold, 1);
}

struct VolumeKnob : Behaviour, ILanguagePersistance {
    float volume = 0;
    void LoadLanguage(const GameLanguage& language) override { volume = language.choosenMainVolume; }
    void SaveLanguage(GameLanguage& language) override { language.choosenMainVolume = volume; }
};

TEST_F(SaveFiles, ASceneChangesOnlyTheSettingsThatItKnows) {
    put(settingsPath, R"({"choosenMainVolume": 0.5, "marathonRecords": [1, 2, 3, 4, 5]})");
    auto& manager = createObject("settings").add<LanguagePersistenceManager>();
    // Held by a Ref because the object is due to disappear: only one manager may remain, and the
    // Ref turns false once its object is destroyed.
    const Ref<Object> second = createObject("second").add<LanguagePersistenceManager>().object();
    // Added before the first frame, in which the stored settings are handed out.
    auto& knob = createObject("knob").add<VolumeKnob>();
    game.frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(knob.volume, 0.5f);

    knob.volume = 0.25f;
    manager.SaveGameLanguage();
    EXPECT_EQ(settings.LoadLanguage()->choosenMainVolume, 0.25f);
    // Nothing in the scene knows the records, so they survive only if saving starts from the
    // stored settings and not from fresh ones.
    EXPECT_EQ(settings.LoadLanguage()->marathonRecords[Faction::Massalia], 5);
}

}  // namespace
}  // namespace velmora
