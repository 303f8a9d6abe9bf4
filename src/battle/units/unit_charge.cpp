#include "battle/units/unit_movement.h"
#include "platform/random.h"
#include "platform/renderers.h"
#include "shell/audio/audio_manager.h"

namespace velmora {
namespace {

/// Within about 23 degrees.
constexpr float kHeadOn = 0.92f;
constexpr float kShortestRunUp = 1.2f;
/// The loss of speed a second that stops a charge almost at once.
constexpr float kDeadStop = 2;

}  // namespace

void UnitMovement::considerCharge() {
    if (!target) return;
    if (!target->object().activeInHierarchy()) {
        target = nullptr;
    } else if (canCharge && !isSkirmishMode && isInsideWall == target->isInsideWall) {
        const float gap = distance(position(), target->position());
        if (IsFacingTarget(*target, kHeadOn) && gap > kShortestRunUp && gap < minDetectRadius) StartCharging();
    } else if (moveMode == MoveMode::Walk && target->isRangeAttacking) {
        ChangeMoveMode(MoveMode::Run);
    }
}

void UnitMovement::StartCharging() {
    // The unit's own collider is one of the hits.
    if (lineCastAll(position(), target->position(), cavChargeLayer).size() > 1) return;
    canCharge = false;
    isCharging = inCombat = true;
    if (myCantabricCircle) EndCantabricCircle();
    playSound(AudioIndex::ChargeStart);
    smokeAtMove->setActive(true);
    speedPart->setActive(true);
    callAfter(chargeDuration, &UnitMovement::ResetCharge);
}

Routine UnitMovement::ReduceChargeMomentum(Ref<UnitMovement> struck) {
    const float floorSpeed = maxChargeSpeed * 0.125f;
    if (!struck) {
        isReducingMomentum = false;
        currentMaxChargeSpeed = floorSpeed;
        co_return;
    }
    startRoutine(DeformCavalrySprite());
    currentMaxChargeSpeed = maxChargeSpeed;

    const bool isThinLine = lineCastAll(position(), position() + 1.6f * object().up(), enemyLayer).size() == 1;
    float slowing = isThinLine ? chargeRed : kDeadStop;
    const bool isBraced =
        (struck->moveMode == MoveMode::Hold || struck->combatMode == CombatMode::Defensive) && struck->target == this;
    if ((struck->isPhalanx || struck->isSpearmen) && struck->IsFacingTarget(*this, kHeadOn)) {
        slowing = struck->isPhalanx ? kDeadStop : 0.85f;
        chargeVSphalanx = struck->isPhalanx ? 0.25f : 0.5f;
        CalculateDefense();
    } else if (isBraced || struck->isCav) {
        slowing = 2 * chargeRed;
    }

    while (isCharging) {
        if (currentMaxChargeSpeed > floorSpeed) currentMaxChargeSpeed -= slowing * deltaTime();
        co_await nextFrame();
    }
    recoverFromImpact();
    CalculateDefense();
}

void UnitMovement::recoverFromImpact() {
    chargeVSphalanx = 1;
    isReducingMomentum = false;
    currentMaxChargeSpeed = maxChargeSpeed;
}

Routine UnitMovement::DeformCavalrySprite() {
    Object& base = sprRendBackground->object();
    const auto bend = [&base](float share, float restOffset) {
        base.setLocalScale({1, lerpClamped(1.0f, 0.95f, share)});
        base.setLocalPosition({0, lerpClamped(restOffset, 0.18f, share)});
    };
    for (float elapsed = 0; elapsed < 0.3f; elapsed += deltaTime()) {
        bend(elapsed / 0.3f, 0.05f);
        co_await nextFrame();
    }
    for (float elapsed = 0; elapsed < 2; elapsed += deltaTime()) {
        bend(1 - elapsed / 2, 0);
        co_await nextFrame();
    }
    bend(0, 0);
}

void UnitMovement::ResetCharge() {
    isCharging = false;
    canChargeTimer = 0;
    cancelCall(&UnitMovement::ResetCharge);
    callAfter(5, &UnitMovement::DesactiveParts);
    if (!playerUnit && canRepeatCharge) {
        cancelCall(&UnitMovement::PerformRepeatedCharges);
        callAfter(rng().range(25.0f, 60.0f), &UnitMovement::PerformRepeatedCharges);
    }
}

void UnitMovement::PerformRepeatedCharges() {
    if (inCombat && !isCharging && !lineCast(position(), position() - 4.0f * object().up(), enemyLayer))
        ApplyMMM(SpecialMovement::Back, 12);
    else
        callAfter(30, &UnitMovement::PerformRepeatedCharges);
}

void UnitMovement::DesactiveParts() {
    smokeAtMove->setActive(false);
    speedPart->setActive(false);
}

}  // namespace velmora
