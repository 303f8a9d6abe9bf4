/*
 * Puts a general under direct tap control and runs the escort that a companion unit gives. Taking
 * control stops the movement in hand and keeps a steering routine in controlCoroutine, which turns
 * each tap into an ordered move until control is given up. A companion is the nearest eligible
 * friend. Its escort routine lasts until it gains a target or endEscort is called, and mainScript
 * is told in both cases.
 */
#include "battle/units/battle_effects.h"
#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "shell/audio/audio_manager.h"

namespace velmora {
namespace {

constexpr float kSteeredTurnSpeed = 80;
constexpr float kTapPrioritySeconds = 3;
constexpr float kCompanionSearchRadius = 4;
constexpr float kWayToEscortSeconds = 8;

}  // namespace

void UnitMovement::StartControlHQ() {
    SetArrowPositions();
    // Has to run before controledByPlayer is set: the clean-up of a stopped movement clears that
    // flag, and the new routine would end at its first check.
    stopMovement();
    controledByPlayer = true;
    movingTowardsClick = false;
    defenseModMove = 1;
    canFindFarTarget = false;
    detectRadius = minDetectRadius;
    controlCoroutine = startRoutine(ControlMovementHQ());
    playSound(AudioIndex::GeneralControl, 0.2f);
}

Routine UnitMovement::ControlMovementHQ() {
    rotationSpeed = kSteeredTurnSpeed;
    rotationZ = object().rotation();
    while (controledByPlayer) {
        if (input().pointerPressed && !input().controlSelected && mainCamera()) {
            const Vec2 tap = mainCamera()->screenToWorld(input().pointerPosition);
            beginOrderedMove(tap, kTapPrioritySeconds);
            steerTowards(tap);
            ringInPref(tap, sideColorOf(myTeam), 1);
        }
        if (movingTowardsClick && distance(position(), arrowEndPoint) < kOrderPrecision) atClickPosition = true;
        co_await nextFrame();
    }
}

void UnitMovement::StopControlHQ() {
    StopArrowPosUpdate();
    CanFindTarget();
    controledByPlayer = movingTowardsClick = false;
    defenseModMove = 1;
    stopMovement();
    rotationSpeed = defaultRotSpeed;
}

void UnitMovement::CheckingCompanions(int companionSlot) {
    UnitMovement* chosen = nearestUnit(position(), overlapCircleAll(position(), kCompanionSearchRadius, friendlyLayer),
                                       [](const UnitMovement& unit) { return unit.canCompanion && !unit.isCompanion; });
    // With no eligible friend within 4 units, a null unit and slot 0 go out, so an answer comes
    // either way.
    mainScript->CheckCompanionResult(chosen, chosen ? companionSlot : 0);
}

Routine UnitMovement::StartBeingCompanion(Ref<Object> compTar) {
    stopMovement();
    canFindFarTarget = false;
    detectRadius = 0;
    isWayToCompanion = isCompanion = true;
    target = nullptr;
    targetAsCompanion = compTar;
    ChangeMoveMode(MoveMode::Run);
    playSound(AudioIndex::CompanionJoins, 0.2f);
    ringOutPref(position(), sideColorOf(myTeam), 1.5f);

    // For these 8 seconds isWayToCompanion makes enemyAt report nobody, so the unit runs past
    // enemies without striking them in melee.
    co_await seconds(kWayToEscortSeconds);
    isWayToCompanion = false;
    detectRadius = minDetectRadius;
    while (isCompanion) {
        if (target) {
            targetAsCompanion = nullptr;
            mainScript->CompanionDies(*this);
            isCompanion = false;
        }
        co_await seconds(0.5f);
    }
    targetAsCompanion = nullptr;
    CanFindTarget();
}

void UnitMovement::endEscort() {
    isCompanion = false;
    CanFindTarget();
    targetAsCompanion = nullptr;
    mainScript->CompanionDies(*this);
}

}  // namespace velmora
