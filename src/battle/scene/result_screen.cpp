/*
 * Builds the widget trees for a battle's outcome and for the campaign's totals, reading the
 * registry, the save and the statistics without changing them. resultSheet sets the two sides
 * around the verdict and stacks four comparison lines beneath, each fed by a pair of Tally values.
 * The loot and lost-resources sections both go through goodsSection and differ in caption, colour
 * and label names. Figures are turned into text while the tree is built, so a later change in the
 * registry does not reach a sheet that already exists.
 */
#include "battle/scene/result_screen.h"

#include "battle/scene/battle_look.h"
#include "battle/scene/side_names.h"
#include "battle/units/units_list_battle.h"
#include "shell/state/campaign_statistics.h"
#include "texts/tables/text_manager_battle.h"

namespace velmora {
namespace {

using Texts = TextManagerBattle;

// Shared by the banner columns and the figures of each comparison, so that a side's numbers stay
// roughly beneath its own banner. Changing it in one place only would break that alignment.
constexpr float kSideWidth = 290;
constexpr float kFigureSize = theme::kBodySize;
constexpr float kScaleHeight = 14;

constexpr Icon golden(const char* address) {
    return {address, theme::kGold};
}

Label& number(const char* name, const std::string& text) {
    return label(text).named(name).singleLine();
}

// Any result other than BattleResult::Victory is shown as a defeat. The node's name follows the
// result as well, so a lookup by name finds either UI_B_Victory or UI_B_Defeat, not both.
Box& verdict(BattleResult result) {
    const bool won = result == BattleResult::Victory;
    return column(image(Sprite(won ? "command/victory" : "command/defeat")).height(250),
                  title(won ? Texts::text_BA_Victory : Texts::text_BA_Defeat)
                      .fontSize(72)
                      .singleLine()
                      .tint(won ? theme::kGold : theme::kBad))
        .named(won ? "UI_B_Victory" : "UI_B_Defeat")
        .gap(0)
        .grow();
}

// The name may wrap. Its minimum height gives a short name as much room as a somewhat longer one,
// which keeps the two banners level although the row that holds them aligns its columns at the
// foot.
Box& side(Sprite banner, const char* name, const std::string& text) {
    return column(image(std::move(banner)).height(200),
                  label(text).named(name).fontSize(kFigureSize).bold().centered().minHeight(90))
        .gap(6)
        .width(kSideWidth);
}

/// One side's figure in a line of the comparison.
struct Tally {
    const char* name;
    int value;
    /// Shown after the value, unless it is 0.
    int outOf = 0;

    Label& figure(Align align) const {
        // With value 120 and outOf 800 the text is "120", the localized string_of and "800"; with
        // outOf left at 0 it is "120" alone.
        const std::string whole = outOf > 0 ? Texts::string_of + std::to_string(outOf) : "";
        // A long count wraps before its whole rather than shrinking.
        return label(std::to_string(value) + whole)
            .named(name)
            .fontSize(kFigureSize)
            .bold()
            .textAlign(align)
            .width(kSideWidth);
    }
};

/// The two figures, over a scale that weighs them in the sides' colours.
Box& comparison(const Icon& which, const Localized& caption, Tally player, Tally enemy) {
    Slider& scale = bar().height(kScaleHeight);
    scale.trackHeight = kScaleHeight;
    // The test also guards the division. When both sides have 0, the scale gets neither side
    // colours nor a value and stays as bar() made it.
    if (const int total = player.value + enemy.value; total > 0) {
        showSideColors(scale);
        // The value is the player's share of the sum: 300 against 100 gives 0.75. Only the two
        // values count here; outOf has no influence on the scale, even in the losses line where it
        // is printed.
        scale.setValue(float(player.value) / float(total));
    }
    Box& subject = row(icon(which, 40), label(caption).fontSize(theme::kSmallSize).tint(theme::kMuted).centered());
    // The subject grows into whatever the two fixed-width figures leave, so the icon and caption
    // stay centred however long the numbers are.
    return column(
               row(player.figure(Align::Start), subject.gap(10).justify(Align::Center).grow(), enemy.figure(Align::End))
                   .gap(0),
               scale)
        .gap(4);
}

// The names are given in the order gold, supplies, equipment, and amount picks them by index. A
// caller that orders them otherwise would put a label's name on the wrong figure.
Box& goodsSection(const Localized& caption, Color color, Goods goods, const std::array<const char*, 3>& names) {
    const auto amount = [&](const Icon& which, int index, int value) -> Box& {
        return stat(which, number(names[index], std::to_string(value)).fontSize(theme::kHeadingSize));
    };
    return well(heading(caption).fontSize(40).tint(color),
                row(amount(Icon::Gold, 0, goods.gold), amount(Icon::Supplies, 1, goods.supplies),
                    amount(Icon::Equipment, 2, goods.equipment))
                    .gap(80)
                    .justify(Align::Center))
        .gap(8);
}

}  // namespace

Box& resultSheet(BattleResult result, const LocalCampaignSave& game, const UnitsListBattle& registry) {
    // The registry counts what happened to each side, so two lines cross over: the player's kills
    // are the enemy's dead, and his prisoners are emprisonedEnemy. The kills line is therefore the
    // losses line with its sides exchanged. Only the losses pass a third value, the whole from
    // which the dead are taken; the other lines leave outOf at 0.
    return panel(
        row(side(registry.bannerOf(kPlayerTeam), "B_FactionNameP", playerSideName(game)), verdict(result),
            side(registry.bannerOf(kEnemyTeam), "B_FactionNameE", enemySideName(game)))
            .gap(0)
            .items(Align::End)
            .margin(0, 8, 0, 0),
        meander(),
        well(comparison(battle_icon::kLosses, Texts::text_EndB_LossesP,
                        {"B_LossesPX", registry.playerSoldiers_Dead, registry.playerSoldierBB},
                        {"B_LossesEX", registry.enemySoldiers_Dead, registry.enemySoldierBB}),
             comparison(golden("icons/run"), Texts::text_EndB_FledP, {"B_FledPX", registry.playerSoldiers_Fled},
                        {"B_FledEX", registry.enemySoldiers_Fled}),
             comparison(battle_icon::kKills, Texts::text_EndB_KillsP, {"B_KillsPX", registry.enemySoldiers_Dead},
                        {"B_KillsEX", registry.playerSoldiers_Dead}),
             comparison(golden("icons/manacles"), Texts::text_EndB_PrisonersP,
                        {"B_PrisonersPX", registry.emprisonedEnemy}, {"B_PrisonersEX", registry.emprisonedPlayer}))
            .padding(20, 20, 20, 28)
            .gap(22));
}

Box& lootSection(Goods loot) {
    return goodsSection(Texts::text_BA_Loot, theme::kGold, loot,
                        {"B_LootGoldNumber", "B_LootSuppliesNumber", "B_LootEquipmentNumber"})
        .named("UI_battleLoot");
}

Box& lostResourcesSection(Goods lost) {
    return goodsSection(Texts::text_BA_LostResources, theme::kBad, lost,
                        {"B_LostGoldX", "B_LostSuppliesX", "B_LostEquipmentX"})
        .named("UI_lostResources");
}

// The close action goes to the header's button. The days are passed separately because they are
// not read from the statistics.
Box& campaignStatsSheet(const CampaignStatistics& statistics, int days, Action close) {
    // The rows below are filled by position, so the order of these fields must match theirs.
    struct Line {
        Icon icon;
        Localized caption;
        const char* name;
        int value;
    };
    // Recruits, mercenaries, senate reinforcements and upgrades are multiplied by this, so that
    // units appear as soldiers at full strength. The lines without the factor show their counter
    // as it is stored.
    constexpr int kPerUnit = int(kFullStrength);
    const Line lines[]{
        {Icon::Time, Texts::text_CS_Days, "number_CS_Days", days},
        {golden("icons/tower-flag"), Texts::text_CS_Captured, "number_CS_Captured", statistics.regionsCaptured},
        {golden("icons/torch"), Texts::text_CS_Raided, "number_CS_Raided", statistics.regionsRaided},
        {Icon::Gold, Texts::text_CS_RaidGold, "number_CS_RaidGold", statistics.goldFromRaid},
        {Icon::Supplies, Texts::text_CS_RaidSupplies, "number_CS_RaidSupplies", statistics.suppliesFromRaid},
        {Icon::Laurel, Texts::text_CS_Battles, "number_CS_Battles", statistics.battlesFought},
        {battle_icon::kKills, Texts::text_CS_EnemiesKilled, "number_CS_EnemiesKilled", statistics.enemiesKilled},
        {battle_icon::kLosses, Texts::text_CS_PlayersLost, "number_CS_TroopsLost", statistics.playerTroopsLost},
        {Icon::Soldiers, Texts::text_CS_LocalRcr, "number_CS_LocalRcr", statistics.localRecruited * kPerUnit},
        {battle_icon::kAttack, Texts::text_CS_MercRcr, "number_CS_MercRcr", statistics.mercenaryHired * kPerUnit},
        {golden("icons/greek-temple"), Texts::text_CS_SenateRcr, "number_CS_SenateRcr",
         statistics.senateReinforcements * kPerUnit},
        {Icon::Equipment, Texts::text_CS_Upgraded, "number_CS_Upgraded", statistics.troopsUpgraded * kPerUnit},
        {golden("icons/exit-door"), Texts::text_CS_Disbanded, "number_CS_Disbanded", statistics.troopsDisbanded},
        {golden("icons/cowled"), Texts::text_CS_Deserted, "number_CS_Deserted", statistics.troopsDeserted},
    };
    Scroll& list = scroll().gap(0);
    for (const Line& line : lines) {
        // Compares addresses to find the first row, so a divider stands between rows but not above
        // the first: fourteen rows get thirteen. This relies on the loop taking each line by
        // reference; a copy would have another address and the first row would get a divider too.
        if (&line != lines) list.append(divider().opacity(0.35f));
        list.append(
            row(icon(line.icon), label(line.caption).grow(), number(line.name, std::to_string(line.value)).bold())
                .padding(8, 12));
    }
    return panel(header(heading(Texts::text_CS_Title()).named("text_CS_Title"), std::move(close)), list);
}

}  // namespace velmora
