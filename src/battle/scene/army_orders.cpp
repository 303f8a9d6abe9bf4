/*
 * Builds the screen of army orders and carries out the order that is pressed.
 * ClickOn_ActivateArmyOrder sounds the horn, flips the switch if the order is one, passes the
 * order to each of the player's units through command, and then updates the tiles. The table
 * kCalls supplies each order's look, sound and effect on the other buttons. The flags isFireOn and
 * isCantabricOn are shared by command and showSwitches, and without a living general in the
 * registry no order goes out.
 */
#include "battle/scene/army_orders.h"

#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_hud.h"
#include "battle/scene/fight_start.h"
#include "battle/scene/general_control.h"
#include "battle/scene/unit_info_panel.h"
#include "battle/units/battle_effects.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

constexpr Localized kTitle{"Army orders", "Órdenes al ejército", "Ordres à l’armée", "Ordens ao exército",
                           "Ordini all’esercito"};
constexpr OrderLook kRallyLook{"command/to_general",
                               {"To general", "Al general", "Au général", "Ao general", "Al generale"}};
constexpr OrderLook kAttackLook{"command/all_attack", {"Attack", "Atacar", "Attaquer", "Atacar", "Attacca"}};
constexpr OrderLook kBackLook{"command/all_back", {"Fall back", "Replegarse", "Se replier", "Recuar", "Ripiega"}};
constexpr OrderLook kCircleLook{"command/circle", {"Cantabrian", "Cantábrico", "Cantabre", "Cantábrico", "Cantabrico"}};

struct HornCall {
    OrderLook look;
    AudioIndex sound;
    /// What the call does to each of the fifteen buttons: 'x' locks it, 'o' frees it and '.' leaves it.
    std::string_view buttons;
};

constexpr EnumArray<ArmyOrder, HornCall> kCalls{{
    {kPlanLooks[0], AudioIndex::OrderPlanI, "xooooooooo....."},
    {kPlanLooks[1], AudioIndex::OrderPlanII, "oxoooooooo....."},
    {kPlanLooks[2], AudioIndex::OrderPlanIII, "ooxooooooo....."},
    {sprite_CM[CombatMode::Aggressive], AudioIndex::OrderAggressive, "oooxoo........."},
    {sprite_CM[CombatMode::Balanced], AudioIndex::OrderBalanced, "ooooxo........."},
    {sprite_CM[CombatMode::Defensive], AudioIndex::OrderDefensive, "ooooox........."},
    {sprite_MM[MoveMode::Walk], AudioIndex::OrderWalk, "ooo...xoo......"},
    {sprite_MM[MoveMode::Run], AudioIndex::OrderRun, "ooo...oxo......"},
    {sprite_MM[MoveMode::Hold], AudioIndex::OrderHold, "ooo...oox......"},
    {kRallyLook, AudioIndex::OrderToGeneral, ".........x.x..."},
    {kAttackLook, AudioIndex::OrderAllAttack, "..........x...."},
    {kBackLook, AudioIndex::OrderAllBack, "ooo......x.x..."},
    {kDismountLook, AudioIndex::OrderDismount, "............x.."},
    {kShootLook, AudioIndex::OrderFire, "..............."},
    {kCircleLook, AudioIndex::OrderCantabrianCircle, "..............."},
}};

/// The orders stand in columns of one kind.
constexpr int kOrdersPerKind = 3;
// How long the rally and fall back buttons stay locked before the timer frees them.
constexpr float kRegroupSeconds = 10;
constexpr Color kSwitchedOn{1, 0.93f, 0, 1};
constexpr Color kScreenOpen{1, 1, 0, 1};

}  // namespace

// The calls of both sides are drawn here, and only the colour tells them apart.
void showHornCall(Vec2 where, Color sideColor) {
    ringOutPref(where, sideColor.withAlpha(0.5f), 20);
}

ArmyOrders::ArmyOrders(BattleAndDeploy& battle, BattleHud& hud) : BattleDuty(battle) {
    Box& kinds = row().gap(kTileGap);
    Box* kind = nullptr;
    for (ArmyOrder order : kCalls.codes()) {
        // Orders 0, 3, 6, 9 and 12 each open a new column. Order 0 does so on the first pass, so
        // kind is set before anything is appended to it.
        if (toInt(order) % kOrdersPerKind == 0) kinds.append(*(kind = &column().gap(4).grow()));
        kind->append(
            BIND(button_armyOrders[order], orderTile(kCalls[order].look, ON(ClickOn_ActivateArmyOrder, order))));
    }
    BIND(UI_B_OrdersScreen, hud.addPanel(fieldPanel(heading(kTitle).fontSize(40), kinds)));
    hud.buttons_DownRight->append(BIND(
        button_B_SelectOrders, roundButton({"command/horn", kWhite}, ON(ClickOn_B_SelectOrders), kBottomRowHeight)));
    image_DownButton_armyOrders = pictureOf(*button_B_SelectOrders);
    // Fire starts switched on, so its tile has to take the switched-on colour from the outset.
    showSwitches();
}

void ArmyOrders::hidePlans() {
    // The tile's parent is the column built in the constructor, so all three plans disappear
    // together.
    button_armyOrders[ArmyOrder::PlanI]->parent()->setActive(false);
}

void ArmyOrders::show(bool shown) {
    UI_B_OrdersScreen->setActive(shown);
    button_B_SelectOrders->selected = shown;
    image_DownButton_armyOrders->color = shown ? kScreenOpen : kWhite;
}

void ArmyOrders::ClickOn_B_SelectOrders() {
    // Once the general is gone, the first press only disables the button and the screen stays
    // shut.
    if (!registry_.HQscript) {
        button_B_SelectOrders->interactable = false;
        return;
    }
    battle_.unitInfo->unmarkSelection();
    if (isOpen()) {
        ExitOrdersBUI();
        return;
    }
    show(true);
    play("SelectSmallUI2");
    // The general's own screen makes way for this one; ExitOrdersBUI opens it again if he is still
    // under direct control.
    battle_.general->CloseHQcontrolScreen();
    if (battle_.unitInfo->isOpen()) battle_.unitInfo->CloseUnitInfo();
}

void ArmyOrders::ExitOrdersBUI() {
    show(false);
    play("SelectSmallUI2");
    if (battle_.isControlHQ) battle_.general->OpenHQcontrolScreen();
}

void ArmyOrders::ClickOn_ActivateArmyOrder(ArmyOrder whatOrder) {
    const UnitMovement* general = registry_.HQscript;
    if (!general || !isValidCode(whatOrder)) return;
    showHornCall(general->position(), record<UnitsSpritesReferences>().playerColor);
    playAt(kCalls[whatOrder].sound, *general);

    // The switches flip before the units are commanded, because command hands them the new value.
    if (whatOrder == ArmyOrder::Fire) isFireOn = !isFireOn;
    if (whatOrder == ArmyOrder::CantabrianCircle) isCantabricOn = !isCantabricOn;
    // The loop runs over a copy, so a unit that leaves the registry's list while obeying does not
    // disturb it.
    for (UnitMovement* unit : UnitList(registry_.playerUnitsList)) command(*unit, whatOrder);
    if (whatOrder == ArmyOrder::PlanIII) battle_.fight->cancelSurroundTimer();

    SetArmyOrdersButtonsSelected(whatOrder);
    showSwitches();
}

// An order passes through up to three stages, each stricter about which units obey. An order that
// finds no case in one stage falls through to the next.
void ArmyOrders::command(UnitMovement& unit, ArmyOrder order) const {
    // These three reach everyone, also beyond the edge of the field.
    if (order == ArmyOrder::PlanIII) return unit.ApplyPhaseIII();
    if (order == ArmyOrder::Fire) return unit.SwitchRangeToMeleeMode(isFireOn);
    // There is no return here, but neither switch below has a case for this order, so nothing more
    // happens.
    if (order == ArmyOrder::CantabrianCircle) unit.canCantCircle = isCantabricOn;

    // Units marked isSurround obey only the three orders above.
    if (unit.isSurround) return;
    switch (order) {
        case ArmyOrder::PlanI: return unit.ApplyPhaseI();
        case ArmyOrder::PlanII: return unit.ApplyPhaseII();
        case ArmyOrder::Aggressive: unit.combatMode = CombatMode::Aggressive; return;
        case ArmyOrder::Balanced: unit.combatMode = CombatMode::Balanced; return;
        case ArmyOrder::Defensive: unit.combatMode = CombatMode::Defensive; return;
        case ArmyOrder::Dismount: return unit.DismountUnit();
        default: break;
    }

    // Movement orders need a free unit, while the plans, combat modes and dismounting above also
    // reach one that is not.
    if (!unit.isFree()) return;
    switch (order) {
        case ArmyOrder::Walk: return unit.ChangeMoveMode(MoveMode::Walk);
        case ArmyOrder::Run: return unit.ChangeMoveMode(MoveMode::Run);
        case ArmyOrder::Hold: return unit.ChangeMoveMode(MoveMode::Hold);
        case ArmyOrder::Attack: return unit.CanFindTarget();
        case ArmyOrder::Back: return unit.SpecialMovementOrder(SpecialMovementSide::Back);
        case ArmyOrder::ToGeneral:
            // The general is himself in the list and cannot be called to his own position.
            if (unit.unitType != UnitType::HQ) unit.CallMoveToHQ();
            return;
        default: break;
    }
}

void ArmyOrders::SetArmyOrdersButtonsSelected(ArmyOrder whatSelected) {
    for (ArmyOrder order : kCalls.codes()) {
        // The row belongs to the order given and the character to the button. After Hold, the
        // plans, Walk and Run are free, Hold is locked and the combat modes stay as they were.
        const char change = kCalls[whatSelected].buttons[toInt(order)];
        if (change == '.') continue;
        Button& tile = *button_armyOrders[order];
        tile.interactable = change == 'o';
        // A locked plan or mode is in force; any other locked order has been spent.
        markOrder(tile, !tile.interactable && order <= ArmyOrder::Hold);
    }
    // Each of these two orders locks both buttons, and the timer frees both together. A plan given
    // in the meantime frees the rally at once, but falling back still waits.
    if (whatSelected == ArmyOrder::ToGeneral || whatSelected == ArmyOrder::Back)
        callAfter(kRegroupSeconds, &ArmyOrders::MoveBackArmyOrderSetUp);
}

void ArmyOrders::MoveBackArmyOrderSetUp() {
    button_armyOrders[ArmyOrder::ToGeneral]->interactable = true;
    button_armyOrders[ArmyOrder::Back]->interactable = true;
}

// No row of the table touches these two tiles, so their look comes from the flags alone.
void ArmyOrders::showSwitches() {
    const auto showSwitch = [this](ArmyOrder order, bool on) {
        button_armyOrders[order]->selected = on;
        pictureOf(*button_armyOrders[order]).color = on ? kSwitchedOn : kWhite;
    };
    showSwitch(ArmyOrder::Fire, isFireOn);
    showSwitch(ArmyOrder::CantabrianCircle, isCantabricOn);
}

}  // namespace velmora
