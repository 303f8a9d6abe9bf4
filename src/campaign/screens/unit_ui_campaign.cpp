/*
 * Draws a unit card and lets whatScreen, the kind of grid it stands on, decide what a tap does. In
 * the roster a tap moves the selection held by the army screen; on the recruitment grids it picks
 * an offer or gives a pick back; for flanking it marks the unit. A mercenary's own card travels
 * between grids, while a levy offer stays and each pick adds a new card. Picks and returns change
 * the total price and the treasury's count of picks together.
 */
#include "campaign/screens/unit_ui_campaign.h"

#include <algorithm>

#include "campaign/screens/army_screen.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/flanking_screen.h"
#include "campaign/screens/recruitment_screen.h"
#include "campaign/world/army_resources.h"
#include "platform/record.h"
#include "shell/state/skill_modifier.h"
#include "shell/state/units_sprites_references.h"
#include "shell/units/unit_pictures.h"

namespace velmora {

namespace {

constexpr float kCounterSize = 120;
constexpr float kSoldiersIconSize = 36;
constexpr float kSelectedAlpha = 0.35f;

/// A card shows the first loss at once, so its stages are not the battlefield's.
int stageOf(const UnitsReference& unit) {
    // The limits are head counts, not shares of the maximum: with a maximum of 1000, 1000 soldiers
    // give stage 0, 999 give 1, 750 give 2 and 500 give 3.
    if (unit.soldiers == unit.unitTemplate->maxHealth) return 0;
    if (unit.soldiers > 750) return 1;
    return unit.soldiers > 500 ? 2 : 3;
}

std::string cardName(UnitCardScreen screen) {
    return "ClickOnUnitUI_Camp:" + std::to_string(toInt(screen));
}

}  // namespace

UnitUI_Campaign::UnitUI_Campaign(CampaignUI& owner, UnitCardScreen screen, UnitType type, UnitPtr unit)
    : CampaignPart(owner), referenceUnit(std::move(unit)), unitTemplate(&templateOf(type)), whatScreen(screen) {}

UnitUI_Campaign& UnitUI_Campaign::make(CampaignUI& ui, Node& grid, UnitCardScreen screen, UnitType type, UnitPtr unit) {
    // The card is a behaviour added to the button made here, which is what lets button() cast
    // object() to a Button.
    Button& face = card({cardName(screen), {}});
    grid.append(face);
    return face.add<UnitUI_Campaign>(ui, screen, type, std::move(unit));
}

UnitUI_Campaign& UnitUI_Campaign::forUnit(CampaignUI& ui, Node& grid, UnitCardScreen screen, UnitPtr unit) {
    // The pointer is copied, not moved: arguments may be evaluated in any order, and a moved-from
    // pointer could be empty by the time unitType is read.
    return make(ui, grid, screen, unit->unitType, unit);
}

UnitUI_Campaign& UnitUI_Campaign::forOffer(CampaignUI& ui, Node& grid, UnitCardScreen screen, UnitType type) {
    return make(ui, grid, screen, type, nullptr);
}

void UnitUI_Campaign::showArmyOn(CampaignUI& ui, Node& grid, UnitCardScreen screen) {
    grid.destroyChildren();
    for (const UnitPtr& unit : ui.armyResourcesScript->playerArmy) forUnit(ui, grid, screen, unit);
}

std::vector<UnitUI_Campaign*> UnitUI_Campaign::cardsOf(const Node& grid) {
    std::vector<UnitUI_Campaign*> cards;
    // Children without a card, such as the rooms left by moveTo, are passed over, so a position in
    // the result can differ from the index in the grid.
    for (const Object* child : grid.children())
        if (auto* card = child->get<UnitUI_Campaign>()) cards.push_back(card);
    return cards;
}

void UnitUI_Campaign::onCreate() {
    defaultColor = record<UnitsSpritesReferences>().playerColor.withAlpha(1);
    selectedColor = defaultColor.withAlpha(kSelectedAlpha);
    button().onClick = [this] { ClickOnUnitUI_Camp(); };
    Box& counter = stack(BIND(imageBackground, image()), BIND(picture, image()),
                         BIND(image_exp, image()).size(46).at(anchor::kTopRight));
    Box& strength = row(icon(Icon::Soldiers, kSoldiersIconSize),
                        BIND(text_soldiers, note()).fontSize(theme::kBodySize).singleLine())
                        .gap(4)
                        .justify(Align::Center);
    button().padding(6, 8).gap(0).with(counter.size(kCounterSize).at(anchor::kCenter), strength);
    CheckShowingSprite();
}

void UnitUI_Campaign::CheckShowingSprite() {
    const auto& pictures = record<UnitsSpritesReferences>();
    const UnitType type = unitTemplate->unitType;
    // An offer has no unit behind it, so it is drawn at stage 0 with the template's maxHealth as
    // its soldiers.
    const int stage = referenceUnit ? stageOf(*referenceUnit) : 0;
    const int recruitsLevel = modifierOf(ArmySkill::TroopsTraining) == 1 ? 1 : 0;
    picture->sprite = pictures.unitsSprites[type][stage];
    imageBackground->sprite = pictures.background(type, stage);
    image_exp->sprite = levelInsignia(referenceUnit ? referenceUnit->lvl : recruitsLevel);
    text_soldiers->setText(
        std::to_string(roundHalfEven(referenceUnit ? referenceUnit->soldiers : unitTemplate->maxHealth)));
    text_soldiers->color = stage == 0 ? theme::kMuted : theme::kBad;
    showSelected(isSelected);
}

void UnitUI_Campaign::showSelected(bool selected) {
    isSelected = selected;
    button().selected = selected;
    imageBackground->color = selected ? selectedColor : defaultColor;
}

void UnitUI_Campaign::SelectUnitUI() {
    ui.army->selectedUnitRef = referenceUnit;
    ui.army->selectedUnitUI = this;
    showSelected(true);
}

void UnitUI_Campaign::moveTo(Node& grid, UnitCardScreen screen) {
    Node* from = button().parentNode();
    if (from && whatScreen == UnitCardScreen::MercenaryOffer && screen == UnitCardScreen::MercenaryArmy) {
        const auto& siblings = from->children();
        // With offers A, B, C and B picked, place is 1. The room goes in ahead of B, and once B
        // has left, the grid reads A, room, C. The room takes the card's laid-out height, so the
        // row does not shrink.
        const auto place = int(std::find(siblings.begin(), siblings.end(), &object()) - siblings.begin());
        room_ = stack().named("emptyOffer").minHeight(button().laidOutSize().y);
        room_->setParent(from);
        room_->setSiblingIndex(place);
    }
    whatScreen = screen;
    object().name = cardName(screen);
    object().setParent(&grid);
    if (room_ && room_->parent() == &grid) {
        const auto& siblings = grid.children();
        // The card has just joined at the end: A, room, C, B. The room's index is noted before the
        // room goes, and B then takes index 1, giving A, B, C. If closeRanks has removed the room,
        // this is skipped and the card stays at the end.
        const auto place = int(std::find(siblings.begin(), siblings.end(), room_.get()) - siblings.begin());
        room_->setParent(nullptr);
        room_->destroy();
        object().setSiblingIndex(place);
    }
}

void UnitUI_Campaign::closeRanks(Node& grid) {
    std::vector<Object*> rooms;
    // Collected first, because unlinking a room changes the list of children being walked.
    // Anything without a card counts as a room, so nothing else may be kept on such a grid.
    for (Object* child : grid.children())
        if (!child->get<UnitUI_Campaign>()) rooms.push_back(child);
    for (Object* room : rooms) {
        room->setParent(nullptr);
        room->destroy();
    }
}

void UnitUI_Campaign::discard() {
    object().setParent(nullptr);
    object().destroy();
}

void UnitUI_Campaign::ClickOnUnitUI_Camp() {
    switch (whatScreen) {
        case UnitCardScreen::Roster: return selectInRoster();
        case UnitCardScreen::MercenaryOffer: return pickMercenary();
        case UnitCardScreen::LevyOffer: return pickLevy();
        case UnitCardScreen::MercenaryArmy:
        case UnitCardScreen::LevyArmy: return giveBack();
        case UnitCardScreen::FlankPick: return toggleFlanking();
    }
}

void UnitUI_Campaign::selectInRoster() {
    if (ui.army->selectedUnitUI.get() == this) return;
    if (ui.army->selectedUnitUI) ui.army->selectedUnitUI->UnselectUnitUI();
    SelectUnitUI();
    ui.army->ClickOnUnitUI_Camp2();
}

bool UnitUI_Campaign::armyHasRoom() const {
    const int units = treasury().armyCurrentCapacity + treasury().armyTemporalCapacity;
    // Units in the army and open picks both count. With a limit of 10, 8 units and 1 pick leave
    // room for one more; 8 units and 2 picks leave none.
    return modifierOf(ArmySkill::ArmyCapacity) > float(units);
}

void UnitUI_Campaign::countPick(int change) {
    treasury().armyTemporalCapacity += change;
    ui.recruitment->UpdateArmyCapacitfy();
}

void UnitUI_Campaign::pickMercenary() {
    if (!armyHasRoom()) return;
    RecruitmentScreen& screen = *ui.recruitment;
    // This also changes whatScreen, so the next tap on the same card goes to giveBack.
    moveTo(*screen.Grid_YourArmy_Mercs, UnitCardScreen::MercenaryArmy);
    showSelected(true);
    screen.UpdateTotalPrice(unitTemplate->gold_hireMerc);
    screen.selectedUnitUI = this;
    screen.ShowMercInfo();
    countPick(1);
}

void UnitUI_Campaign::pickLevy() {
    if (!armyHasRoom()) return;
    RecruitmentScreen& screen = *ui.recruitment;
    // The offer itself stays where it is, so the same levy can be picked again while there is
    // room.
    forOffer(ui, *screen.Grid_YourArmy_Local, UnitCardScreen::LevyArmy, unitTemplate->unitType).showSelected(true);
    screen.UpdateTotalEquipPrice(unitTemplate->equipment_hireLocal);
    screen.selectedUnitUI = this;
    screen.ShowLocalInfo();
    countPick(1);
}

void UnitUI_Campaign::giveBack() {
    // An unselected card here is not an open pick, so a tap neither returns it nor lowers the
    // price.
    if (!isSelected) return;
    RecruitmentScreen& screen = *ui.recruitment;
    showSelected(false);
    if (whatScreen == UnitCardScreen::MercenaryArmy) {
        moveTo(*screen.Grid_AvailableMercs, UnitCardScreen::MercenaryOffer);
        screen.UpdateTotalPrice(-unitTemplate->gold_hireMerc);
    } else {
        discard();
        screen.UpdateTotalEquipPrice(-unitTemplate->equipment_hireLocal);
    }
    countPick(-1);
}

void UnitUI_Campaign::toggleFlanking() {
    // At the limit a marked unit can still be taken off; only marking another is refused.
    if (!isSelected && ui.flanking->flankSelectedCount >= FlankingScreen::kMostUnits) return;
    showSelected(!isSelected);
    // isSelected has already been flipped, so the flag and the count follow the new state. Cards
    // on this screen must have a unit.
    referenceUnit->isFlanking = isSelected;
    ui.flanking->FlankModifyTroopsCount(isSelected ? 1 : -1);
}

}  // namespace velmora
