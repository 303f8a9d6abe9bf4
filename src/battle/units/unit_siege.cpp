/*
 * Handles units at walls and gates: contact with a wall, climbing, detours to a target across it,
 * and marches to gates or defence posts. Climbing goes through two stages of penalties, the first
 * ended by a timer and the second by EndClimbingWall. The marching routines own the movement flags
 * while they run and hand them back through ControlCoroutineCleanUp.
 */
#include "battle/maps/map_positions.h"
#include "battle/units/battle_templates.h"
#include "battle/units/unit_movement.h"
#include "battle/units/walls.h"

namespace velmora {
namespace {

constexpr float kWallPush = 25;
constexpr float kWallPatience = 3;
constexpr float kHardClimbSeconds = 12;
constexpr float kGatePrioritySeconds = 5;
constexpr float kHasteToPost = 10;

}  // namespace

void UnitMovement::touchWall(const Collider& wall) {
    // A routing unit turns away from the wall, except at a gate, where that would steer it off the
    // way through.
    if (isRouting() && !isAtGate) {
        retreatRotation = angleOf(offsetFrom(wall));
    } else if (!playerUnit || isCav) {
        ExitSkirmishMode();
    } else if (canDeployLadders && !isInsideWall && !isRouting()) {
        StartClimbingWall();
        // The offset points away from the wall, so its negative makes the unit face it. The ladder
        // takes this rotation and must come after it.
        object().setRotation(angleOf(-offsetFrom(wall)));
        ladder(position(), object().rotation());
    }
}

void UnitMovement::pushOffWall(const Collider& wall) {
    const Vec2 offset = offsetFrom(wall);
    // Scaling by the fixed step makes the push work like a steady force, whatever the step length.
    rb->addImpulse(normalized(offset) * (kWallPush * kFixedStep));
    wallCollSecurityCheck += kFixedStep;
    // Contact time adds up step by step, and after more than 3 seconds the push alone is not
    // enough and the unit changes direction.
    if (wallCollSecurityCheck <= kWallPatience) return;
    wallCollSecurityCheck = 0;
    if (isRouting())
        retreatRotation = angleOf(offset);
    else
        backAway(offset);
}

void UnitMovement::StartClimbingWall() {
    // Cleared at once, so that touching the wall again does not start a second climb.
    canDeployLadders = false;
    isClimbingWall = true;
    onWallsModifier = 0.6f;
    wallMass = 15;
    callAfter(kHardClimbSeconds, &UnitMovement::EndWallBigDebuf);
}

void UnitMovement::EndWallBigDebuf() {
    // The timer can fire after the climb is over, and without this test it would put penalties
    // back on a unit that has left the wall.
    if (!isClimbingWall) return;
    onWallsModifier = 0.85f;
    wallMass = 5;
    CalculateTerrainModifiers();
}

void UnitMovement::EndClimbingWall() {
    isClimbingWall = false;
    wallMass = onWallsModifier = 1;
}

std::optional<GatePassage> UnitMovement::ObtainClosestGatePos() const {
    return closestPassage(position(), isInsideWall);
}

// Expects a target, which it uses without a check. Units with a camp duty, a post, ammunition or a
// climb under way are left alone.
void UnitMovement::detourToTarget() {
    if (defendsCamp() || attacksCamp() || moveMode == MoveMode::Hold || isSiegeDefender || isClimbingWall || hasAmmo ||
        isAtGate)
        return;
    if (isInsideWall == target->isInsideWall) {
        const auto detour = isInsideWall ? std::vector<Vec2>{} : ridgeDetour(position(), target->position());
        // Only the first point of the detour is ordered.
        if (!detour.empty()) startMovement(MoveToOrder(detour.front(), false, moveMode, kOrderPrecision));
    } else if (!inCombat && !canDeployLadders && !isRangeAttacking && !target->isClimbingWall) {
        const Crossing crossing = crossingFrom(position(), isInsideWall, target->position());
        startMovement(MoveToOrder(crossing.point, false, moveMode, crossing.precision));
    }
}

Routine UnitMovement::MoveToGate(Vec2 moveToPos, std::vector<Vec2> wayPoints) {
    // The points are passed by value, so the routine keeps its own copy while it is suspended.
    // Each one is a separate ordered move, closed before the next begins.
    for (const Vec2& wayPoint : wayPoints) {
        beginOrderedMove(moveToPos, kGatePrioritySeconds);
        if (!playerUnit) moveModeII = MoveMode::Run;
        while (movingTowardsClick) {
            headFor(wayPoint, 0.15f);
            co_await nextFrame();
        }
        ControlCoroutineCleanUp();
    }
    co_await MoveToOrder(moveToPos, false, MoveMode::Run, 0.2f);
}

void UnitMovement::CallDefendersPositions(Vec2 moveToPos, float rotZ) {
    startRoutine(MoveToSiegeDefense(moveToPos, rotZ));
}

Routine UnitMovement::MoveToSiegeDefense(Vec2 moveToPos, float rotZ) {
    // A call left over from an earlier order could otherwise fire in the middle of this march.
    cancelCall(&UnitMovement::PriorityControlOverDefault);
    // The defenders pass through one another on their way to the posts.
    coll->setEnabled(false);
    atClickPosition = false;
    controledByPlayer = movingTowardsClick = priorityControlOverDefault = true;
    target = nullptr;
    ChangeMoveMode(MoveMode::Run);
    while (movingTowardsClick) {
        // Written again on each frame, so a change made to the speed meanwhile does not last.
        maxRunSpeed = kHasteToPost * unitReference->runSpeed;
        headFor(moveToPos, 0.01f);
        co_await nextFrame();
    }

    ChangeMoveMode(MoveMode::Hold);
    // Arrival is only approximate, so the unit is set exactly on its post and its remaining speed
    // is removed, or it would drift off.
    object().setPosition(moveToPos);
    rb->velocity = {};
    AssignStartPos();
    if (unitType == UnitType::S)
        CanFindTarget();
    else
        defaultRotDirection = rotZ;
    ControlCoroutineCleanUp();
    // Switched on again only when the unit stands at its post, since the march relied on passing
    // through others.
    coll->setEnabled(true);
    maxRunSpeed = unitReference->runSpeed;
    DismountUnit();
}

}  // namespace velmora
