/*
 * Lets the player choose the side on which cavalry will flank and shows which riders are picked.
 * Opening the screen looks up the sides open at the shown settlement, moves the stored side off a
 * closed one where the other is open, rebuilds the rider cards and recounts the picked units.
 * Choosing a side or changing the count then ends in showChoice, which redraws both texts and both
 * buttons. The side lives in the battle record and not in the screen, so accepting has only to
 * hide the screen.
 */
#include "campaign/screens/flanking_screen.h"

#include "battle/units/units_list_battle.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/roster.h"
#include "campaign/screens/settlement_screen.h"
#include "campaign/screens/unit_ui_campaign.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "platform/record.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

constexpr Color kChosenSide{1, 235 / 255.0f, 4 / 255.0f, 1};

struct OpenSides {
    bool left;
    bool right;
};

// Settlements not listed have both sides open. At 7, for example, the result is {true, false}, so
// only the left button can be pressed there.
OpenSides openSidesAt(int settlement) {
    switch (settlement) {
        // clang-format off
        case 5: case 8: case 22: case 24: case 51: case 55: return {false, false};
        case 7: case 30: return {true, false};
        case 15: case 19: case 41: return {false, true};
        // clang-format on
        default: return {true, true};
    }
}

// Returns a reference, so assigning to the call writes straight into the record that the battle
// uses.
bool& flanksLeft() {
    return record<UnitsListBattle>()._surroundLeft[0];
}

/// A side's button: the sweep of the cavalry round that end of the enemy's line.
Button& sideButton(const char* sweep, const Localized& caption, Action action) {
    return card(std::move(action)).with(image(Sprite(sweep)).height(170).named("sweep"), label(caption).centered());
}

void showSide(Button& side, bool chosen) {
    side.selected = chosen;
    // The cast is unchecked: the sweep image must stay the button's first child, as sideButton
    // adds it.
    static_cast<Image*>(side.children().front())->color = chosen ? kChosenSide : kWhite;
}

}  // namespace

bool CheckIfBattleMapAllowsFlanking(int settlement) {
    const OpenSides sides = openSidesAt(settlement);
    return sides.left || sides.right;
}

void FlankingScreen::onCreate() {
    const auto& sideNames = TextManager::_string_FlankSide;
    Button& left = sideButton("campaign_ui/flank_left", sideNames[0], ON(ClickOn_ChooseLeftFlank));
    Button& right = sideButton("campaign_ui/flank_right", sideNames[1], ON(ClickOn_ChooseRightFlank));
    BIND(screen_Flanking,
         ui.mapInterface->addMessage(panel(
             heading(TextManager::text_Sc_prepEncirclement), meander(), BIND(text_FlankNumber, label()).centered(),
             well(scroll(BIND(grid_FlankTroops, grid(kMostUnits)))), BIND(text_FlankSide, label()).centered(),
             grid(2, BIND(button_FlankLeft, left), BIND(button_FlankRight, right)),
             primaryButton(kContinueCaption, ON(ClickOn_AcceptFlanking)))));
}

void FlankingScreen::ClickOn_PrepareFlanking() {
    play("SelectSmallUI");
    screen_Flanking->setActive(true);
    const OpenSides sides = openSidesAt(ui.settlementScreen->shownSettlement().iconNumber);
    button_FlankLeft->interactable = sides.left;
    button_FlankRight->interactable = sides.right;
    // Keeps the stored side where it is open. If only the right is open, a stored left becomes
    // false; if only the left is open, a stored right becomes !false, which is left again.
    flanksLeft() = flanksLeft() ? sides.left : !sides.right;

    // The cards and the count start afresh at each opening, or riders would be listed and counted
    // twice.
    grid_FlankTroops->destroyChildren();
    flankSelectedCount = 0;
    for (const UnitPtr& unit : ui.roster->units()) {
        if (unit->unitType != UnitType::LC && unit->unitType != UnitType::HC) continue;
        UnitUI_Campaign& rider = UnitUI_Campaign::forUnit(ui, *grid_FlankTroops, UnitCardScreen::FlankPick, unit);
        // Riders picked earlier are marked and counted directly here, since FlankModifyTroopsCount
        // would play a sound and redraw for each one.
        if (!unit->isFlanking) continue;
        rider.ShowSelectedOnly();
        ++flankSelectedCount;
    }
    showChoice();
}

void FlankingScreen::FlankModifyTroopsCount(int howMuch) {
    play("SelectUnit2");
    flankSelectedCount += howMuch;
    showChoice();
}

void FlankingScreen::chooseSide(bool left) {
    play("SelectSmallUI2");
    flanksLeft() = left;
    showChoice();
}

void FlankingScreen::showChoice() {
    text_FlankNumber->setText(TextManager::string_FlankTroops + std::to_string(flankSelectedCount));
    text_FlankSide->setText(TextManager::string_FlankSide + TextManager::_string_FlankSide[flanksLeft() ? 0 : 1]);
    showSide(*button_FlankLeft, flanksLeft());
    showSide(*button_FlankRight, !flanksLeft());
}

void FlankingScreen::ClickOn_AcceptFlanking() {
    play("SelectSmallUI");
    screen_Flanking->setActive(false);
}

}  // namespace velmora
