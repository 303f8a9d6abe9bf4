/*
 * Drives a unit's pursuit: a routine that runs once a frame looks for an enemy and turns the unit
 * towards its target or the companion it escorts. The search hands a new find to AssignTarget,
 * which may settle on another enemy instead. The target stored there is what the routine steers
 * at, on the same frame and later ones. Routing ends the routine.
 */
#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"

namespace velmora {
namespace {

constexpr float kChargeRearmSeconds = 6;
constexpr float kEscortReach = 0.5f;

}  // namespace

void UnitMovement::CanFindTarget() {
    canFindFarTarget = true;
    detectRadius = kFarDetectRadius;
}

Routine UnitMovement::MovingFighting() {
    while (!isRouting()) {
        if (!inCombat) searchForTarget();
        if (isCompanion) {
            if (targetAsCompanion) {
                steerTowards(targetAsCompanion->position());
                atCompPos = distance(position(), targetAsCompanion->position()) < kEscortReach;
            } else {
                endEscort();
            }
        } else if (target && !priorityControlOverDefault && !isCantabricCircle) {
            steerTowards(target->position());
        }
        co_await nextFrame();
    }
    hideDust();
}

void UnitMovement::searchForTarget() {
    const float elapsed = deltaTime();
    isCharging = false;
    if (isCav) {
        canCharge = canChargeTimer >= kChargeRearmSeconds;
        if (!canCharge) canChargeTimer += elapsed;
    }

    // The circle grows by 1 a second, or by 3 for a far-seeing unit without a target, then starts
    // again from 0. Growing from the unit outwards, it tends to meet near enemies first.
    if (currentDetectionRadius >= detectRadius)
        currentDetectionRadius = 0;
    else
        currentDetectionRadius += canFindFarTarget && !target ? 3 * elapsed : elapsed;

    // Leaves only now, so that the charge timer and the radius advance under the player's control
    // too.
    if (controledByPlayer && !isCantabricCircle) return;
    if (UnitMovement* found = of(overlapCircle(position(), currentDetectionRadius, enemyLayer))) {
        currentDetectionRadius = 0;
        if (found != target) AssignTarget(*found);
    }
}

void UnitMovement::steerTowards(Vec2 point) {
    targetToGo = normalized(point - position());
    rotationZ = angleOf(targetToGo);
}

void UnitMovement::AssignTarget(UnitMovement& newTarget) {
    if (isRouting()) {
        target = nullptr;
        return;
    }
    if (!newTarget.isSurround && !isWayToCompanion) {
        // A routing find gives way to the nearest enemy still standing within retreatingUnitsDist,
        // and is taken only if there is none.
        UnitMovement* worthier = newTarget.isRouting() ? nearestStandingEnemy() : nullptr;
        target = worthier ? worthier : &newTarget;
    }
    if (target && mainScript->isSiege) detourToTarget();
}

UnitMovement* UnitMovement::nearestStandingEnemy() const {
    return nearestUnit(position(), overlapCircleAll(position(), unitReference->retreatingUnitsDist, enemyLayer),
                       [](const UnitMovement& unit) { return !unit.isRouting(); });
}

// Returns null if no collider passes. A null `accepts` lets every unit through, and on a tie the
// earlier one stays.
UnitMovement* nearestUnit(Vec2 point, const std::vector<Collider*>& colliders, bool (*accepts)(const UnitMovement&)) {
    UnitMovement* nearest = nullptr;
    for (const Collider* collider : colliders) {
        UnitMovement* unit = UnitMovement::of(collider);
        if (!unit || (accepts && !accepts(*unit))) continue;
        if (!nearest || distance(point, unit->position()) < distance(point, nearest->position())) nearest = unit;
    }
    return nearest;
}

bool UnitMovement::IsFacingTarget(const UnitMovement& toWho, float margin) const {
    return dot(object().up(), normalized(toWho.position() - position())) > margin;
}

}  // namespace velmora
