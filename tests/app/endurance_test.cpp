// Short by default; ./check --long runs them at full length.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "driver/tap_through.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/record.h"
#include "platform/scenes.h"
#include "shell/saves/persistence_managers.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace velmora {
namespace {

using Taps = std::vector<std::string>;

const Taps kNewCampaign{"ClickOn_PlayCampaign", "ClickOn_ChooseDifficulty", "ClickOn_Difficulty:0"};
const Taps kSave{"ClickOn_Options", "ClickOn_SaveGame"};

Taps historicalBattle(const char* card) {
    return {"ClickOn_PlayBattles", "ClickOn_HistoricalBattleScreen", card, "ClickOn_DifficultyCB:0"};
}

// The last tap is left to the caller, so the same path can begin a new marathon or continue a
// saved one.
Taps marathon(const char* start) {
    return {"ClickOn_PlayBattles", "ClickOn_OpenMarathonScreen", "ClickOn_Mar_SelectFaction:1", start};
}

// Picks the long count when VELMORA_LONG_TESTS is present in the environment. Its value is not
// looked at, so setting it to 0 also asks for the long run.
int length(int inShortRun, int inLongRun) {
    return std::getenv("VELMORA_LONG_TESTS") ? inLongRun : inShortRun;
}

// Waits until scene 0 is active and then until it no longer is. The first wait is needed because
// the scene being left still has a non-zero index just after a tap, so the second wait alone could
// end before the change has begun.
void awaitNextScene(Driver& game) {
    game.runUntil([] { return activeSceneIndex() == 0; });
    game.runUntil([] { return activeSceneIndex() != 0; });
}

// Counts what the program has allocated and not freed, not the size of the process. The address
// sanitizer brings its own allocator, which mallinfo2 knows nothing of, so it has to be asked
// instead.
std::size_t bytesInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped apart from the heap and are counted in hblkhd, not in uordblks, so
    // both are needed.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

struct Mode {
    const char* name;
    // Taps that lead from the menu into the mode. Empty means that the monkey stays in the menu.
    Taps entrance;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Mode.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

class SlowEnduranceMonkey : public testing::TestWithParam<Mode> {};

TEST_P(SlowEnduranceMonkey, FindsNoCrashAndNoDeadEnd) {
    constexpr float kRound = 150;
    // Seeds count from 1: the short run plays seed 1 and the long one seeds 1 to 30. Each gets its
    // own Driver, and the trace names the seed of a failure.
    for (int seed = 1; seed <= length(1, 30); ++seed) {
        SCOPED_TRACE(seed);
        Driver game({.buildScene = buildScene, .seed = std::uint64_t(seed)});
        passFirstStart(game);
        tapThrough(game, GetParam().entrance);
        // Without an entrance no scene change has been asked for, so there would be nothing to
        // wait for.
        if (!GetParam().entrance.empty()) awaitNextScene(game);
        // An exception fails this seed, but the loop goes on to the next one.
        EXPECT_NO_THROW(game.monkey(kRound));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SlowEnduranceMonkey,
                         testing::Values(Mode{"Menu", {}}, Mode{"Campaign", kNewCampaign},
                                         Mode{"Tutorial", {"ClickOn_PlayCampaign", "ClickOn_NewTutorialCampaign"}},
                                         Mode{"Marathon", marathon("ClickOn_PlayMarathon")},
                                         Mode{"Custom",
                                              {"ClickOn_PlayBattles", "ClickOn_CustomBattle",
                                               "ClickOn_PlayerAvailableUnit:0", "ClickOn_PlayerAvailableUnit:1",
                                               "ClickOn_EnemyAvailableUnit:0", "ClickOn_StartCustomBattle"}},
                                         Mode{"Siege", historicalBattle("ClickOn_CustomBattle:0")},
                                         Mode{"River", historicalBattle("ClickOn_CustomBattle:1")},
                                         Mode{"Ambush", historicalBattle("ClickOn_CustomBattle:4")},
                                         Mode{"Field", historicalBattle("ClickOn_CustomBattle:5")}),
                         [](const auto& mode) { return mode.param.name; });

/// Damages a JSON text in one of several ways, most of which leave it well-formed.
std::string mutated(std::string text, Random& chance) {
    const int at = chance.range(0, int(text.size()));
    // Draws 0 and 1 damage the raw text, by cutting it off at a position or by overwriting one
    // character with an arbitrary byte. The other draws change values inside the parsed tree.
    switch (chance.range(0, 10)) {
        case 0: return text.substr(0, at);
        case 1: return text.replace(at, 1, 1, char(chance.range(0, 256)));
        default: break;
    }
    // Mixes the ends of the 32-bit range, fractions, a number far beyond any integer type, a
    // number written as text, and empty or nested containers, so that a field can get a wrong type
    // as well as a wrong amount.
    const Json kOddValues =
        Json::parse(R"([-1, 0, 1, 2, 3, 4, 7, 26, 54, 55, 56, 100, 101, 1000, 2147483647, -2147483648,
                                            0.5, -0.5, 1e30, true, false, null, "", "55", "<b>", [], {}, [0], [[0]]])");
    // Parsing throws on malformed text, so callers must pass an undamaged file.
    Json whole = Json::parse(text);
    for (int changes = chance.range(1, 4); changes > 0; --changes) {
        Json* part = &whole;
        // Steps to a random child at least once and then usually further down. The root itself is
        // therefore not replaced, and it keeps its number of entries for the next change to step
        // into. A root without entries would leave nothing to step to.
        do part = &*std::next(part->begin(), chance.range(0, int(part->size())));
        while (part->is_structured() && !part->empty() && chance.range(0, 4) > 0);
        // Some of the chosen arrays lose their first element or repeat their last one, which keeps
        // the element types right but makes the length wrong. Otherwise the part is overwritten
        // with an odd value.
        if (part->is_array() && !part->empty() && chance.range(0, 2) == 0)
            chance.range(0, 2) == 0 ? part->erase(std::size_t{0}) : part->push_back(Json(part->back()));
        else
            *part = chance.pick(kOddValues);
    }
    return whole.dump();
}

/// A run that has a campaign and a marathon on disk.
class SlowEnduranceFiles : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The order matters: the marathon battle has to be won before it can be saved and left, and
    // that leads back to the menu, where the campaign is started and saved.
    void SetUp() override {
        passFirstStart(game);
        tapThrough(game, marathon("ClickOn_PlayMarathon"));
        tapThrough(game, {"ClickOn_StartMarathonBattle", "ClickOn_StartBattle"});
        // Walks a copy, so the loop does not depend on what a death does to the record's own list.
        for (UnitMovement* enemy : UnitList(record<UnitsListBattle>().enemyUnitsList))
            enemy->ReceiveDamage(1e6f, false, false);
        tapThrough(game, {"ClickOn_SaveAndExit"});
        tapThrough(game, kNewCampaign);
        tapThrough(game, kSave);
    }

    // Returns false as soon as a target cannot be tapped within the short wait, which is how a
    // refused file shows. Earlier taps have been made by then and are not undone.
    bool tryTaps(const Taps& taps) {
        for (const std::string& target : taps) {
            if (!game.runUntil([&] { return game.canTap(target); }, 0.5f)) return false;
            game.tap(target);
        }
        return true;
    }

    const std::string savePath = persistentDataPath() + "/0/save.json";
    const std::string settingsPath = persistentDataPath() + "/settings.json";
};

// The shard number, 0 to 7, is also the random seed. The long counts are divided among the shards,
// 10000 / 8 = 1250 rounds each, while the short counts apply to every shard in full.
constexpr int kShards = 8;

TEST_P(SlowEnduranceFiles, MutatedOnesAreRefusedOrPlayable) {
    // Both files are read once and each round damages a fresh copy, so damage does not pile up.
    const std::string save = readTextFile(savePath).value(), settings = readTextFile(settingsPath).value();
    Random chance(GetParam());
    for (int round = 0; round < length(12, 10000 / kShards); ++round) {
        // Every fourth round damages the settings and the others the save, so 12 rounds make 3 and
        // 9. The other file is written back intact, which leaves one cause for a failure.
        const bool ofSettings = round % 4 == 0;
        ASSERT_FALSE(writeTextFile(savePath, ofSettings ? save : mutated(save, chance)));
        ASSERT_FALSE(writeTextFile(settingsPath, ofSettings ? mutated(settings, chance) : settings));
        game.restart();
        loadScene(1);
        game.wait(0.2f);
        // Damaged settings are tried by continuing the marathon, a damaged save through the load
        // screen. A refusal is a good outcome and ends the round; a file that is accepted has to
        // load and then stand up to the monkey.
        if (!tryTaps(ofSettings ? marathon("ClickOn_ContinueMarathon")
                                : Taps{"ClickOn_PlayCampaign", "ClickOn_OpenLoadScreen", "ClickOn_LoadCampaign:0"}))
            continue;
        awaitNextScene(game);
        game.wait(4);
        game.monkey(4);
    }
}

TEST_P(SlowEnduranceFiles, AKillWhileSavingLeavesTheOldOrTheNewOne) {
    int& gold = record<LocalCampaignSave>().gold;
    const auto saveWith = [&gold](int amount) {
        gold = amount;
        DataPersistenceManager::instance()->SaveGame();
    };
    Random chance(GetParam());
    // Round 3, for example, has 6 on disk while the child saves 7, so the two texts can be told
    // apart.
    for (int round = 0; round < length(3, 200 / kShards); ++round) {
        // The file on disk holds one amount of gold, and the process that is killed saves another, over and over.
        saveWith(2 * round);
        const std::string old = readTextFile(savePath).value();
        const pid_t saver = fork();
        // Must come before the kill: a failed fork returns -1, and kill with -1 signals every
        // process it may reach.
        ASSERT_GE(saver, 0);
        while (saver == 0) saveWith(2 * round + 1);
        // The random pause lets the kill strike at different moments of a save.
        usleep(chance.range(5000, 60000));
        kill(saver, SIGKILL);
        // Once the child has been reaped, nothing else writes the file while it is read.
        waitpid(saver, nullptr, 0);
        const std::string left = readTextFile(savePath).value_or("");
        // Shows what a finished save of the new amount looks like, so equal states must give equal
        // bytes. It overwrites the file, which is why the remains are read first.
        saveWith(2 * round + 1);
        const std::string fresh = readTextFile(savePath).value();
        // If both texts were equal, the next check would prove nothing.
        ASSERT_NE(old, fresh);
        ASSERT_TRUE(left == old || left == fresh) << left.size() << " bytes left";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SlowEnduranceFiles, testing::Range(0, kShards));

using SlowEndurance = GameTest;

TEST_F(SlowEndurance, MemoryDoesNotGrowFromBattleToBattle) {
    constexpr int kWarmUp = 2;
    // Allowed for all battles after the warm-up together: 3 in the short run and 48 in the long
    // one, where it comes to about 5 KB a battle.
    constexpr std::size_t kSlack = 256 * 1024;
    passFirstStart(game);
    std::size_t warm = 0;
    for (int battle = 1; battle <= length(5, 50); ++battle) {
        tapThrough(game, historicalBattle("ClickOn_CustomBattle:2"));
        tapThrough(game, {"ClickOn_StartBattle"});
        game.wait(40);
        tapThrough(game, {"ClickOn_Options", "ClickOn_O_MainMenu"});
        game.until("ClickOn_PlayBattles");
        // Taken back in the menu, like the last reading, so the two compare the same state. The
        // loop must reach this battle, or the limit would be the slack alone.
        if (battle == kWarmUp) warm = bytesInUse();
    }
    EXPECT_LT(bytesInUse(), warm + kSlack);
}

}  // namespace
}  // namespace velmora
