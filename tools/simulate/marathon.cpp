#include <fmt/format.h>

#include <algorithm>

#include "battle/scenarios/marathon/marathon_run.h"
#include "battle/scenarios/marathon_levels.h"
#include "driver/driver.h"
#include "driver/tap_through.h"
#include "platform/behaviour.h"
#include "platform/record.h"
#include "platform/ui/controls.h"
#include "shell/state/local_campaign_save.h"
#include "simulate/commands.h"

namespace velmora {
namespace {

using enum UnitType;

/// Levels count from 1 here, as the player sees them. The ladder is endless, so a run has to be called off somewhere.
constexpr int kHighestLevel = 999;
constexpr int kUsualLastLevel = 40;

/// At first numbers count for most, so the army is made of cheap units until it has this many.
constexpr std::size_t kCheapUnits = 20;

/// Accepts a boss's message in the frame in which it appears, so that it swallows none of the commander's taps.
class MessageReader : public Behaviour {
    void onStart() override { accept_ = dynamic_cast<Button*>(findObject("ClickOn_AcceptBossMessage")); }
    void onLateUpdate() override {
        if (accept_->activeInHierarchy()) accept_->onClick();
    }

    Ref<Button> accept_;
};

bool tapIfOffered(Driver& game, const std::string& target) {
    const bool isOffered = game.canTap(target);
    if (isOffered) game.tap(target);
    return isOffered;
}

/// A run that starts further up has the points of the levels below it, as if their bonuses had paid for the healing.
void startRun(Driver& game, int faction, int level) {
    passFirstStart(game);
    tapThrough(game, {"ClickOn_PlayBattles", "ClickOn_OpenMarathonScreen"});
    for (int i = 0; i < faction; ++i) game.tap("ClickOn_Mar_SelectFaction:1");
    game.tap("ClickOn_PlayMarathon");

    MarathonProgress& progress = record<LocalCampaignSave>().marathonStats_Current;
    while (progress.level + 1 < level) progress.points += pointsForWinning(progress.level++);
}

bool recruit(Driver& game, UnitType type) {
    return tapIfOffered(game, fmt::format("ClickOn_RecruitNewUnits:{}", toInt(type)));
}

void select(Driver& game, std::ptrdiff_t unit) {
    game.tap(fmt::format("ClickOn_Me#{}", unit + 1));
}

bool trainGreenest(Driver& game, const Army& army) {
    const auto greenest =
        std::min_element(army.begin(), army.end(), [](const UnitPtr& a, const UnitPtr& b) { return a->lvl < b->lvl; });
    select(game, greenest - army.begin());
    return tapIfOffered(game, "ClickOn_IncreaseExperience");
}

/// Heals everybody, fills the ranks, and spends the rest on training.
void spendPoints(Driver& game, const MarathonRun& run) {
    const Army& army = run.army();
    for (std::ptrdiff_t i = 0; i < std::ssize(army); ++i) {
        if (!isWounded(*army[static_cast<std::size_t>(i)])) continue;
        select(game, i);
        tapIfOffered(game, "ClickOn_HealSingleUnit");
    }
    while (recruit(game, army.size() < kCheapUnits ? LI : HI) || trainGreenest(game, army)) continue;
}

}  // namespace

Report simulateMarathon(const Arguments& arguments) {
    const int faction = arguments.option("faction", 0, 0, kPlayableFactions - 1);
    const int first = arguments.option("from", 1, 1, kHighestLevel);
    const int last = arguments.option("to", std::max(first, kUsualLastLevel), first, kHighestLevel);
    Driver game(arguments.game());
    startRun(game, faction, first);

    const MarathonRun run(record<LocalCampaignSave>());
    for (int level = first;; ++level) {
        game.until("marathonMainScreen");
        game.wait(1);
        createObject("MessageReader").add<MessageReader>();
        if (arguments.player() == PlayerKind::Capable)
            spendPoints(game, run);
        else
            while (recruit(game, LI)) continue;
        game.tap("ClickOn_StartMarathonBattle");
        game.wait(3);

        const BattleRecord battle = playBattle(game, arguments.player());
        if (battle.outcome != BattleOutcome::Victory || level == last)
            return {{"level", level},
                    {"stalled", battle.outcome == BattleOutcome::Stalled},
                    {"result", nameOf(battle.outcome)},
                    {"playerUnits", battle.playerUnits},
                    {"enemyUnits", battle.enemyUnits}};
        game.tap("ClickOn_V_NextBattle");
    }
}

}  // namespace velmora
