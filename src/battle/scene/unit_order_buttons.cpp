/*
 * Offers the orders for a selected unit and sends each one by a messenger from a limited supply.
 * The constructor builds the button grid and the messenger row, which the unit panel then places.
 * The free count lives in registry_.availableMessengers: SendMessenger lowers it,
 * takeMessengerBack raises it, and both then refresh the icons and the buttons. A move order takes
 * two steps, first the button, then a tap on the field. Orders need the player's HQscript; without
 * it the grid stays hidden and nothing is sent.
 */
#include "battle/scene/unit_order_buttons.h"

#include <fmt/format.h>

#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/messenger_actions.h"
#include "battle/units/battle_effects.h"
#include "battle/units/camp_manager.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

using Order = MessengerOrder;

constexpr OrderLook kMoveToLook{"command/move_to", {"Go to", "Ir a", "Aller à", "Ir para", "Vai a"}};
constexpr OrderLook kRaidLook{"command/attack_camp", {"Raid", "Saquear", "Piller", "Saquear", "Razzia"}};
constexpr Localized kMessengers{"Messengers", "Mensajeros", "Messagers", "Mensageiros", "Messaggeri"};
constexpr Localized kChoosePlace{"Tap the destination", "Toca el destino", "Touchez la destination", "Toque no destino",
                                 "Tocca la destinazione"};

}  // namespace

UnitOrderButtons::UnitOrderButtons(BattleAndDeploy& battle) : BattleDuty(battle) {
    BIND(UI_B_UnitInfo_buttonsGrid, buildOrders());
    // The two icon rows are stacked with the faint total beneath the available ones, so hiding an
    // upper icon uncovers its faint twin.
    BIND(messengers, row(column(BIND(caption_, note(kMessengers).singleLine()),
                                stack(BIND(slider_BA_totalMessengers, row().gap(4)),
                                      BIND(slider_BA_availableMessengers, row().gap(4))))
                             .gap(0)
                             .grow(),
                         BIND(text_availableMessengers, label().fontSize(theme::kHeadingSize).singleLine())));
}

Box& UnitOrderButtons::buildOrders() {
    // Five to a row leave room for captions that can be read: fighting, moving, and maneuvering.
    constexpr int kPerRow = 5;
    constexpr float kCaptionSize = theme::kSmallSize;
    // buttonFor returns a reference to the array slot, so this both stores the new button there
    // and hands it on to the grid. The later refreshes rely on every slot having been filled here.
    const auto tile = [this](Order order, const OrderLook& look, Action action) -> Button& {
        return *(buttonFor(order) = orderTile(look, std::move(action), kCaptionSize));
    };
    // The two orders that not every unit has end their rows, so that the others never move.
    return column(grid(kPerRow, tile(Order::Balanced, sprite_CM[CombatMode::Balanced], ON(ClickOn_CM0)),
                       tile(Order::Aggressive, sprite_CM[CombatMode::Aggressive], ON(ClickOn_CM1)),
                       tile(Order::Defensive, sprite_CM[CombatMode::Defensive], ON(ClickOn_CM2)),
                       tile(Order::SwitchRange, kShootLook, ON(ClickOn_RangeFire)))
                      .gap(4),
                  grid(kPerRow, tile(Order::Walk, sprite_MM[MoveMode::Walk], ON(ClickOn_MM0)),
                       tile(Order::Run, sprite_MM[MoveMode::Run], ON(ClickOn_MM1)),
                       tile(Order::Hold, sprite_MM[MoveMode::Hold], ON(ClickOn_MM2)),
                       tile(Order::MoveTo, kMoveToLook, ON(ClickOn_SM_MoveTo)),
                       tile(Order::Dismount, kDismountLook, ON(ClickOn_DismountCavalry)))
                      .gap(4),
                  grid(kPerRow, tile(Order::Left, sprite_MMM[SpecialMovement::Left], ON(ClickOn_Sleft)),
                       tile(Order::Back, sprite_MMM[SpecialMovement::Back], ON(ClickOn_Sback)),
                       tile(Order::Right, sprite_MMM[SpecialMovement::Right], ON(ClickOn_Sright)),
                       tile(Order::DefendCamp, sprite_MMM[SpecialMovement::DefendCamp], ON(ClickOn_DefendCamp)),
                       tile(Order::AttackCamp, kRaidLook, ON(ClickOn_AttackCamp)))
                      .gap(4))
        .gap(4);
}

// Appends one faint and one bright icon for each messenger and does not clear earlier ones. The
// number of faint icons later serves as the total in the text.
void UnitOrderButtons::provideMessengers(int count) {
    registry_.availableMessengers = count;
    constexpr float kAway = 0.2f;
    for (int i = 0; i < count; ++i) {
        slider_BA_totalMessengers->append(icon({"command/messenger", kWhite}, 46).opacity(kAway));
        slider_BA_availableMessengers->append(icon({"command/messenger", kWhite}, 46));
    }
    CheckAvailableMessengers();
}

void UnitOrderButtons::takeMessengerBack() {
    ++registry_.availableMessengers;
    CheckAvailableMessengers();
    // Brings the buttons back to life when the supply had run out, since they stay disabled until
    // the next check.
    if (battle_.selectedUnitScript) CheckButtonsUnitInfo(*battle_.selectedUnitScript);
}

void UnitOrderButtons::CheckAvailableMessengers() {
    const int free = registry_.availableMessengers;
    int index = 0;
    // With 3 free of 5, the first three icons are opaque, the last two vanish and the text reads
    // "3/5". Transparency is used because a deactivated icon would be missing from activeChildren
    // the next time and could not be brought back here.
    for (Node* scroll : slider_BA_availableMessengers->activeChildren()) scroll->alpha = index++ < free ? 1 : 0;
    text_availableMessengers->setText(fmt::format("{}/{}", free, slider_BA_totalMessengers->children().size()));
    text_availableMessengers->color = free > 0 ? theme::kText : theme::kBad;
}

// Enemy units, and own units without an HQscript, get no buttons; only the information above them
// remains.
void UnitOrderButtons::offerFor(UnitMovement& unit) {
    const bool offered = unit.playerUnit && registry_.HQscript;
    UI_B_UnitInfo_buttonsGrid->setActive(offered);
    if (offered) CheckButtonsUnitInfo(unit);
}

// Also drops a pending move order, so that the next tap on the field is not taken as its
// destination.
void UnitOrderButtons::withdraw() {
    setMoveTo(false);
    UI_B_UnitInfo_buttonsGrid->setActive(false);
}

// Sets each button from the unit's present state: markOrder shows what is in force, and
// interactable tells what may be sent. Has to be called again whenever the unit, its orders or the
// number of free messengers changes.
void UnitOrderButtons::CheckButtonsUnitInfo(const UnitMovement& umScript) {
    const auto set = [&](Order order, bool inForce, bool allowed) {
        markOrder(*buttonFor(order), inForce);
        buttonFor(order)->interactable = allowed;
    };
    // A mode already in force cannot be ordered again, so its button is marked but disabled.
    const auto setMode = [&](Order order, bool inForce) { set(order, inForce, !inForce); };
    // A camp task has a limited number of places. If the limit were 2 and both were taken, a third
    // unit's button would be disabled, while the two that hold the task keep theirs enabled.
    const auto setCampTask = [&](Order order, bool inForce, const UnitList& busy, int limit) {
        set(order, inForce, inForce || int(busy.size()) < limit);
    };

    setMode(Order::Balanced, umScript.combatMode == CombatMode::Balanced);
    setMode(Order::Aggressive, umScript.combatMode == CombatMode::Aggressive);
    setMode(Order::Defensive, umScript.combatMode == CombatMode::Defensive);
    setMode(Order::Walk, umScript.moveMode == MoveMode::Walk);
    setMode(Order::Run, umScript.moveMode == MoveMode::Run);
    setMode(Order::Hold, umScript.moveMode == MoveMode::Hold);
    // These are single actions with no lasting state to mark, so they are offered each time.
    for (Order order : {Order::Left, Order::Right, Order::Back, Order::Dismount}) set(order, false, true);
    set(Order::MoveTo, isMoveTo, true);
    setCampTask(Order::DefendCamp, umScript.defendsCamp(), registry_.list_campDefenders[kPlayerTeam],
                kMaxCampDefenders);
    setCampTask(Order::AttackCamp, umScript.attacksCamp(), registry_.list_campAttackers[kPlayerTeam],
                kMaxCampAttackers);
    set(Order::SwitchRange, umScript.hasAmmo, true);
    // Units that cannot dismount, or have no ammunition left, lose the button altogether instead
    // of seeing it disabled.
    buttonFor(Order::Dismount)->setActive(umScript.canDismount());
    buttonFor(Order::SwitchRange)->setActive(umScript.ammo > 0);
    // Must stay last, because the calls above would switch the buttons on again.
    if (registry_.availableMessengers <= 0) DesactiveButtonsUnitInfo();
}

void UnitOrderButtons::DesactiveButtonsUnitInfo() {
    for (Button* mode : button_BA_UnitInfo) mode->interactable = false;
    for (Button* special : button_BA_UnitInfoSM) special->interactable = false;
}

// Relies on the order of MessengerOrder: values before Left index the first array directly, and
// those from Left on index the second, counted from Left, which takes slot 0. A new order has to
// be put on the right side of Left and the arrays sized to match.
Ref<Button>& UnitOrderButtons::buttonFor(MessengerOrder order) {
    return order < Order::Left ? button_BA_UnitInfo[toInt(order)]
                               : button_BA_UnitInfoSM[toInt(order) - toInt(Order::Left)];
}

void UnitOrderButtons::SendMessenger(MessengerOrder whatOrder, Vec2 destination) {
    UnitMovement* unit = battle_.selectedUnitScript;
    // The buttons are normally disabled by then, but a destination tap arrives without passing
    // through a button, so the conditions are tested again here.
    if (!registry_.HQscript || !unit || registry_.availableMessengers <= 0) return;
    playAt(AudioIndex::MessengerSent, *unit);
    // Lowered before the checks below, so that sending the last messenger disables the buttons at
    // once.
    --registry_.availableMessengers;
    messengerPref(battle_, *unit, whatOrder, destination);
    CheckAvailableMessengers();
    CheckButtonsUnitInfo(*unit);
}

// Keeps the flag, the mark on the button and the caption in step; isMoveTo should be changed only
// through here.
void UnitOrderButtons::setMoveTo(bool pending) {
    isMoveTo = pending;
    markOrder(*buttonFor(Order::MoveTo), pending);
    caption_->setText(pending ? kChoosePlace : kMessengers);
    caption_->color = pending ? theme::kGold : theme::kMuted;
}

void UnitOrderButtons::ClickOn_SM_MoveTo() {
    if (!registry_.HQscript || !battle_.selectedUnitScript) return;
    play("SelectUnit2");
    // A second tap on the button calls the pending order off, and no messenger is spent.
    setMoveTo(!isMoveTo);
}

void UnitOrderButtons::ClickOn_UnitMoveTo(Vec2 mousePosition) {
    // Cleared before sending, so that CheckButtonsUnitInfo, which SendMessenger calls, no longer
    // marks the move button as pending.
    setMoveTo(false);
    SendMessenger(Order::MoveTo, mousePosition);
    ringInPref(mousePosition, record<UnitsSpritesReferences>().playerColor, 1);
}

}  // namespace velmora
