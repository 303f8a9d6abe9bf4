/*
 * Conceals units until an enemy comes near and brings flanking forces onto the field. Concealment
 * is a change of physics layer, with a fade added for units that are not the player's; fades
 * started through fadeTo share one handle, so the latest wins. A flanker is set up as a trigger
 * with a place in a line, enters unseen, fades in on the way and turns solid once it is within the
 * field.
 */
#include "battle/maps/battle_layers.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"

namespace velmora {
namespace {

constexpr float kDiscoveryRadius = 4;

/// The places of a flanking force's line, from its middle.
constexpr std::array<float, 5> kFlankLine{-0.7f, 0, 0.7f, 1.4f, -1.4f};
constexpr EnumArray<UnitType, float> kEntrySeconds{6, 7, 5, 5.5f, 5.6f, 5.5f, 6};
/// The share of the entry after which a flanker shows itself.
constexpr float kUnseenShare = 0.6f;

}  // namespace

void UnitMovement::HideUnit() {
    if (!playerUnit) fadeTo(0, 1);
    object().layer = PhysicsLayer::Hidden;
    isHidden = true;
}

void UnitMovement::UnhideUnit() {
    if (!playerUnit) fadeTo(1, 1);
    object().layer = myLayerInt;
    isHidden = false;
}

void UnitMovement::CheckIfUnitHidden() {
    if (!overlapCircle(position(), kDiscoveryRadius, enemyLayer)) {
        if (!isHidden) HideUnit();
        return;
    }
    if (isHidden) UnhideUnit();
    // The test for Hold makes this happen once: the change to Run lets later checks pass it by.
    if (!playerUnit && !isRouting() && moveMode == MoveMode::Hold) {
        CanFindTarget();
        ChangeMoveMode(MoveMode::Run);
        combatMode = CombatMode::Aggressive;
    }
}

void UnitMovement::fadeTo(float desiredAlpha, float duration) {
    hideCoroutine.stop();
    hideCoroutine = startRoutine(HidingFade(desiredAlpha, false, duration));
}

Routine UnitMovement::HidingFade(float desiredAlpha, bool toDestroy, float duration) {
    // Starts from the present visibility, so a fade that is reversed halfway goes on from there
    // without a jump.
    const float start = visibility;
    for (float elapsed = 0; elapsed < duration; elapsed += deltaTime()) {
        setVisibility(lerpClamped(start, desiredAlpha, elapsed / duration));
        co_await nextFrame();
    }
    setVisibility(desiredAlpha);
    if (toDestroy) DesactivateObjectSecure();
}

void UnitMovement::SetUpSurroundInitial(int surroundOrderCount) {
    const int team = object().tag == BattleTag::Player ? kPlayerTeam : kEnemyTeam;
    coll->isTrigger = true;
    defaultRotDirection = record<UnitsListBattle>()._surroundLeft[team] ? -90 : 90;
    surroundOrder = surroundOrderCount;
}

void UnitMovement::BeginSurroundAttack() {
    if (isSurround && !battleStart) startRoutine(Surround_MoveThroughtLimit());
}

bool UnitMovement::isWithinField() const {
    // The negative growth shrinks the field by the collider's radius in world units plus 0.1, so
    // the centre alone being inside is not enough.
    return kField.grown(-defaultCollRadius * kUnitScale - 0.1f).contains(position());
}

Routine UnitMovement::Surround_MoveThroughtLimit() {
    const auto& registry = record<UnitsListBattle>();
    ChangeMoveMode(MoveMode::Run);
    const float middle = playerUnit ? std::clamp(registry.enemyBehindPoint, -1.0f, 5.0f)
                                    : std::clamp(registry.playerBehindPoint, -5.0f, 1.0f);
    // With a middle of 5, a surroundOrder of 4 enters at 5 - 1.4 = 3.6; order 5 wraps round to the
    // place of order 0.
    object().setPosition({position().x, middle + kFlankLine[surroundOrder % kFlankLine.size()]});
    CallUnitStartBattle(0);
    object().layer = myLayerInt;

    const float entry = kEntrySeconds[unitType];
    co_await seconds(entry * kUnseenShare);
    // In an entry of 5 seconds this starts after 3, and the 2-second fade ends just as the entry
    // does.
    fadeTo(1, 2);
    co_await seconds(entry * (1 - kUnseenShare));
    // Slowed by water or rocks it may still be on the edge, which would shut it out once it is solid.
    while (!isWithinField()) co_await nextFrame();
    coll->isTrigger = isSurround = false;
    CanFindTarget();
    AssignStartPos();
}

}  // namespace velmora
