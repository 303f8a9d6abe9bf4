/*
 * Lets the player raise levies for equipment or hire mercenaries for gold, through two pages of
 * the same kind. Cards report each pick or return, which changes the running total and the details
 * shown. A selected card in an army grid is a pick not yet paid for: hiring turns the picks into
 * roster units, while leaving drops the levies and puts the mercenaries back on offer. The totals
 * here, the treasury's temporary capacity and the selected cards describe the same picks, so they
 * have to be cleared together.
 */
#include "campaign/screens/recruitment_screen.h"

#include <utility>

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/roster.h"
#include "campaign/screens/unit_ui_campaign.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "shell/state/campaign_statistics.h"
#include "shell/state/skill_modifier.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

using Texts = TextManager;

// RecruitmentList stores a reference to its terms, so these must outlive the screen, as constants
// at namespace scope do.
constexpr RecruitmentTerms kLevyTerms{.prefix = "RL_",
                                      .detailsName = "localTroopInfo",
                                      .warningName = "UI_NotEnoughEquipment",
                                      .offers = Texts::text_RL_Available,
                                      .yourArmy = Texts::text_RL_YourArmy,
                                      .capacity = Texts::text_RL_Capacity,
                                      .hire = Texts::text_RL_Assemble,
                                      .tooPoor = Texts::text_RL_NotEnoughEquip,
                                      .price = Texts::text_RL_AssembleCost,
                                      .soldiers = Texts::text_RL_Soldiers,
                                      .attack = Texts::text_RL_Attack,
                                      .defence = Texts::text_RL_Defense,
                                      .monthlyCost = Texts::text_RL_MonthlyCost,
                                      .currency = Icon::Equipment,
                                      .cost = &UnitTemplate::equipment_hireLocal};
constexpr RecruitmentTerms kMercenaryTerms{.prefix = "RM_",
                                           .detailsName = "MercInfo",
                                           .warningName = "UI_NotEnoughGold",
                                           .offers = Texts::text_RM_Available,
                                           .yourArmy = Texts::text_RM_YourArmy,
                                           .capacity = Texts::text_RM_Capacity,
                                           .hire = Texts::text_RM_Hire,
                                           .tooPoor = Texts::text_RM_NotEnoughGold,
                                           .price = Texts::text_RM_HirePrice,
                                           .soldiers = Texts::text_RM_Soldiers,
                                           .attack = Texts::text_RM_Attack,
                                           .defence = Texts::text_RM_Defense,
                                           .monthlyCost = Texts::text_RM_MonthlyCost,
                                           .currency = Icon::Gold,
                                           .cost = &UnitTemplate::gold_hireMerc};

constexpr Localized kNoMercenaries{"Nobody here is for hire.", "Aquí no hay nadie a quien contratar.",
                                   "Personne n’est à engager ici.", "Não há ninguém para contratar aqui.",
                                   "Qui non c’è nessuno da assoldare."};

constexpr UnitType kLevyTypes[]{UnitType::LI, UnitType::HI, UnitType::LC, UnitType::HC, UnitType::S};
// Starting experience for recruits once the training skill's modifier is 1; without it they start
// at 0.
constexpr int kTrainedRecruitExp = 2000;
constexpr float kWarningSeconds = 1.5f;
// The two Greek towns on the road.
constexpr int kIberianColony = 11;
constexpr int kGaulishColony = 16;

// The region decides, except for one town each in Iberia and Gaul: settlement 16 in Gaul gives
// Massalia, any other there gives Gallia.
Faction mercenaryPeople(const SettlementData& place) {
    switch (place.iconRegionNumber) {
        case Region::Iberia: return place.iconNumber == kIberianColony ? Faction::Massalia : Faction::Iberia;
        case Region::Gaul: return place.iconNumber == kGaulishColony ? Faction::Massalia : Faction::Gallia;
        case Region::CisalpineGaul: return Faction::Gallia;
        case Region::Italy: return Faction::Rome;
        default: return Faction::Velmora;
    }
}

// Half the usual number of cards across, because two grids stand side by side on a page.
Box& cardGrid() {
    return grid(UnitUI_Campaign::kCardsAcross / 2).gap(6);
}

// An army grid shows the enlisted units beside the new picks, and the selection tells them apart.
// The result is a separate list, so callers may move or discard the cards while going through it.
std::vector<UnitUI_Campaign*> picksOn(const Node& grid) {
    std::vector<UnitUI_Campaign*> cards = UnitUI_Campaign::cardsOf(grid);
    std::erase_if(cards, [](const UnitUI_Campaign* card) { return !card->isSelected; });
    return cards;
}

}  // namespace

RecruitmentScreen::RecruitmentScreen(CampaignUI& owner)
    : BarScreen(owner), levies_(kLevyTerms), mercenaries_(kMercenaryTerms) {}

void RecruitmentScreen::onCreate() {
    Box& levies = levies_.build(BIND(Grid_Available_Local, cardGrid()), BIND(Grid_YourArmy_Local, cardGrid()),
                                ON(ClickOn_ReturnFromLocalRecruit), ON(ClickOn_HireLocal));
    Box& offers = column(BIND(Grid_AvailableMercs, cardGrid()),
                         BIND(noMercenaries, label(kNoMercenaries)).tint(theme::kMuted).centered());
    Box& mercenaries = mercenaries_.build(offers, BIND(Grid_YourArmy_Mercs, cardGrid()),
                                          ON(ClickOn_ReturnFromMercRecruit), ON(ClickOn_HireMercs));
    BIND(UI_Recruitment, buildFrame(heading(Texts::text_RE_Title), ON(ClickOn_ReturnFromRecruitment)))
        .with(BIND(ChooseRecruit_Buttons, buildChoice()), levies.named("UI_LocalRecruitment"),
              mercenaries.named("UI_MercRecruitment"));
}

Box& RecruitmentScreen::buildChoice() {
    const auto way = [](Action action, Frieze picture, const Icon& currency, const Localized& name) -> Button& {
        return card(std::move(action))
            .padding(20)
            .gap(14)
            .with(frieze(picture), row(icon(currency, 60), heading(name).fontSize(38)).justify(Align::Center));
    };
    return column(BIND(Button_LocalRecruitment,
                       way(ON(ClickOn_LocalRecruitment), Frieze::Drill, Icon::Equipment, Texts::text_RE_ChooseLocal)),
                  way(ON(ClickOn_MercRecruitment), Frieze::March, Icon::Gold, Texts::text_RE_ChooseMerc));
}

// Works as a toggle: pressed while the screen is open, it closes it.
void RecruitmentScreen::ClickOn_Recruitment() {
    if (isOpen()) return ClickOn_ReturnFromRecruitment();
    open();
    // Set at each opening, since the current settlement may have changed. Levies can be raised
    // only where the player is the owner.
    Button_LocalRecruitment->setActive(currentSettlement().owner == SettlementOwner::Player);
}

void RecruitmentScreen::ClickOn_ReturnFromRecruitment() {
    // Picks are undone before the screen closes, so none stay selected or counted for the next
    // visit.
    leaveLists();
    close();
}

// The same clean-up for when the screen is dismissed from outside rather than by its own button.
void RecruitmentScreen::dismiss() {
    leaveLists();
    BarScreen::dismiss();
}

void RecruitmentScreen::ClickOn_LocalRecruitment() {
    // Made anew each time, since a skill may have raised the recruits' level.
    Grid_Available_Local->destroyChildren();
    for (UnitType type : kLevyTypes) addOffer(levies_, *Grid_Available_Local, UnitCardScreen::LevyOffer, type);
    openList(levies_);
}

void RecruitmentScreen::ClickOn_MercRecruitment() {
    // The count is taken by reference and used up as cards are made. A settlement with 3 gets
    // three cards and is left with 0, so opening the list again adds no duplicates.
    const auto offer = [this](UnitType type, int& supply) {
        for (; supply > 0; --supply) addOffer(mercenaries_, *Grid_AvailableMercs, UnitCardScreen::MercenaryOffer, type);
    };
    // Reaches just the cards left from earlier openings, because the new ones are added below.
    for (UnitUI_Campaign* waiting : UnitUI_Campaign::cardsOf(*Grid_AvailableMercs)) waiting->CheckShowingSprite();
    CampaignIconsInteractions& here = currentSettlement();
    offer(UnitType::LI, here.availableMerc_LI);
    offer(UnitType::LC, here.availableMerc_LC);
    offer(UnitType::S, here.availableMerc_S);
    // Checked after the new offers are in, so the message shows only when neither old nor new ones
    // exist.
    noMercenaries->setActive(Grid_AvailableMercs->children().empty());
    openList(mercenaries_);
}

// The price tag becomes a child of the card and so goes wherever the card goes.
void RecruitmentScreen::addOffer(const RecruitmentList& list, Node& grid, UnitCardScreen screen, UnitType type) {
    list.priceTag(type).setParent(&UnitUI_Campaign::forOffer(ui, grid, screen, type).object());
}

void RecruitmentScreen::openList(RecruitmentList& list) {
    play("SelectSmallUI2");
    ChooseRecruit_Buttons->setActive(false);
    list.page->setActive(true);
    // Must follow the activation of the page, since showArmy() chooses its grid by which page is
    // active.
    showArmy();
}

void RecruitmentScreen::showArmy() {
    if (levies_.page->activeSelf())
        UnitUI_Campaign::showArmyOn(ui, *Grid_YourArmy_Local, UnitCardScreen::LevyArmy);
    else
        UnitUI_Campaign::showArmyOn(ui, *Grid_YourArmy_Mercs, UnitCardScreen::MercenaryArmy);
    selectedUnitUI = nullptr;
    // Drops the room held for picks before the capacity is checked and shown. After hiring, those
    // units are in the roster and would otherwise count twice.
    treasury().armyTemporalCapacity = 0;
    treasury().CheckArmyCapacity();
    UpdateArmyCapacitfy();
}

void RecruitmentScreen::leaveLists() {
    // Levy offers are remade whenever their list opens, so these cards can go.
    for (UnitUI_Campaign* pick : picksOn(*Grid_YourArmy_Local)) pick->discard();
    // Mercenaries must be moved back, not discarded: they have already been taken off the
    // settlement's count, and the card is all that is left of them.
    for (UnitUI_Campaign* pick : picksOn(*Grid_YourArmy_Mercs)) {
        pick->UnselectUnitUI();
        pick->moveTo(*Grid_AvailableMercs, UnitCardScreen::MercenaryOffer);
    }
    UnitUI_Campaign::closeRanks(*Grid_AvailableMercs);
    for (RecruitmentList* list : {&levies_, &mercenaries_}) {
        list->reset();
        list->page->setActive(false);
    }
    // list->reset() clears just the shown totals, so the sums are zeroed here. Doing it after the
    // cards are handed back also wipes out anything they report on the way.
    totalCostEquipment = totalCostGold = 0;
    treasury().armyTemporalCapacity = 0;
    ChooseRecruit_Buttons->setActive(true);
}

void RecruitmentScreen::UpdateTotalPrice(float g) {
    totalCostGold += roundHalfEven(g);
    mercenaries_.showTotal(totalCostGold);
}

void RecruitmentScreen::UpdateTotalEquipPrice(float g) {
    totalCostEquipment += roundHalfEven(g);
    levies_.showTotal(totalCostEquipment);
}

// The card must have set selectedUnitUI before it calls this; showArmy() clears it.
void RecruitmentScreen::ShowMercInfo() {
    mercenaries_.showDetails(*selectedUnitUI->unitTemplate);
}

void RecruitmentScreen::ShowLocalInfo() {
    levies_.showDetails(*selectedUnitUI->unitTemplate);
}

// Adds the room taken by unpaid picks to that of the army, and updates both pages whichever is
// open.
void RecruitmentScreen::UpdateArmyCapacitfy() {
    for (RecruitmentList* list : {&levies_, &mercenaries_})
        list->showCapacity(treasury().armyCurrentCapacity + treasury().armyTemporalCapacity);
}

// Picks in the army grid count too until they are paid for: two light infantry on offer and one
// picked make 3. Enlisted units are left out because their cards are not selected.
int RecruitmentScreen::unhiredOffers(UnitType type) const {
    int count = 0;
    for (const auto& cards : {UnitUI_Campaign::cardsOf(*Grid_AvailableMercs), picksOn(*Grid_YourArmy_Mercs)})
        for (const UnitUI_Campaign* card : cards) count += card->unitTemplate->unitType == type;
    return count;
}

void RecruitmentScreen::ClickOn_HireLocal() {
    if (totalCostEquipment == 0) return;
    // Having exactly the price is enough. When short, the picks stay in place so that some can be
    // given back.
    if (treasury().equipment < totalCostEquipment) return warn(levies_, &RecruitmentScreen::ResetNotEnoughEquipment);
    play("EquipmentSound");
    // Paying also zeroes the sum, which enlistPicks() does not do; otherwise the next hire would
    // charge for these picks again.
    treasury().SubstractResources(0, 0, std::exchange(totalCostEquipment, 0));
    record<CampaignStatistics>().localRecruited += enlistPicks(levies_, *Grid_YourArmy_Local, Faction::Velmora);
}

void RecruitmentScreen::ClickOn_HireMercs() {
    if (totalCostGold == 0) return;
    if (treasury().gold < totalCostGold) return warn(mercenaries_, &RecruitmentScreen::ResetNotEnoughGold);
    play("GoldSound");
    treasury().SubstractResources(std::exchange(totalCostGold, 0), 0, 0);
    // The people are those of the settlement where the hiring takes place.
    record<CampaignStatistics>().mercenaryHired +=
        enlistPicks(mercenaries_, *Grid_YourArmy_Mercs, mercenaryPeople(currentSettlement()));
}

void RecruitmentScreen::warn(RecruitmentList& list, void (RecruitmentScreen::*reset)()) {
    list.warning->setActive(true);
    // Without this, a second press one second after the first would have its warning hidden half a
    // second later by the earlier call. Separate reset methods keep the two pages' timers apart.
    cancelCall(reset);
    callAfter(kWarningSeconds, reset);
}

void RecruitmentScreen::ResetNotEnoughEquipment() {
    levies_.warning->setActive(false);
}

void RecruitmentScreen::ResetNotEnoughGold() {
    mercenaries_.warning->setActive(false);
}

int RecruitmentScreen::enlistPicks(RecruitmentList& list, const Node& grid, Faction people) {
    const bool areTrained = modifierOf(ArmySkill::TroopsTraining) == 1;
    // Gathered before anything changes the grid. Once showArmy() has run, only their number is
    // used.
    const std::vector<UnitUI_Campaign*> picks = picksOn(grid);
    for (const UnitUI_Campaign* pick : picks) {
        // Units join under the name of the current settlement.
        const UnitPtr unit = ui.roster->enlist(pick->unitTemplate->unitType, currentSettlement().iconName,
                                               areTrained ? kTrainedRecruitExp : 0);
        unit->unitFaction = people;
        unit->DefaultUnitEquipment(people);
    }
    list.reset();
    // Shows the new units as part of the army, with no picks left and the capacity brought up to
    // date.
    showArmy();
    ui.roster->OrderUnitsReferences();
    treasury().CalculateResourcesBalance();
    return int(picks.size());
}

}  // namespace velmora
