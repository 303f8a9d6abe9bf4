/*
 * Shows one reached region at a time and lets the player set how much of its yields goes to the
 * army and who governs it. onCreate builds the controls once, and DisplayRegionsList fills them
 * from RegionsManager for the region on show. Moving the slider, turning the page and choosing a
 * governor all end in SetRegionalArmyUpkpeek, which stores the share, derives the monthly changes
 * from it and writes them to both the record and the labels. Showing a region therefore writes to
 * the record too, and displayedRegion must be right before that happens.
 */
#include "campaign/screens/regions_screen.h"

#include <fmt/format.h>

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/candidates.h"
#include "campaign/screens/governors.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "texts/tables/names.h"
#include "texts/tables/text_manager.h"

namespace velmora {
namespace {

using Texts = TextManager;

// The share sent to the army stays between these two bounds. They are the slider's range and also
// the clamp for a stored share.
constexpr float kLeastTribute = 0.5f;
constexpr float kFullTribute = 1;
/// The slider moves in fortieths, so that a finger can find the middle again.
constexpr float kSliderSteps = 40;

/// The monthly changes at full tribute. At the least tribute they are the opposite.
constexpr float kComplianceAtFullTribute = -20;
constexpr float kBanditsAtFullTribute = 10;
// A change of exactly this size already gets the large arrow: compliance at -10 shows the large
// one, at -9 the small one.
constexpr float kLargeComplianceChange = 10;
constexpr float kLargeBanditsChange = 5;

/// The arrows for a small and a large change.
constexpr const char* growthSprite[]{"campaign/growth_small", "campaign/growth_large"};

constexpr Localized kGovernor{"Governor", "Gobernador", "Gouverneur", "Governador", "Governatore"};

// Rounds to a whole percent. A negative number brings its own minus sign, so `plus` is meant for a
// figure that shows as zero or more.
std::string percent(float value, bool plus = false) {
    return fmt::format("{}{}%", plus ? "+" : "", roundHalfEven(value));
}

Color colourOf(bool good) {
    return good ? greenTextColor : redTextColor;
}

Label& figure(std::string name) {
    return label().named(std::move(name)).bold().singleLine();
}

template <class... Nodes>
Box& line(const Icon& which, const Localized& name, Nodes&... values) {
    return row(icon(which), label(name).singleLine().grow(), values...);
}

}  // namespace

// Direction and colour are separate arguments because they don't always agree: rising compliance
// is good, rising bandits are bad. The sprite points up, so a falling value turns it by 180
// degrees, and the size of the change alone picks the small or the large one.
void RegionsScreen::Trend::show(float change, bool rising, bool good, float largeChange) const {
    growth->setText(percent(change, rising));
    arrow->sprite = Sprite(growthSprite[std::abs(change) < largeChange ? 0 : 1]);
    arrow->setLocalRotation(rising ? 0 : 180);
    level->color = arrow->color = growth->color = colourOf(good);
}

void RegionsScreen::onCreate() {
    Box& pager = row(button(Icon::Back, ON(ClickOn_PreviousRegion)).size(theme::kControlSize, theme::kSmallestControl),
                     BIND(UI_LO_RL_regionName, heading()).singleLine().grow(),
                     button(Icon::Forward, ON(ClickOn_NextRegion)).size(theme::kControlSize, theme::kSmallestControl));
    BIND(UI_LO_regionsList, buildFrame(heading(Texts::text_RegionsListTitle), ON(ClickOn_ExitRegionsList)))
        .append(pager, scroll(buildState(), buildRegionalArmy()));
    buildGeneralsList();
}

// The two growth figures are made here with their trends but not placed in this panel. They stand
// below the slider, in the panel of buildRegionalArmy, next to the control that changes them.
Box& RegionsScreen::buildState() {
    compliance_ = {figure("UI_LO_RL_complianceX"), image().named("imageGroowth:0").size(40),
                   figure("UI_LO_RL_complianceGrowth")};
    bandits_ = {figure("UI_LO_RL_banditsX"), image().named("imageGroowth:1").size(40),
                figure("UI_LO_RL_banditsGrowth")};
    Box& income =
        income_.build({"UI_LO_RL_goldInc", "UI_LO_RL_suppliesInc", "UI_LO_RL_equipmentInc"}, theme::kBodySize);
    return well(line(campaign_icon::kRegions, Texts::text_RL_captured, BIND(UI_LO_RL_captureX, figure({}))),
                line(campaign_icon::kConvoy, Texts::text_RL_time, BIND(UI_LO_RL_timeX, figure({}))),
                line(campaign_icon::kCompliance, Texts::text_RL_compliance, *compliance_.arrow, *compliance_.level),
                line(kBanditsIcon, Texts::text_RL_bandits, *bandits_.arrow, *bandits_.level), divider(),
                row(label(Texts::text_RL_tribute), income.grow()))
        .gap(10);
}

Box& RegionsScreen::buildRegionalArmy() {
    Button& governor =
        card(ON(ClickOn_GeneralsListScreen)).flow(Flow::Row).items(Align::Center).padding(20, 10).gap(24);
    governor.append(BIND(portrait_, image()).size(104),
                    column(note(Texts::text_RL_general), BIND(UI_LO_RL_generalName, figure({}))).gap(0).grow(),
                    icon(Icon::Forward));

    // Rounds the finger's position to a step before it is stored: 0.76 is 30.4 fortieths, becomes
    // 30 and gives 0.75. Between a half and one there are thus twenty steps of 2.5 percent each.
    BIND(slider_upkeed,
         slider([this](float v) { SetRegionalArmyUpkpeek(std::round(v * kSliderSteps) / kSliderSteps); }))
        .range(kLeastTribute, kFullTribute);
    const auto effect = [](const Localized& name, Label& value) -> Box& {
        // A caption that wraps pushes up, so that the figures stay on one line.
        return column(note(name).centered(), value.centered().fontSize(theme::kHeadingSize)).gap(0).justify(Align::End);
    };
    return well(heading(Texts::text_RL_army).fontSize(theme::kBodySize), governor,
                column(
                    row(note(Texts::text_RL_unkeep).grow(), note(Texts::text_RL_tribute).textAlign(Align::End).grow()),
                    *slider_upkeed)
                    .gap(0),
                note(Texts::text_RL_armyTraits).tint(theme::kGold).centered(),
                grid(3, effect(Texts::text_RL_tribute2, BIND(UI_LO_RL_tributeGrowth, figure({}))),
                     effect(Texts::text_RL_compliance2, *compliance_.growth),
                     effect(Texts::text_RL_bandits2, *bandits_.growth)))
        .gap(10);
}

void RegionsScreen::buildGeneralsList() {
    Scroll& list = scroll();
    // There is one card for each candidate, built once. Opening the list later only shows or hides
    // these cards, so an index in button_general is always the candidate's own number.
    for (int candidate = 0; candidate < kOfficerCount; ++candidate) {
        button_general[candidate] = governorCard(candidate, ON(ClickOn_General, candidate));
        list.append(*button_general[candidate]);
    }
    ui.canvas->append(BIND(UI_GeneralsList, dialog(kGovernor, ON(ClickOn_ExitGeneralsListScreen), list)).hidden());
}

// The same button opens and closes the screen. It opens at the campaign's current region, not at
// the one last paged to.
void RegionsScreen::ClickOn_RegionsList() {
    if (isOpen()) return ClickOn_ExitRegionsList();
    open();
    DisplayRegionsList(record<RegionsManager>().currentRegion);
}

// The governors' dialog hangs on the canvas and not in this screen's frame, so it has to be hidden
// separately or it could outlast the screen.
void RegionsScreen::dismiss() {
    UI_GeneralsList->setActive(false);
    BarScreen::dismiss();
}

// Pages through the regions up to the current one and wraps at both ends. Adding `reached` keeps
// the left side of the remainder from going negative: with three regions reached, a step back from
// 0 gives (0 - 1 + 3) % 3 = 2.
void RegionsScreen::turnPage(int step) {
    play("SelectSmallUI2");
    const int reached = toInt(record<RegionsManager>().currentRegion) + 1;
    DisplayRegionsList(Region((toInt(displayedRegion) + step + reached) % reached));
}

void RegionsScreen::DisplayRegionsList(Region region) {
    const auto& regions = record<RegionsManager>();
    displayedRegion = region;
    // This call works on displayedRegion, so the assignment above must come first, or the share
    // would be stored for the region shown before. A stored share below a half is raised to a half
    // here.
    SetRegionalArmyUpkpeek(std::clamp(regions.totalUpkeep[region], kLeastTribute, kFullTribute));

    UI_LO_RL_regionName->setText(Texts::regionName[region]);
    UI_LO_RL_captureX->setText(percent(float(regions.captured[region])));
    UI_LO_RL_timeX->setText(monthsText(regions.distance[region]));
    compliance_.level->setText(percent(float(regions.compliance[region])));
    bandits_.level->setText(percent(float(regions.bandits[region])));

    const int governor = regions.assignedGeneral[region];
    UI_LO_RL_generalName->setText(regions.generalName[region]);
    // A region without a governor has no candidate number to look up, so it gets the vacant
    // picture instead.
    portrait_->sprite = governor == kNoOfficer ? Sprite("portraits/vacant") : candidatePortrait(governor);
}

// Takes a share already within the bounds, from the slider or from DisplayRegionsList, and brings
// the record, the income and all three monthly figures in line with it.
void RegionsScreen::SetRegionalArmyUpkpeek(float v) {
    auto& regions = record<RegionsManager>();
    const Region region = displayedRegion;
    slider_upkeed->setValue(v);
    // Stored before the income is asked for, so that whatever incomeOf derives from the upkeep
    // uses the new share.
    regions.AssignUpkeep(region, v);
    income_.show(regions.incomeOf(region));

    // Stretches the slider's range to 0 to 1: a share of 0.5 becomes 0, 0.75 becomes 0.5 and 1
    // stays 1.
    const float share = clamp01((v - kLeastTribute) / (kFullTribute - kLeastTribute));
    // Runs in a straight line from the opposite of the given value to the value itself, crossing
    // zero in the middle. For compliance, 0.75 gives 0.5 * -40 + 20 = 0, and full tribute gives
    // -20.
    const auto growthAt = [&](float atFullTribute) { return share * (2 * atFullTribute) - atFullTribute; };

    // The shortfall against full tribute, in percent: -50 at the least share, -25 at 0.75, 0 at
    // the full one. The tribute modifier is a fraction and is scaled by 100, while the compliance
    // and bandit modifiers below are added as points.
    const float tribute = share * 50 - 50 + regions.tributeMod[region] * 100;
    // A governor's bonus is a float that can miss the tribute's shortfall by a hair: judge what is shown.
    const bool fullTribute = roundHalfEven(tribute) >= 0;
    UI_LO_RL_tributeGrowth->setText(percent(tribute, fullTribute));
    UI_LO_RL_tributeGrowth->color = colourOf(fullTribute);

    const float compliance = growthAt(kComplianceAtFullTribute) + regions.complianceMod[region];
    regions.complianceGroth[region] = compliance;
    compliance_.show(compliance, compliance >= 0, compliance >= 0, kLargeComplianceChange);

    // Here zero counts as good but not as rising, so an unchanged level shows green without a plus
    // sign. Compliance treats zero as rising.
    const float bandits = growthAt(kBanditsAtFullTribute) + regions.banditMod[region];
    regions.banditGrowth[region] = bandits;
    bandits_.show(bandits, bandits > 0, bandits <= 0, kLargeBanditsChange);
}

void RegionsScreen::ClickOn_GeneralsListScreen() {
    play("SelectSmallUI2");
    // Who is free changes with each appointment, so the cards are sorted out anew at every
    // opening.
    for (int candidate = 0; candidate < kOfficerCount; ++candidate)
        button_general[candidate]->setActive(isCandidateFree(candidate));
    UI_GeneralsList->setActive(true);
}

void RegionsScreen::ClickOn_General(int candidate) {
    play("SelectSmallUI2");
    auto& regions = record<RegionsManager>();
    const GovernorTraits& traits = kGovernorTraits[candidate];
    // The traits go in as floats together with the name. The candidate's number is stored
    // separately on the next line, because the portrait is looked up by it.
    regions.AssignGeneral(displayedRegion, float(traits.tribute), float(traits.compliance), float(traits.bandits),
                          names::kCandidates[candidate]);
    regions.assignedGeneral[displayedRegion] = candidate;
    ClickOn_ExitGeneralsListScreen();
}

// Both a choice and a plain exit leave through here. Showing the region again brings in the new
// governor's name, portrait and modifiers.
void RegionsScreen::ClickOn_ExitGeneralsListScreen() {
    play("SelectSmallUI");
    DisplayRegionsList(displayedRegion);
    UI_GeneralsList->setActive(false);
}

}  // namespace velmora
