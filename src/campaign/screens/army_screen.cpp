/*
 * Builds one framed panel with three pages, the roster, the march order and the officers, and
 * keeps one of them active through showPage. On the roster page the overview, a unit's details and
 * the disband warning share one place above the unit cards. Selecting a card leads to the details,
 * from there to equipment or the warning, and ClickOn_ViewArmyInfo leads back and drops the
 * selection. The figures are worked out from the roster and the treasury by showArmy, both on
 * opening and, through armyChanged, after a unit has changed.
 */
#include "campaign/screens/army_screen.h"

#include "campaign/screens/army_look.h"
#include "campaign/screens/army_prices.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/march_formation.h"
#include "campaign/screens/officers_screen.h"
#include "campaign/screens/reinforcements.h"
#include "campaign/screens/roster.h"
#include "campaign/screens/unit_details.h"
#include "campaign/screens/unit_ui_campaign.h"
#include "campaign/world/army_resources.h"
#include "platform/random.h"
#include "shell/state/campaign_statistics.h"
#include "shell/units/unit_pictures.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

using Texts = TextManager;

/// The overview, a unit's details and its equipment all take this much, so that the cards stay under the finger.
constexpr float kUpperHeight = 640;

}  // namespace

// The three parts are added first because the layout below dereferences their panels.
void ArmyScreen::onCreate() {
    details_ = object().add<UnitDetails>(ui);
    march_ = object().add<MarchFormation>(ui);
    officers_ = object().add<OfficersScreen>(ui);

    Box& upper = stack(BIND(UI_AS_ArmyInfo, buildOverview()), *details_->UI_AS_UnitInfo,
                       BIND(AS_DisbandWarning, buildDisbandWarning()))
                     .minHeight(kUpperHeight);
    Scroll& cards = scroll(BIND(UI_DisplayArmy, grid(UnitUI_Campaign::kCardsAcross)).gap(8));
    // The frame's close action is also the way back from the two inner pages, see
    // ClickOn_ReturnFromAS.
    BIND(UI_ArmyStats, buildFrame(BIND(text_AS_Title, heading()), ON(ClickOn_ReturnFromAS)))
        .with(BIND(rosterPage, column(upper, cards)), *march_->UI_MarchFormation, *officers_->UI_Officers);
}

Box& ArmyScreen::buildOverview() {
    const auto total = [](const Localized& caption, const Icon& which, Label& value) -> Box& {
        // Takes only the address of the icon passed in and draws it in gold, so a colour of its
        // own is dropped.
        return row(icon(Icon{which.address, theme::kGold}, 80),
                   column(note(caption).singleLine(), value.fontSize(50)).gap(0).grow())
            .background(Sprite("widgets/well"))
            .gap(24)
            .padding(36, 4)
            .grow();
    };
    const auto banner = []() -> Image& { return image(factionBanner(Faction::Velmora)).size(90, 120); };
    const auto pair = [](Box& left, Box& right) -> Box& { return row(left, right).items(Align::Stretch).grow(); };
    Box& totals = column(
        pair(total(Texts::text_AS_TotalSoldiers, Icon::Soldiers, BIND(AS_ArmyInfo_TotalSoldiers, figureLabel())),
             total(Texts::text_AS_Capacity, Icon{"icons/barracks-tent"},
                   BIND(AS_ArmyInfo_CapacityNumber, figureLabel()))),
        pair(
            total(Texts::text_AS_TotalLosses, Icon{"icons/death-skull"}, BIND(AS_ArmyInfo_TotalLossesX, figureLabel())),
            total(Texts::text_AS_EnemiesKilled, Icon{"icons/crossed-swords"},
                  BIND(AS_ArmyInfo_EnemiesKilledX, figureLabel()))));
    Box& commander = row(banner(), heading(Texts::text_AS_ArmyName).singleLine().grow(), banner());
    Button& rearm = primaryButton(Texts::text_AS_HealArmy, ON(ClickOn_HealArmy))
                        .with(stat(Icon::Equipment, BIND(AS_HealArmyNumber, figureLabel())).margin(16, 0));
    return column(commander.padding(20, 0), totals.gap(12).grow(), BIND(AS_Button_HealArmy, rearm),
                  grid(2,
                       button(Icon{campaign_icon::kMarch.address, theme::kGold}, Texts::text_AS_marchFormation,
                              ON(ClickOn_OpenMarchingFormationScreen)),
                       button(Icon{"icons/laurel-crown", theme::kGold}, Texts::text_AS_officers,
                              ON(ClickOn_OpenOfficersScreen))))
        .gap(12);
}

Box& ArmyScreen::buildDisbandWarning() {
    return column(frieze(Frieze::Desertion), spacer(), BIND(disbandedName, heading()),
                  label(Texts::text_AS_DisbandWarning).centered(), spacer(),
                  grid(2, button(kCancelCaption, ON(ClickOn_RejectDisband)),
                       primaryButton(Texts::text_AS_Disband, ON(ClickOn_AcceptDisband))));
}

// Works as a toggle. While the screen is open it does what the close button does, so from the
// officers it goes back to the roster first. On opening, showDisbandWarning(false) puts away a
// warning that was still up when the screen was last hidden. It also switches the details panel
// on, which is why ClickOn_ViewArmyInfo has to come after it.
void ArmyScreen::ClickOn_ArmyStats() {
    if (isOpen()) return ClickOn_ReturnFromAS();
    open();
    showRoster();
    showDisbandWarning(false);
    ClickOn_ViewArmyInfo();
    // The roster is put in order before showArmy lays out its cards.
    ui.roster->OrderUnitsReferences();
    showArmy();
    // Plays for a draw of 0 or 1 only, so not each opening is heard with it.
    if (cosmeticRng().range(0, 5) < 2) play("armyStatsSound");
}

// One step back at a time: an inner page returns to the roster, and the roster closes the screen.
// Closing also drops the selection, so the next opening starts from the overview.
void ArmyScreen::ClickOn_ReturnFromAS() {
    if (!rosterPage->activeSelf()) {
        play("SelectSmallUI");
        return officers_->UI_Officers->activeSelf() ? ExitOfficersScreen() : ExitMarchingFormationScreen();
    }
    close();
    ClickOn_ViewArmyInfo();
    if (ui.reinforcements->isShowing()) ui.reinforcements->ShowRFTscreen();
}

// Compares addresses, so `page` has to be one of the three listed; with another node all three
// would be hidden.
void ArmyScreen::showPage(const Node& page, const Localized& name) {
    for (Box* each : {rosterPage.get(), march_->UI_MarchFormation.get(), officers_->UI_Officers.get()})
        each->setActive(each == &page);
    text_AS_Title->setText(name);
}

void ArmyScreen::showRoster() {
    showPage(*rosterPage, Texts::string_AS_Title);
}

void ArmyScreen::ClickOn_OpenMarchingFormationScreen() {
    play("SelectSmallUI2");
    march_->showOrder();
    showPage(*march_->UI_MarchFormation, Texts::text_AS_marchFormation);
}

void ArmyScreen::ClickOn_OpenOfficersScreen() {
    play("SelectSmallUI2");
    officers_->showPosts();
    showPage(*officers_->UI_Officers, Texts::text_AS_officers);
}

// selectedUnitRef has to be set before this call, as it is what the details are given to show.
void ArmyScreen::ClickOnUnitUI_Camp2() {
    play("SelectSmallUI2");
    UI_AS_ArmyInfo->setActive(false);
    details_->show(selectedUnitRef);
}

void ArmyScreen::ClickOn_ViewArmyInfo() {
    details_->hide();
    UI_AS_ArmyInfo->setActive(true);
    // The card may be null while a unit is still selected, because UpdateArmyInformation clears
    // the card and not the unit.
    if (selectedUnitUI) selectedUnitUI->UnselectUnitUI();
    selectedUnitUI = nullptr;
    selectedUnitRef = nullptr;
}

// Takes one step per tap: the first closes the equipment and keeps the details, the next returns
// to the overview. Both return true. The test is activeInHierarchy because dismiss hides just the
// frame, which leaves the details panel's own flag on.
bool ArmyScreen::leaveUnitDetails() {
    if (!details_->UI_AS_UnitInfo->activeInHierarchy()) return false;
    if (!details_->leaveEquipment()) ClickOn_ViewArmyInfo();
    return true;
}

void ArmyScreen::armyChanged() {
    showArmy();
    treasury().CalculateResourcesBalance();
}

void ArmyScreen::showArmy() {
    CalcuteArmyHealCost();
    CalculateTotalSoldiers();
    UpdateArmyInformation();
    ShowArmyCapacity();
}

// The sum is kept unrounded in totalHealingCost, and ClickOn_HealArmy rounds it in the same way,
// so the price shown is the price paid. Halves go to the even number: 12.5 shows as 12 and 13.5 as
// 14.
void ArmyScreen::CalcuteArmyHealCost() {
    totalHealingCost = 0;
    for (const UnitPtr& unit : ui.roster->units()) totalHealingCost += rearmPrice(*unit);
    AS_HealArmyNumber->setText(std::to_string(roundHalfEven(totalHealingCost)));
    AS_Button_HealArmy->setActive(totalHealingCost != 0);
    // The stock must exceed the unrounded cost; an equal stock is not enough. As the stock is
    // compared as a whole number, rounding up cannot overdraw it: 13.5 against 14 passes, costs 14
    // and leaves 0.
    AS_Button_HealArmy->interactable = totalHealingCost < float(treasury().equipment);
}

void ArmyScreen::CalculateTotalSoldiers() {
    int totalSoldiers = 0;
    // Rounds each unit before adding, so the total can differ from a rounded sum: two units of
    // 10.5 count as 10 + 10 = 20, not 21.
    for (const UnitPtr& unit : ui.roster->units()) totalSoldiers += roundHalfEven(unit->soldiers);
    AS_ArmyInfo_TotalSoldiers->setText(std::to_string(totalSoldiers));
}

void ArmyScreen::UpdateArmyInformation() {
    selectedUnitUI = nullptr;
    UnitUI_Campaign::showArmyOn(ui, *UI_DisplayArmy, UnitCardScreen::Roster);
    // Fills the last row with empty wells. If four cards went across, six units would get two
    // wells; a full row, or an empty roster, gets none.
    for (auto filled = ui.roster->units().size(); filled % UnitUI_Campaign::kCardsAcross != 0; ++filled)
        UI_DisplayArmy->append(well().opacity(0.6f));
}

void ArmyScreen::ShowArmyCapacity() {
    const auto& statistics = record<CampaignStatistics>();
    treasury().CheckArmyCapacity();
    AS_ArmyInfo_CapacityNumber->setText(capacityText(treasury().armyCurrentCapacity));
    AS_ArmyInfo_TotalLossesX->setText(std::to_string(statistics.playerTroopsLost));
    AS_ArmyInfo_EnemiesKilledX->setText(std::to_string(statistics.enemiesKilled));
}

// Charges the total from the last showArmy, so changes to the roster have to pass through
// armyChanged to keep it current. The closing armyChanged works the cost out again and hides the
// button once it is zero.
void ArmyScreen::ClickOn_HealArmy() {
    play("EquipmentSound");
    treasury().SubstractResources(0, 0, roundHalfEven(totalHealingCost));
    for (const UnitPtr& unit : ui.roster->units()) rearmWithArmy(*unit);
    armyChanged();
}

// Hiding the warning activates the details panel, which suits a refusal; callers that want the
// overview call ClickOn_ViewArmyInfo afterwards. The cards are hidden while the question stands,
// so that no other unit can be picked there before the answer.
void ArmyScreen::showDisbandWarning(bool shown) {
    AS_DisbandWarning->setActive(shown);
    details_->UI_AS_UnitInfo->setActive(!shown);
    UI_DisplayArmy->setActive(!shown);
}

void ArmyScreen::ClickOn_Disband() {
    play("SelectSmallUI");
    disbandedName->setText(selectedUnitRef->unitUniqueName);
    showDisbandWarning(true);
}

void ArmyScreen::ClickOn_RejectDisband() {
    play("SelectSmallUI");
    showDisbandWarning(false);
}

// The order matters: the soldiers are counted and the unit erased while selectedUnitRef still
// points to it, then ClickOn_ViewArmyInfo clears it. armyChanged comes last, so the totals, the
// price and the upkeep leave the unit out.
void ArmyScreen::DestroyDisbandedUnit() {
    play("UI_disbandUnit");
    record<CampaignStatistics>().troopsDisbanded += roundHalfEven(selectedUnitRef->soldiers);
    std::erase(ui.roster->units(), selectedUnitRef);
    showDisbandWarning(false);
    ClickOn_ViewArmyInfo();
    armyChanged();
}

}  // namespace velmora
