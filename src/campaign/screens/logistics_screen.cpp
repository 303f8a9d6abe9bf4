/*
 * Shows the expected income of each region, the army's expenses and the balance in a ledger of
 * three columns. onCreate builds the lines and keeps their labels in the ResourceLabels members,
 * and ShowLogisticStats later fills those same labels. The regions' figures come from the regions'
 * record and the totals from the treasury, so the treasury must have worked out its balance first.
 */
#include "campaign/screens/logistics_screen.h"

#include <array>

#include "campaign/world/army_resources.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "texts/tables/text_manager.h"

namespace velmora {
namespace {

using Texts = TextManager;

// Shared by the heads' icons and the lines' figures, which keeps each icon over its column.
constexpr float kFigureWidth = 170;

/// The names of a line's figures, by resource.
using FigureNames = std::array<const char*, 3>;

/// A section's name over the ledger's three columns.
Box& ledgerHead(const Localized& name) {
    Box& head = row(heading(name).fontSize(theme::kBodySize).textAlign(Align::Start).grow());
    // Gold, supplies, equipment is also the order of every line's names and of the loop that
    // colours the balance, so they must change together.
    for (const Icon* resource : {&Icon::Gold, &Icon::Supplies, &Icon::Equipment})
        head.append(stack(icon(*resource).at(anchor::kRight)).width(kFigureWidth));
    return head;
}

/// A line of the ledger. A suffix tells apart the lines that share names.
Box& ledgerLine(Label& caption, ResourceLabels& figures, const FigureNames& names, const std::string& suffix = "") {
    Box& line = row(caption.singleLine().grow());
    for (std::size_t i = 0; i < figures.labels.size(); ++i) {
        // The suffix keeps the regions' labels apart: region code 3 gives "Lo_Inc_Gold_Region:3".
        Label& figure = label().named(names[i] + suffix);
        figures.labels[i] = figure.textAlign(Align::End).singleLine().width(kFigureWidth);
        line.append(figure);
    }
    return line;
}

}  // namespace

void LogisticsScreen::onCreate() {
    Box& income = well(ledgerHead(Texts::text_LO_mIncome));
    for (Region region : Lo_Inc_Region.codes())
        income.append(ledgerLine(label(Texts::text_LO_Region[region]), Lo_Inc_Region[region],
                                 {"Lo_Inc_Gold_Region", "Lo_Inc_Supplies_Region", "Lo_Inc_Equipment_Region"},
                                 ":" + std::to_string(toInt(region))));
    income.append(divider(), ledgerLine(label(Texts::text_LO_TotalIncome).bold(), Lo_Inc_Total,
                                        {"Lo_Inc_Gold_Total", "Lo_Inc_Supplies_Total", "Lo_Inc_Equipment_Total"}));

    Label& balance = heading(Texts::text_LO_Balance).textAlign(Align::Start);
    BIND(UI_Logistics, buildFrame(heading(Texts::text_LO_Title), ON(ClickOn_ReturnFromLogistics)))
        .append(scroll(income,
                       well(ledgerHead(Texts::text_LO_mExpenses),
                            ledgerLine(label(Texts::text_LO_Army), Lo_Exp_Army,
                                       {"Lo_Exp_Gold_Army", "Lo_Exp_Supplies_Army", "Lo_Exp_Equipment_Army"})),
                       well(ledgerLine(balance, Lo_Bal, {"Lo_Bal_Gold", "Lo_Bal_Supplies", "Lo_Bal_Equipment"}))));
    // Must come after the lines are built, because ledgerLine is what fills these label arrays.
    for (Label* figure : Lo_Inc_Total.labels) figure->bold();
    for (Label* figure : Lo_Bal.labels) figure->bold().fontSize(theme::kHeadingSize);
}

void LogisticsScreen::ClickOn_Logistics() {
    // The same button opens and closes the screen.
    if (isOpen()) return ClickOn_ReturnFromLogistics();
    open();
    treasury().CalculateResourcesBalance();
}

void LogisticsScreen::ShowLogisticStats() {
    const auto& regions = record<RegionsManager>();
    for (Region region : Lo_Inc_Region.codes()) Lo_Inc_Region[region].show(regions.incomeOf(region));

    const ArmyResources& books = treasury();
    const Resources income{books.goldIncome, books.suppliesIncome, books.equipmentIncome};
    const Resources expenses{books.goldExpense, books.suppliesExpense, books.equipExpense};
    const Resources balance = income - expenses;
    Lo_Inc_Total.show(income);
    Lo_Exp_Army.show(expenses);
    Lo_Bal.show(balance);
    std::size_t column = 0;
    // Colours each resource by itself, so one may run short while the others do not. Income of 300
    // against expenses of 320 gives -20 and the bad colour, while exactly 0 counts as good.
    for (int amount : {balance.gold, balance.supplies, balance.equipment})
        Lo_Bal.labels[column++]->color = amount < 0 ? theme::kBad : theme::kGood;
}

}  // namespace velmora
