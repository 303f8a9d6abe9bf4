/*
 * Carries out the unit's ordered movements and answers its collisions. One movement at a time is
 * held in controlCoroutine: startMovement stops the old one, whose clean-up resets the control
 * flags, and then runs the new one. An ordered move sets a destination and movingTowardsClick,
 * steers frame by frame through headFor and ends when that flag drops. The march to an ambush
 * stands apart from this, as it turns and pushes the body itself on physics steps.
 */
#include "battle/maps/battle_layers.h"
#include "battle/maps/map_positions.h"
#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "battle/units/walls.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"

namespace velmora {
namespace {

constexpr float kOrderPrioritySeconds = 8;
constexpr float kScriptedPrecision = 0.1f;
constexpr float kJamRadius = 0.75f;
constexpr float kJamSpeed = 0.03f;
constexpr float kJamPatience = 2;
constexpr float kMarchBoost = 1.3f;
constexpr float kMarchPrecision = 0.4f;
constexpr float kMarchLookAhead = 1.5f;

}  // namespace

void UnitMovement::ChangeMoveMode(MoveMode toWhatMM) {
    if (toWhatMM == moveMode) return;
    if (!inCombat) updateFieldSound(toWhatMM);
    if (toWhatMM == MoveMode::Hold) {
        stopGoingAround();
        if (movingTowardsClick && !isSurround) stopMovement();
    }
    moveMode = toWhatMM;
}

void UnitMovement::stopMovement() {
    if (!controlCoroutine) return;
    // The handle is emptied before the routine stops, and startMovement counts on finding it empty
    // afterwards.
    std::exchange(controlCoroutine, {}).stop();
    ControlCoroutineCleanUp();
}

void UnitMovement::startMovement(Routine movement) {
    // Comes first, because its clean-up would wipe the flags that the new routine may set in its
    // first step.
    stopMovement();
    const RoutineHandle started = startRoutine(std::move(movement));
    // Its first step may already have handed over to another movement.
    if (controlCoroutine)
        started.stop();
    else
        controlCoroutine = started;
}

void UnitMovement::ControlCoroutineCleanUp() {
    if (isCantabricCircle) EndCantabricCircle();
    controledByPlayer = movingTowardsClick = priorityControlOverDefault = false;
    atClickPosition = true;
    defenseModMove = 1;
}

void UnitMovement::PriorityControlOverDefault() {
    priorityControlOverDefault = false;
}

void UnitMovement::beginOrderedMove(Vec2 destination, float prioritySeconds) {
    arrowEndPoint = destination;
    // Without this, the timer of an earlier order would cut the new one short: with two 8-second
    // orders 5 seconds apart, the second would lose its priority after 3 seconds.
    cancelCall(&UnitMovement::PriorityControlOverDefault);
    callAfter(prioritySeconds, &UnitMovement::PriorityControlOverDefault);
    atClickPosition = false;
    controledByPlayer = movingTowardsClick = priorityControlOverDefault = true;
    defenseModMove = 0.5f;
    target = nullptr;
    ChangeMoveMode(MoveMode::Run);
}

bool UnitMovement::headFor(Vec2 point, float precision) {
    steerTowards(point);
    const float gap = distance(position(), point);
    // Units that make for the same point can wedge each other just short of it for ever.
    const bool isJammed = gap < kJamRadius && rb->speed() < kJamSpeed && !isHardTurn && !inCombat;
    jammedSeconds = isJammed ? jammedSeconds + deltaTime() : 0;
    // At high game speed a single frame could carry the unit right across a small mark.
    if (gap >= std::max(precision, rb->speed() * deltaTime()) && jammedSeconds < kJamPatience) return false;
    jammedSeconds = 0;
    movingTowardsClick = false;
    defenseModMove = 1;
    return true;
}

Routine UnitMovement::MoveToOrder(Vec2 moveToPos, bool checkObstacles, MoveMode desiredMMafterMove,
                                  float movePrecision) {
    if (checkObstacles) {
        const bool endsInside = isInsideWalls(moveToPos);
        // A way through the walls is needed when start and end lie on different sides of them.
        // From inside to inside the unit goes straight, from outside to outside it may have to
        // round the ridge, and an empty way means a straight walk.
        auto way = endsInside != isInsideWall ? wayThroughWalls(position(), isInsideWall, moveToPos)
                   : endsInside               ? std::vector<Vec2>{}
                                              : ridgeDetour(position(), moveToPos);
        if (!way.empty()) {
            co_await MoveToGate(moveToPos, std::move(way));
            co_return;
        }
    }

    beginOrderedMove(moveToPos, kOrderPrioritySeconds);
    isSiegeDefender = false;
    while (movingTowardsClick) {
        if (headFor(moveToPos, movePrecision)) arriveAtCamp();
        co_await nextFrame();
    }
    // movingTowardsClick is already false here. Were it still set, a Hold would make
    // ChangeMoveMode stop the very routine that is running.
    ChangeMoveMode(desiredMMafterMove);
    ControlCoroutineCleanUp();
}

void UnitMovement::backAway(Vec2 offset) {
    rb->addImpulse(2.5f * offset);
    startMovement(MoveToOrder(position() + 1.5f * normalized(offset), false, MoveMode::Run, kOrderPrecision));
}

void UnitMovement::MoveAIunitTo(Vec2 moveToPos, bool checkObstacles, MoveMode desiredMMafterMove) {
    startMovement(MoveToOrder(moveToPos, checkObstacles, desiredMMafterMove, kScriptedPrecision));
}

void UnitMovement::XposTactic(float xDifference) {
    // moveMode is read before the move switches it to Run, so the unit afterwards returns to the
    // mode it had.
    startMovement(MoveToOrder(position() + Vec2{xDifference, 0}, false, moveMode, kOrderPrecision));
}

void UnitMovement::AssignStartPos() {
    myStartPos = position();
}

void UnitMovement::GoBackToStartPos() {
    MoveAIunitTo(myStartPos, mainScript->isSiege, MoveMode::Hold);
}

void UnitMovement::AddMeToReserve() {
    auto& registry = record<UnitsListBattle>();
    isReserve = true;
    addUnit(registry.list_enemyReserve, *this);
    registry.eAI_canCallForHelp = true;
}

void UnitMovement::RemoveMeFromReserve() {
    isReserve = false;
    removeUnit(record<UnitsListBattle>().list_enemyReserve, *this);
}

void UnitMovement::MoveToAsReserve(Vec2 moveToPos) {
    RemoveMeFromReserve();
    if (isRouting()) return;
    ChangeMoveMode(MoveMode::Run);
    isSiegeDefender = false;
    moveModeII = MoveMode::Run;
    // Coming from (0, 0) to (10, 0), the unit aims at 9.2 and, with a precision of 0.5, may end
    // its move at about 8.7.
    const Vec2 justShort = moveToPos - 0.8f * normalized(moveToPos - position());
    startMovement(MoveToOrder(justShort, mainScript->isSiege, MoveMode::Run, 0.5f));
}

void UnitMovement::StartMovingWhenAmbush(std::vector<Vec2> targetPos) {
    setUp();
    // Not held in controlCoroutine, so stopMovement does not end this march; the last point or the
    // start of the battle does.
    startRoutine(MoveToPositions(std::move(targetPos)));
}

Routine UnitMovement::MoveToPositions(std::vector<Vec2> targetPos) {
    updateFieldSound(unitType == UnitType::EL ? MoveMode::Hold : MoveMode::Walk);
    if (moveMode == MoveMode::Hold) {
        moveMode = MoveMode::Run;
        isSiegeDefender = false;
    }
    Vec2 previous = position();
    for (const Vec2& point : targetPos) {
        // A column is several units wide. If each had to touch every point, they would jam there in a crowd.
        const Vec2 along = normalized(point - std::exchange(previous, point));
        // Counts only progress along the leg. On the way from (0, 0) to (0, 10), a unit at (2,
        // 9.7) has 0.3 left and passes the point, although it is 2 to the side. Once the battle
        // has started, the remaining points fall through without a step.
        while (dot(point - position(), along) > kMarchPrecision && !mainScript->battleStarted) {
            steerTowards(point + along * kMarchLookAhead);
            turnTo(rotationZ);
            push(targetToGo, maxDefaultSpeed * kMarchBoost, acceleration);
            co_await nextFixedStep();
        }
    }
    stamina = rng().range(50.0f, 80.0f);
}

void UnitMovement::MakeUnitInFrontGiveSpace(bool toRight) {
    for (const LineHit& hit : lineCastAll(position(), position() - Vec2{0, 4}, friendlyLayer)) {
        UnitMovement* unit = of(hit.collider);
        if (unit && unit != this && unit->unitType == UnitType::LI) unit->IwasAskedToGiveSpace(toRight);
    }
}

void UnitMovement::IwasAskedToGiveSpace(bool toRight) {
    const auto stepAside = [](UnitMovement& unit, Vec2 step) {
        // Noted before the step, so that GoBackToStartPos can bring the unit back to its old
        // place.
        unit.AssignStartPos();
        unit.MoveAIunitTo(unit.position() + step, false, MoveMode::Hold);
    };
    // The probe is in the unit's own space: for one that faces down the field, its left is the
    // world's right, where it is about to step. The neighbour there is sent off first.
    if (UnitMovement* neighbour = of(friendAt(toRight ? leftTransf : rightTransf))) stepAside(*neighbour, {0, 0.8f});
    stepAside(*this, {toRight ? 0.75f : -0.75f, 0});
}

void UnitMovement::CheckPosition(int dir) {
    constexpr float kReach = 1.5f;
    constexpr std::array<Vec2, 4> kInwards{{{0, -1}, {1, 0}, {-1, 0}, {0, 1}}};
    if (dir < 0 || dir >= int(kInwards.size())) return;
    const float fromEdge = kField.size().x / 2 + dot(position() - kFieldCentre, kInwards[dir]);
    // The impulse falls from 30 at the edge to 5 at 1.5 from it, so it is 17.5 at 0.75. A unit
    // equally far beyond the edge gets the same push.
    if (fromEdge < kReach) rb->addImpulse(kInwards[dir] * lerpClamped(30.0f, 5.0f, std::abs(fromEdge) / kReach));
}

void UnitMovement::onCollisionEnter(const Collision& collision) {
    if (!battleStart || isGone) return;
    const int layer = collision.other.object().layer;
    if (isCharging && !isReducingMomentum && layer == enemyLayerInt) {
        // Set before the routine starts, so that another contact meanwhile does not start a second
        // one.
        isReducingMomentum = true;
        startRoutine(ReduceChargeMomentum(of(&collision.other)));
        playSound(AudioIndex::ChargeHit);
    } else if (layer == PhysicsLayer::MapEdge) {
        if (isRouting())
            DestroyAfterFleeing();
        else
            backAway(offsetFrom(collision.other));
    } else if (layer == myLayerInt) {
        if (UnitMovement* other = of(&collision.other)) meetFriend(*other, collision.point);
    }
}

}  // namespace velmora
