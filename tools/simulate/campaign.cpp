/*
 * Plays a whole campaign through the game's buttons and reports how it went. play looks at the
 * active scene every half second: on the map actOnMap answers messages, manages the army and
 * orders the next step, and in a battle fight plays it and either goes on or loads the autosave.
 * The loop ends when fight sets result_, or with StepFailed when nothing has been left to do for
 * too long. With compare set, a forked copy of the process first plays each new battle as the idle
 * player.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "driver/driver.h"
#include "driver/tap_through.h"
#include "platform/record.h"
#include "platform/scenes.h"
#include "shell/saves/game_data.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/campaign_statistics.h"
#include "shell/state/local_campaign_save.h"
#include "simulate/commands.h"
#include "simulate/quartermaster.h"

namespace velmora {
namespace {

constexpr int kMostReloads = 40;
/// Scouts are not sent at worse odds than this, in percent.
constexpr int kBearableRisk = 80;
/// The player gives up as stuck after looking this often without finding anything to do.
constexpr int kMostIdleLooks = 240;
// With 240 idle looks this allows about 120 seconds of game time before the player counts as
// stuck.
constexpr float kLookInterval = 0.5f;

/// The answers to whatever message is open, and then the notifications, in the order in which they are tried.
constexpr const char* kAnswers[]{
    "ClickOn_AddRFTtroops",       "ClickOn_PrisonersDecision:2", "ClickOn_AcceptCapturedRegion",
    "ClickOn_RaidResultsAccept",  "ClickOn_REM_Decision:0",      "ClickOn_REM_Accept",
    "ClickOn_LeftScreenButton:3",
};

/// The units of each type, from LI to EL, their mean experience and their soldiers.
std::string describe(const Army& army) {
    // The army must not be empty, as the mean divides by its size. That division is between
    // integers and drops the fraction.
    EnumArray<UnitType, int> counts{};
    int experience = 0;
    float soldiers = 0;
    for (const UnitPtr& unit : army) {
        ++counts[unit->unitType];
        experience += unit->exp;
        soldiers += unit->soldiers;
    }
    return fmt::format("types {}, exp {}, soldiers {:.0f}", fmt::join(counts, " "), experience / int(army.size()),
                       soldiers);
}

/// Lets a copy of the process play the open battle, which stays as it is in this one.
BattleRecord rehearse(Driver& game, PlayerKind player) {
    int ends[2];
    if (pipe(ends) != 0) throw StepFailed("no pipe for the rehearsal");
    BattleRecord battle;
    const pid_t copy = fork();
    // The copy has its own memory, so nothing it plays reaches the parent's game. It leaves
    // through _exit, which runs no destructors and flushes no buffers inherited from the parent.
    if (copy == 0) {
        try {
            battle = playBattle(game, player);
        } catch (const StepFailed&) {
            _exit(1);
        }
        // The record travels as raw bytes, so BattleRecord must stay free of pointers and of
        // members that own memory.
        _exit(write(ends[1], &battle, sizeof battle) < 0);
    }
    // While the parent held the writing end open, read would wait forever for a copy that died
    // without an answer. Closed, it lets read return 0, and the rehearsal counts as failed. A fork
    // that fails ends the same way.
    close(ends[1]);
    const bool isPlayed = read(ends[0], &battle, sizeof battle) == sizeof battle;
    close(ends[0]);
    if (!isPlayed) throw StepFailed("the rehearsal failed");
    waitpid(copy, nullptr, 0);
    return battle;
}

/// One player's results over the first attempts at each battle.
struct Score {
    int wins = 0, dead = 0;

    void add(const BattleRecord& battle) {
        // A stalled battle is no win, but its dead are counted.
        wins += battle.outcome == BattleOutcome::Victory;
        dead += battle.playerDead;
    }
};

/// Plays a campaign from the menu to the credits, loading the autosave after each defeat.
class CampaignPlayer {
public:
    // Members are initialised in the order of their declaration, so game_ and kind_ have to stay
    // above quartermaster_, which is built from them.
    explicit CampaignPlayer(const Arguments& arguments)
        : game_(arguments.game()),
          kind_(arguments.player()),
          difficulty_(arguments.difficulty()),
          isTraced_(arguments.option("trace", 0, 0, 1)),
          isCompared_(arguments.option("compare", 0, 0, 1)),
          quartermaster_(game_, kind_ == PlayerKind::Capable && arguments.option("provident", 1, 0, 1)) {}

    Report play();

private:
    /// False if there was nothing to do.
    bool actOnMap();
    void orderNextStep();
    void scoutAhead();
    void fight();
    void keepAccounts();

    Driver game_;
    PlayerKind kind_;
    Difficulty difficulty_;
    bool isTraced_, isCompared_;
    Quartermaster quartermaster_;
    const LocalCampaignSave& campaign_ = record<LocalCampaignSave>();

    // Null while the campaign is going on; setting it ends the loop in play.
    const char* result_ = nullptr;
    // Both scores take in first attempts alone, so that retries do not favour the player who makes
    // them.
    Score own_, idle_;
    /// The settlement of the last battle, and how many tries there have been at it before the one under way.
    int lastField_ = 0, attempt_ = 0;
    int battles_ = 0, reloads_ = 0, stalls_ = 0, raids_ = 0;
    int months_ = 0, deserted_ = 0, playerDead_ = 0;
    // These start from a new campaign's stores, so a campaign that never falls below them reports
    // those.
    int lowestGold_ = GameData().gold, lowestSupplies_ = GameData().supplies;
};

Report CampaignPlayer::play() {
    passFirstStart(game_);
    tapThrough(game_, {"ClickOn_PlayCampaign", "ClickOn_ChooseDifficulty",
                       fmt::format("ClickOn_Difficulty:{}", toInt(difficulty_))});
    for (int idleLooks = 0; !result_; ++idleLooks) {
        if (idleLooks > kMostIdleLooks)
            throw StepFailed(fmt::format("nothing can be done at settlement {}", campaign_.playerIconPosition));
        game_.wait(kLookInterval);
        // Read once, because fight usually leaves the battle scene and the test below still has to
        // know that there was one.
        const auto scene = static_cast<SceneIndex>(activeSceneIndex());
        if (scene == SceneIndex::Battle) fight();
        if (scene == SceneIndex::Battle || (scene == SceneIndex::Campaign && actOnMap())) idleLooks = 0;
    }
    Report report{{"result", result_},
                  {"settlement", campaign_.playerIconPosition},
                  {"battles", battles_},
                  {"reloads", reloads_},
                  {"months", months_},
                  {"lowestGold", lowestGold_},
                  {"lowestSupplies", lowestSupplies_},
                  {"raids", raids_},
                  {"deserted", deserted_},
                  {"playerDead", playerDead_},
                  {"stalledBattles", stalls_}};
    if (isCompared_)
        report["firstAttempts"] = {
            {"wins", own_.wins}, {"dead", own_.dead}, {"idleWins", idle_.wins}, {"idleDead", idle_.dead}};
    return report;
}

bool CampaignPlayer::actOnMap() {
    // One answer for each look: the tap may open another message, which the next look then finds.
    for (const char* answer : kAnswers) {
        if (!game_.canTap(answer)) continue;
        game_.tap(answer);
        return true;
    }
    // A tappable options button is the sign that no message covers the map.
    if (!game_.canTap("ClickOn_Options")) return false;
    // Comes before the quartermaster's work, so the lowest stores are those found on arrival at
    // this look.
    keepAccounts();
    quartermaster_.runTheArmy();
    // A notification still waiting is dealt with at the next look, before the army moves on.
    if (!game_.find("ClickOn_LeftScreenButton:3")) orderNextStep();
    return true;
}

void CampaignPlayer::orderNextStep() {
    // The order matters: a wanted raid comes before the capture, and the army marches on when
    // neither is open to it.
    if (game_.canTap("ClickOn_RaidRegion") && quartermaster_.wantsToRaid()) return game_.tap("ClickOn_RaidRegion");
    if (game_.canTap("ClickOn_CaptureRegion_QM")) return game_.tap("ClickOn_CaptureRegion_QM");
    game_.tap("ClickOn_NextSettlementShowMenu");
    game_.wait(1);
    if (kind_ == PlayerKind::Capable) scoutAhead();
    game_.tap("ClickOn_NextSettlementMove");
}

void CampaignPlayer::scoutAhead() {
    game_.tap("ClickOn_NextSettlementScout");
    // The risk is read again before each party, and stoi ignores whatever follows the number.
    // Scouts still go at 80 percent, but not at 81.
    while (game_.canTap("ClickOn_SendScouts") && std::stoi(game_.textOf("text_scoutRiskX")) <= kBearableRisk) {
        game_.tap("ClickOn_SendScouts");
        game_.wait(2.2f);
    }
    game_.tap("ClickOn_ReturnFromRegion");
}

void CampaignPlayer::fight() {
    awaitBattle(game_);
    // Described before the fight, since the trace shows the army that went into it.
    const std::string army = describe(campaign_.LCS_list_PlayerArmy);
    // exchange stores the present settlement and returns the previous one. Coming from 5 to 7
    // gives a first attempt, with attempt_ at 0; a defeat and a reload lead back to 7, which
    // equals lastField_, and attempt_ becomes 1.
    const bool isFirstAttempt = std::exchange(lastField_, campaign_.playerIconPosition) != campaign_.playerIconPosition;
    attempt_ = isFirstAttempt ? 0 : attempt_ + 1;
    // Has to come before the real battle, so that both players start from the same position.
    if (isCompared_ && isFirstAttempt) idle_.add(rehearse(game_, PlayerKind::Idle));
    const BattleRecord battle = playBattle(game_, kind_, attempt_);
    if (isFirstAttempt) own_.add(battle);
    ++battles_;
    playerDead_ += battle.playerDead;
    // Stays set through the reload, so the quartermaster knows of the lost battle, and is cleared
    // by the next victory.
    quartermaster_.isDesperate = battle.outcome != BattleOutcome::Victory;
    if (isTraced_)
        fmt::print(
            stderr,
            "battle {:2}: {:7} {:2} v {:2} units, {:5} v {:5} dead, {:4.0f} s; month {:2}, stores {} {} {}; {}\n",
            campaign_.playerIconPosition, nameOf(battle.outcome), battle.playerUnits, battle.enemyUnits,
            battle.playerDead, battle.enemyDead, battle.gameSeconds, months_, campaign_.gold, campaign_.supplies,
            campaign_.equipment, army);

    if (battle.outcome == BattleOutcome::Victory) {
        tapThrough(game_, {"ClickOn_ExitCampaignBattle"});
        if (!record<AssignSceneToLoad>().isEndGame) return;
        tapThrough(game_, {"ClickOn_O_MainMenu"});
        game_.until("text_Credits");
        result_ = nameOf(battle.outcome);
    } else if (reloads_ == kMostReloads) {
        result_ = nameOf(battle.outcome);
    } else {
        ++reloads_;
        // A stalled battle is still running, so the way to the main menu leads through its
        // options.
        if (battle.outcome == BattleOutcome::Stalled) {
            ++stalls_;
            tapThrough(game_, {"ClickOn_Options"});
        }
        tapThrough(game_,
                   {"ClickOn_O_MainMenu", "ClickOn_PlayCampaign", "ClickOn_OpenLoadScreen", "ClickOn_LoadCampaign:1"});
    }
}

void CampaignPlayer::keepAccounts() {
    const ArmyResources& treasury = *findFirst<ArmyResources>();
    static const GameData start;
    // Years are counted downwards, as before Christ: from month 11 to month 2 of the following
    // year is 1 * 12 + 2 - 11 = 3 months.
    months_ = (start.year - treasury.year) * 12 + treasury.month - start.month;
    // The minima also cover stretches that a reload undid, while months_, raids_ and deserted_ are
    // overwritten and follow the loaded game.
    lowestGold_ = std::min(lowestGold_, treasury.gold);
    lowestSupplies_ = std::min(lowestSupplies_, treasury.supplies);
    raids_ = record<CampaignStatistics>().regionsRaided;
    deserted_ = record<CampaignStatistics>().troopsDeserted;
}

}  // namespace

Report simulateCampaign(const Arguments& arguments) {
    return CampaignPlayer(arguments).play();
}

}  // namespace velmora
