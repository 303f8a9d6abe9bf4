/*
 * Moves and turns a unit at the fixed physics step. steer() picks one cause for a push and turn()
 * then picks a heading; isHardTurn links them, as turn() sets it when the heading is far off and
 * steer() withholds several pushes until it clears. watchFriendAhead supplies speed limits and the
 * flags that hold a unit up behind a friend or send it round him. Sidesteps end by timer, and
 * collider changes are spread over frames.
 */
#include "battle/units/unit_movement.h"
#include "shell/audio/audio_manager.h"

namespace velmora {
namespace {

// In degrees; at exactly 30 a unit still turns while moving on.
constexpr float kHardTurnAngle = 30;
constexpr float kSidestepSeconds = 4;
// x runs along the unit's right and y forward. The length is about 0.87, so a sidestep pushes a
// little less than a full step.
constexpr Vec2 kSidestep{0.8f, 0.35f};
constexpr float kResizeSeconds = 1;

}  // namespace

// As turn() comes second, steer() works with the hard-turn flag left by the step before.
void UnitMovement::onFixedUpdate() {
    if (!battleStart) return;
    steer();
    turn();
}

// The cap is compared with the speed before the push, in whatever direction the body moves, so one
// push may pass it slightly. A cap of zero, as on Hold, lets no push through. kFixedStep makes the
// strength a rate per second.
void UnitMovement::push(Vec2 direction, float cap, float strength) {
    if (rb->speed() < cap) rb->addImpulse(direction * (strength * kFixedStep));
}

// The first cause that applies decides, even where it then gives no push.
void UnitMovement::steer() {
    const Affine& axes = object().placement();
    // The axes carry the object's scale; dividing by it brings them back to length 1.
    const Vec2 forward = axes.y / kUnitScale;
    const Vec2 right = axes.x / kUnitScale;
    const float pace = moveMode == MoveMode::Walk ? maxDefaultSpeed : moveMode == MoveMode::Run ? maxRunSpeed : 0;

    if (isRouting()) {
        push(forward, maxRunSpeed, acceleration);
    } else if (isSurround && !isWithinField()) {
        // The push follows the rest heading, not the way the unit faces, until it is within the
        // field.
        push(directionOf(defaultRotDirection), maxRunSpeed, acceleration);
    } else if (movingTowardsClick && controledByPlayer) {
        // Meeting the enemy ends an ordered move unless the order still has priority. This step
        // then gives no push; from the next one on, the causes further down get their turn.
        if (inCombat && !priorityControlOverDefault) {
            movingTowardsClick = false;
            defenseModMove = 1;
        } else if (!atClickPosition && !isHardTurn) {
            // targetToGo serves as a direction, not a point, and its length scales the push.
            push(targetToGo, pace, acceleration);
        }
    } else if (isKeepDistance) {
        push(-forward, isCav ? maxRunSpeed : maxDefaultSpeed, acceleration);
    } else if (isSpecialMovementOrder) {
        const Vec2 toGeneral = isMoveToHQ ? targetHQdir : Vec2{};
        // Left wins over right, right over back, and back over the general; with none set the step
        // is zero.
        const Vec2 step = isMoveLeft ? -right : isMoveRight ? right : isMoveBack ? -forward : toGeneral;
        push(step, maxDefaultSpeed, acceleration);
    } else if (isCompanion) {
        if (!atCompPos && !isHardTurn) push(targetToGo, maxRunSpeed, acceleration);
    } else if (isRage) {
        push(forward, maxRunSpeed, acceleration);
    } else if (inCombat || isRangeAttacking) {
        // A charge keeps its push through a hard turn, while ordinary fighting waits for the turn
        // to end.
        if (isCharging)
            push(forward, currentMaxChargeSpeed, chargeAcceleration);
        else if (!isHardTurn)
            push(forward, maxCombatSpeed, combatAcceleration);
    } else if (turnAway) {
        push(right, maxDefaultSpeed, acceleration);
    } else if (isGoingAroundFriendly) {
        push(right * aroundFriendlyDir.x + forward * aroundFriendlyDir.y, maxDefaultSpeed, acceleration);
    } else if (friendlyInFrontinCombat) {
        push(forward, pushMaxSpeed, combatAcceleration);
    } else if (!friendlyInFrontPushing && !isHardTurn) {
        push(forward, pace, acceleration);
    }
}

// Routing and raging units skip the hard-turn check, since steer() pushes them at whatever angle
// they stand.
void UnitMovement::turn() {
    if (isRouting()) {
        turnTo(retreatRotation);
    } else if (isRage) {
        turnTo(rotationZ_rage);
    } else if (target || controledByPlayer || isCompanion) {
        turnTo(rotationZ);
        CheckHardTurn(rotationZ);
    } else if (!canFindFarTarget && !isClimbingWall) {
        turnTo(defaultRotDirection);
        CheckHardTurn(defaultRotDirection);
    } else if (isHardTurn) {
        // With nothing left to turn to, the turn is over; otherwise the unit would never move again.
        EndHardTurn();
    }
}

// At the default 55 degrees a second a quarter turn takes about 1.6 seconds; at the ring's 90 it
// takes one.
void UnitMovement::turnTo(float angle) {
    const float present = object().rotation();
    if (present != angle) object().setRotation(turnTowards(present, angle, rotationSpeed * kFixedStep));
}

void UnitMovement::CheckHardTurn(float desiredRot) {
    // Riders in the ring are exempt: their aim moves on with them, and a hard turn would stop
    // their push in steer().
    const bool isSharp = !isCantabricCircle && std::abs(deltaAngle(object().rotation(), desiredRot)) > kHardTurnAngle;
    // Start and end run on a change alone, so a phalanx turns its pikes once for each.
    if (isSharp && !isHardTurn) StartHardTurn();
    if (!isSharp && isHardTurn) EndHardTurn();
}

void UnitMovement::StartHardTurn() {
    isHardTurn = true;
    if (isPhalanx) turnPikes(false);
}

void UnitMovement::EndHardTurn() {
    isHardTurn = false;
    if (isPhalanx) turnPikes(true);
}

void UnitMovement::watchFriendAhead() {
    const UnitMovement* ahead = friendlyInFront = of(friendAt(fowardTransf));
    // Worked out anew from the reference, so the factors below do not pile up from call to call.
    // For a value of 1, the limit is 1.2 with nobody ahead and 0.84 when slowed by a friend; in
    // the ring it is 1.6 and 1.14.
    const float freshRunSpeed = unitReference->runSpeed * stamMod;
    if (!ahead) {
        maxDefaultSpeed = unitTemplate->maxDefaultSpeed;
        maxRunSpeed = freshRunSpeed * (isCantabricCircle ? 1.6f : kRunBoost);
        friendlyInFrontinCombat = friendlyInFrontPushing = turnAway = false;
        return;
    }

    if (ahead->inCombat) {
        friendlyInFrontinCombat = true;
        if (!isCompanion && !isGoingAroundFriendly && !movingTowardsClick && moveMode != MoveMode::Hold)
            GoingAroundFriendly(*ahead);
        // Behind a routing friend the push values stay as they were.
        if (!ahead->isRouting()) {
            constexpr EnumArray<CombatMode, float> kPushBehind{0, 1, -0.6f};
            pushMaxSpeed = kPushBehind[ahead->combatMode] * pushMaxDefaultSpeed;
            combatAcceleration = (ahead->combatMode == CombatMode::Defensive ? -1 : 1) * combatDefaultAcceleration;
        }
    } else if (!ahead->isRangeAttacking || ahead->isCantabricCircle) {
        // Not reached behind a friend who is shooting outside a ring, so there the limits of the
        // last call remain.
        friendlyInFrontinCombat = false;
        pushMaxSpeed = pushMaxDefaultSpeed;
        combatAcceleration = combatDefaultAcceleration;
        maxDefaultSpeed = unitTemplate->maxDefaultSpeed * 0.7f;
        maxRunSpeed = freshRunSpeed * (isCantabricCircle ? 0.95f : 0.7f) * kRunBoost;
    }

    // Passes a halt down a column, one unit per call. If A fights, B behind it has
    // friendlyInFrontinCombat, C gets friendlyInFrontPushing from B, and D gets it from C.
    friendlyInFrontPushing = ahead->friendlyInFrontinCombat || ahead->friendlyInFrontPushing;
    if (!inCombat && (ahead->inCombat || friendlyInFrontPushing)) setFieldSound(AudioLoop::None);
    // When two friends have each other ahead, both are pushed to their own right; face to face,
    // those are opposite ways, so they can pass.
    turnAway = ahead->friendlyInFront == this;
    if (ahead->canFindFarTarget && !ahead->isCantabricCircle) CanFindTarget();
}

void UnitMovement::GoingAroundFriendly(const UnitMovement& friendlyScript) {
    if (!friendlyScript.object().activeInHierarchy() || friendlyScript.isRouting() || friendlyScript.health < 50)
        return;
    // What the friend touches at its side may be this very unit, which does not block its own way.
    const bool leftBlocked = friendlyScript.hitFLeft && friendlyScript.hitFLeft != coll;
    const bool rightBlocked = friendlyScript.hitFRight && friendlyScript.hitFRight != coll;
    // Comes before the return below, so an earlier sidestep ends even when both sides are blocked.
    stopGoingAround();
    if (leftBlocked && rightBlocked) return;

    const bool standsRight = dot(position() - friendlyScript.position(), friendlyScript.object().right()) > 0;
    // With both sides free the unit takes the side it already stands on; exactly behind, the
    // product is 0 and it goes left.
    const bool toRight = leftBlocked || (!rightBlocked && standsRight);
    aroundFriendlyDir = {toRight ? kSidestep.x : -kSidestep.x, kSidestep.y};
    isGoingAroundFriendly = true;
    callAfter(kSidestepSeconds, &UnitMovement::ResetGoingAroundFriendly);
}

void UnitMovement::ResetGoingAroundFriendly() {
    isGoingAroundFriendly = false;
}

void UnitMovement::stopGoingAround() {
    // Without this, an old timer could cut a new sidestep short.
    cancelCall(&UnitMovement::ResetGoingAroundFriendly);
    isGoingAroundFriendly = false;
}

void UnitMovement::resizeCollider(float desiredRadius) {
    // Two resizings at once would overwrite each other's radius. The new one starts from the
    // present radius, so an interrupted change does not jump.
    colScaleCoroutine.stop();
    colScaleCoroutine = startRoutine(ScaleCollider(desiredRadius));
}

Routine UnitMovement::ScaleCollider(float desiredRadius) {
    const float start = coll->radius();
    // Going from 0.5 to 0.05, the radius is 0.275 after half a second. The loop ends before the
    // full second is applied, so the exact radius is set after it.
    for (float elapsed = deltaTime(); elapsed < kResizeSeconds; elapsed += deltaTime()) {
        coll->setRadius(lerpClamped(start, desiredRadius, elapsed / kResizeSeconds));
        co_await nextFrame();
    }
    coll->setRadius(desiredRadius);
}

}  // namespace velmora
