/*
 * Builds the closing screen of a run: five figures read from the run, stacked between a banner of
 * the run's faction and the button that carries the caller's `exit`. The rows come from one
 * helper, so they differ only in picture, caption and number. The run is only read, and the
 * figures are turned into text once, when the screen is built.
 */
#include "battle/scenarios/marathon/marathon_stats_screen.h"

#include <fmt/format.h>

#include "battle/scenarios/marathon/marathon_run.h"
#include "shell/units/unit_pictures.h"
#include "texts/tables/text_manager_battle.h"
#include "widgets/widgets.h"

namespace velmora {
namespace {

Node& statRow(const Icon& picture, MarathonStat stat, int value) {
    // The stat's number does two jobs here: it sets the label's name apart from those of the other
    // rows, and it picks the caption below. The caption table must therefore keep the order of
    // `MarathonStat`.
    Label& number = label(std::to_string(value)).named(fmt::format("_marStatsTexts:{}", toInt(stat)));
    return row(icon(picture, 64), label(TextManagerBattle::_str_MarStats[static_cast<std::size_t>(stat)]).grow(),
               number.fontSize(theme::kHeadingSize).bold().tint(theme::kGold))
        .gap(24);
}

}  // namespace

// The extra one is added to the shown figure alone: a run with 3 levels won reads 4, while the
// run's own count stays at 3.
Node& marathonStatsScreen(const MarathonRun& run, const Action& exit) {
    using enum MarathonStat;
    // The level that was lost counts as lasted.
    Node& figures = well(statRow({"icons/stairs-goal"}, LevelsWon, run.stat(LevelsWon) + 1), divider(),
                         statRow({"icons/crossed-swords"}, EnemiesKilled, run.stat(EnemiesKilled)), divider(),
                         statRow({"icons/tombstone"}, TroopLosses, run.stat(TroopLosses)), divider(),
                         statRow({"icons/broken-shield"}, LostUnits, run.stat(LostUnits)), divider(),
                         statRow(Icon::Soldiers, HiredUnits, run.stat(HiredUnits)));
    Node& banner = image(factionBanner(run.faction())).size(210, 280).at(anchor::kTop).named("image_statsBanner");
    return modal(panel(heading(TextManagerBattle::str_MarStats_Title), meander(), banner, figures,
                       primaryButton(TextManagerBattle::str_EB_D_MainMenu, exit)))
        .named("marStatsScreen");
}

}  // namespace velmora
