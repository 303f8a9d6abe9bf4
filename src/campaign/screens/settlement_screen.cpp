/*
 * Shows one settlement, the current or the next, and runs the scouting of it. Opening the screen
 * stores the choice in selectedSettlement and in the scout record's whatSett, and all later steps
 * work from these two. Sending scouts starts the calendar and a delayed call, whose handler
 * settles the outcome and stores a report. Every change of state ends in showScouting, which works
 * out the buttons, the risk and the text afresh from the records.
 */
#include "campaign/screens/settlement_screen.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/flanking_screen.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/next_settlement_marker.h"
#include "campaign/screens/random_events.h"
#include "campaign/screens/scouting.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/enemy_army_markers.h"
#include "campaign/world/regions_manager.h"
#include "platform/random.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/state/scout_manager.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

constexpr float kScoutingSeconds = 2;
// A scouting of 2 seconds at this speed moves the calendar on by 3 days.
constexpr float kScoutingDaysPerSecond = 1.5f;
// Two failures at the same settlement add 70 to its attempt value, which scoutRiskAt takes into
// account.
constexpr int kRiskPerFailure = 35;

constexpr EnumArray<SettlementOwner, Localized> kOwnerNames{TextManager::factionName0, TextManager::factionName1,
                                                            TextManager::factionName2};

// Grows by default, and callers can set another share on the result, as the owner and compliance
// facts do.
Box& fact(const Localized& caption, Node& value) {
    return column(note(caption).singleLine(), value).gap(0).items(Align::Center).grow();
}

}  // namespace

void SettlementScreen::onCreate() {
    Box& facts =
        row(fact(TextManager::text_REG_Owner, BIND(Re_OwnerName, label()).singleLine()).grow(1.2f),
            fact(TextManager::text_REG_Compliance, stat(campaign_icon::kCompliance, BIND(Re_ComplianceNumber, label())))
                .grow(0.7f),
            fact(TextManager::text_REG_Supplies, row(stat(Icon::Gold, BIND(Re_GoldNumber, label())),
                                                     stat(Icon::Supplies, BIND(Re_SuppliesNumber, label())))));
    Button& scout =
        primaryButton(Icon{campaign_icon::kScout.address}, TextManager::text_Sc_sendScouts, ON(ClickOn_SendScouts));
    // Starts out hidden. showScouting decides when it takes the place of the scout button.
    Button& flank = primaryButton(Icon{"icons/encirclement"}, TextManager::text_Sc_prepEncirclement,
                                  ON(ui.flanking->ClickOn_PrepareFlanking));
    BIND(UI_Region, buildFrame(heading(TextManager::text_REG_Title), ON(ClickOn_ReturnFromRegion)))
        .with(scroll(buildPortrait(), facts, buildScouting()), BIND(button_sendScouts, scout),
              BIND(button_prepFlank, flank).hidden());
}

Box& SettlementScreen::buildPortrait() {
    Box& names = row(BIND(Re_Name, heading()).singleLine(), spacer(), BIND(Re_RegionName, label()).singleLine())
                     .padding(24, 8)
                     .background(theme::kScrim)
                     .at(anchor::kBottomBar);
    return stack(BIND(region_image, image()).fit(Image::Fit::Cover), names,
                 BIND(Image_Re_Banner1, image()).size(120, 160).margin(20, 0).at(anchor::kTopLeft),
                 BIND(Image_Re_Banner2, image()).size(120, 160).margin(20, 0).at(anchor::kTopRight))
        .height(420)
        .clipped();
}

Box& SettlementScreen::buildScouting() {
    return column(parchment(ink(TextManager::text_Sc_title).bold().centered(),
                            BIND(text_scoutReport, ink()).centered().minHeight(100))
                      .gap(4),
                  row(icon(campaign_icon::kScout), label(TextManager::text_Sc_risk),
                      BIND(text_scoutRiskX, label()).bold().tint(theme::kGold))
                      .justify(Align::Center));
}

void SettlementScreen::ClickOn_Region() {
    openOn(ScoutManager::kCurrent);
}

void SettlementScreen::ClickOn_NextSettlementScout() {
    openOn(ScoutManager::kNext);
}

// Works as a toggle: if the screen is already open it closes, even when the other settlement was
// asked for. Opening on the next settlement needs nextSettlement() to yield one, because its
// values are read straight away.
void SettlementScreen::openOn(int whatSett) {
    if (isOpen()) return ClickOn_ReturnFromRegion();
    show();
    showingCurrentSettlement = whatSett == ScoutManager::kCurrent;
    selectedSettlement = showingCurrentSettlement ? &currentSettlement() : nextSettlement();
    // This picks the entry of infoStatus, attempt, scoutRisk and scoutReport that belongs to the
    // shown settlement. It has to be set before showScouting reads them.
    record<ScoutManager>().whatSett = whatSett;

    const CampaignIconsInteractions& shown = *selectedSettlement;
    region_image->sprite = shown.iconSprite;
    Image_Re_Banner1->sprite = Image_Re_Banner2->sprite = shown.iconFlag->sprite;
    Re_Name->setText(shown.iconName);
    Re_RegionName->setText(TextManager::regionName[shown.iconRegionNumber]);
    Re_OwnerName->setText(kOwnerNames[shown.owner]);
    Re_ComplianceNumber->setText(std::to_string(record<RegionsManager>().compliance[shown.iconRegionNumber]));
    Re_GoldNumber->setText(std::to_string(shown.defaultLocalGold));
    Re_SuppliesNumber->setText(std::to_string(shown.defaultLocalSupplies));
    showScouting();
}

void SettlementScreen::ClickOn_ReturnFromRegion() {
    close();
    // Only the next settlement is opened from a marker on the map, whose button is turned on again
    // here.
    if (!showingCurrentSettlement) ui.nextMarker->TurnOnNextIconButton();
}

// The player's own settlements need no scouts and show a risk of 0. Elsewhere scouts can go out
// until a report succeeds, so a failure leaves the button usable.
void SettlementScreen::showScouting() {
    const auto& scouts = record<ScoutManager>();
    const CampaignIconsInteractions& shown = *selectedSettlement;
    const ScoutInfo known = scouts.infoStatus[scouts.whatSett];
    const bool isOurs = shown.owner == SettlementOwner::Player;
    // The pending call is the only sign that scouts are out; no flag is kept for it.
    const bool areOut = isCallPending(&SettlementScreen::SendScouts2);
    const bool canScout = !isOurs && (known == ScoutInfo::NotScouted || known == ScoutInfo::Failed);
    // An open battle is known to be coming: scouting is over and neither side lies in ambush. The
    // scout button then goes away, and the flanking button appears if the battle map allows it.
    const bool isPitchedBattle = !canScout && shown.hasLocalBattle && !shown.ambushPlayer && !shown.enemyIsAmbushed;

    button_sendScouts->setActive(!isPitchedBattle);
    button_sendScouts->interactable = canScout && !areOut;
    button_prepFlank->setActive(isPitchedBattle && CheckIfBattleMapAllowsFlanking(shown.iconNumber));
    text_scoutRiskX->setText(std::to_string(isOurs ? 0 : CalculateScoutRisk()) + "%");

    // The order matters: while scouts are out again after a failure, the old report is still
    // stored, and the text must say that they are on their way.
    if (isOurs)
        text_scoutReport->setText(TextManager::string_Sc_settlementClear);
    else if (areOut)
        text_scoutReport->setText(TextManager::string_Sc_scoutsOnWay);
    else if (known == ScoutInfo::NotScouted)
        text_scoutReport->setText(TextManager::string_Sc_noReport);
    else
        text_scoutReport->setText(scouts.scoutReport[scouts.whatSett]);
}

// Not a plain query: it also stores the risk. SendScouts2 rolls against that stored value, so the
// chance used is the one last shown.
int SettlementScreen::CalculateScoutRisk() {
    auto& scouts = record<ScoutManager>();
    return scouts.scoutRisk[scouts.whatSett] = scoutRiskAt(*selectedSettlement, scouts.attempt[scouts.whatSett]);
}

void SettlementScreen::ClickOn_SendScouts() {
    play("SelectReturnUI");
    treasury().StartTime(kScoutingDaysPerSecond);
    // The call is scheduled before showScouting, which then finds it pending, disables the button
    // and says that the scouts are on their way.
    callAfter(kScoutingSeconds, &SettlementScreen::SendScouts2);
    showScouting();
}

// Does nothing when no scouts are out, so any order can call it first.
void SettlementScreen::awaitScouts() {
    if (isCallPending(&SettlementScreen::SendScouts2)) SendScouts2();
}

void SettlementScreen::SendScouts2() {
    // When awaitScouts calls this early, the timer is still pending. Without the cancel, the
    // scouts would report twice and showScouting would still take them to be out.
    cancelCall(&SettlementScreen::SendScouts2);
    treasury().EndTime();
    auto& scouts = record<ScoutManager>();
    const int which = scouts.whatSett;
    const CampaignIconsInteractions& target = *selectedSettlement;

    // At a risk of 30, a roll of 30 fails and one of 31 succeeds. A failure returns early, with no
    // random event and no enemy marker, and makes the next attempt riskier.
    if (rng().range(0, 100) <= scouts.scoutRisk[which]) {
        scouts.infoStatus[which] = ScoutInfo::Failed;
        scouts.attempt[which] += kRiskPerFailure;
        return ShowScoutReport(target);
    }

    ui.randomEvents->CheckIfRandomEvent(EventSituation::Scouting);
    const bool found = holdsEnemy(target);
    // Stored before ShowScoutReport, which reads the outcome from here and not from an argument.
    scouts.infoStatus[which] = found ? ScoutInfo::EnemyFound : ScoutInfo::NoEnemy;
    if (found) ui.enemyMarkers->CampaignEnemyArmyAppear(target.iconNumber, which);
    ShowScoutReport(target);
    // Has to follow ShowScoutReport, whose showScouting may calculate the risk anew and would
    // overwrite both the stored zero and the label.
    scouts.scoutRisk[which] = 0;
    text_scoutRiskX->setText("0%");
}

// Keeps the text in the record, so reopening the screen shows the same report without another
// scouting. A clear settlement and a found enemy share one sound; only a failure has its own.
void SettlementScreen::ShowScoutReport(const CampaignIconsInteractions& targetSett) {
    auto& scouts = record<ScoutManager>();
    const ScoutInfo outcome = scouts.infoStatus[scouts.whatSett];
    play(outcome == ScoutInfo::Failed ? "scoutingFail" : "scouting");
    scouts.scoutReport[scouts.whatSett] = outcome == ScoutInfo::Failed    ? TextManager::string_Sc_scoutFailed.str()
                                          : outcome == ScoutInfo::NoEnemy ? TextManager::string_Sc_settlementClear.str()
                                                                          : enemyReport(targetSett);
    showScouting();
}

}  // namespace velmora
