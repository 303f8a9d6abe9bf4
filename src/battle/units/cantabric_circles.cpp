#include "battle/units/cantabric_circles.h"

#include <limits>

#include "battle/maps/battle_layers.h"
#include "battle/units/unit_movement.h"
#include "platform/log.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

constexpr float kAimInterval = 0.5f;
constexpr float kCircleSpeed = 0.44f;
constexpr float kSmallestRadius = 0.7f;
constexpr float kRingPerRider = 1.1f;
constexpr float kMarkerSpin = 30;

/// What a circle last saw of its riders and their enemies.
struct Bearings {
    Vec2 ridersCentre;
    Vec2 closestEnemy;
    int riders = 0;

    void take(const UnitList& units) {
        riders = int(units.size());
        ridersCentre = {};
        float closest = std::numeric_limits<float>::max();
        for (const UnitMovement* rider : units) {
            ridersCentre += rider->position() / float(riders);
            if (!rider->target) continue;
            const float gap = distance(rider->position(), rider->target->position());
            if (gap < closest) {
                closest = gap;
                closestEnemy = rider->target->position();
            }
        }
    }

    Vec2 wantedDirection(Vec2 centre, float keep) const {
        const float gap = distance(centre, closestEnemy) - 0.5f;
        if (gap < keep) return normalized(centre - closestEnemy);
        return normalized((gap < keep + 0.2f ? ridersCentre : closestEnemy) - centre);
    }
};

Object& cantabricCirclePref(Object& parent) {
    Object& marker = parent.createChild("CantabricCircle");
    marker.add<SpriteRenderer>(Sprite("effects/riding_circle"), Vec2{2.2f, 2.2f}, BattleOrder::Dust,
                               Color::hex(0xfff6dc, 0.9f));
    return marker;
}

}  // namespace

Object& CantabricCircles::takeMarker() {
    if (list_cantCirclePool.empty()) return cantabricCirclePref(object());
    Object& marker = *list_cantCirclePool.front();
    list_cantCirclePool.pop_front();
    return marker;
}

void CantabricCircles::StartCantabricCircle(UnitMovement& callerUnit) {
    Object& marker = takeMarker();
    marker.setPosition(callerUnit.position());
    list_cantCircleActive.push_back(marker);
    const auto circle = std::make_shared<CantabricCircle>(CantabricCircle{marker, {callerUnit}});
    callerUnit.StartCantabricCircle(circle);
    startRoutine(moveCircle(circle, callerUnit));
}

Routine CantabricCircles::moveCircle(Circle circle, Ref<UnitMovement> callerUnit) {
    Object& marker = *circle->cantCircleObj;
    marker.setActive(true);
    const Vec2 caller = callerUnit->position();
    if (callerUnit->target) marker.setPosition(caller + 2.0f * normalized(caller - callerUnit->target->position()));
    const float minDist = callerUnit->rangeAttackDistance / kKeepDistanceDivisor;
    Vec2 direction = normalized(caller - marker.position());
    Bearings bearings;

    float sinceAiming = 1;
    while (!circle->list_units.empty()) {
        if (sinceAiming > kAimInterval || circle->justMerged) {
            bearings.take(circle->list_units);
            sinceAiming = 0;
            if (std::exchange(circle->justMerged, false)) marker.setPosition(bearings.ridersCentre);
        }
        sinceAiming += deltaTime();
        circle->circleRadius = std::max(kSmallestRadius, float(bearings.riders) * kRingPerRider / (2 * kPi));

        const Vec2 wanted = bearings.wantedDirection(marker.position(), circle->circleRadius + minDist);
        direction = normalized(lerpClamped(direction, wanted, 10 * deltaTime()));
        marker.setPosition(marker.position() + direction * (kCircleSpeed * deltaTime()));
        marker.setRotation(marker.rotation() + kMarkerSpin * deltaTime());
        marker.setLocalScale(circle->circleRadius);
        co_await nextFrame();
    }

    marker.setActive(false);
    std::erase(list_cantCircleActive, &marker);
    list_cantCirclePool.push_back(marker);
}

void CantabricCircles::AddUnitToCantCircle(UnitMovement& callerUnit, CantabricCircle& whatCircle) {
    addUnit(whatCircle.list_units, callerUnit);
}

void CantabricCircles::RemoveUnitFromCantCircle(const UnitMovement& callerUnit, CantabricCircle& whatCircle) {
    removeUnit(whatCircle.list_units, callerUnit);
}

void CantabricCircles::MergeCantCircles(Circle circleA, Circle circleB) {
    if (!circleA->cantCircleObj) logInfo("circleA.cantCircleObj IS NULL");
    if (!circleB->cantCircleObj) logInfo("circleB.cantCircleObj IS NULL");
    for (UnitMovement* rider : std::exchange(circleB->list_units, {})) {
        rider->myCantabricCircle = circleA;
        addUnit(circleA->list_units, *rider);
    }
    if (circleB->cantCircleObj) circleB->cantCircleObj->setActive(false);
    circleA->justMerged = true;
}

}  // namespace velmora
