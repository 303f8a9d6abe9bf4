#include "battle/units/walls.h"

#include "battle/maps/battle_layers.h"
#include "battle/maps/map_positions.h"
#include "platform/physics.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr Vec2 kBeforeLowerRidgeGate{-15.14f, 3.44f};
constexpr Vec2 kBeforeUpperRidgeGate{-8.75f, 6.47f};

int battleNumber() {
    return record<LocalCampaignSave>().playerIconPosition;
}

}  // namespace

bool isInsideWalls(Vec2 point, float reach) {
    const auto areas = overlapCircleAll(point, reach);
    return std::any_of(areas.begin(), areas.end(),
                       [](const Collider* area) { return area->object().tag == BattleTag::InsideWall; });
}

Vec2 closestGate(Vec2 from, bool fromInside) {
    const auto gates = dic_siegeGates(battleNumber());
    if (gates.empty()) return from;
    if (battleNumber() == kRidgeBattle && !fromInside) return gates[from.y < 3.8f || from.x < -13 ? 0 : 1].position();
    const auto nearer = [from](MapPoint a, MapPoint b) {
        return distance(from, a.position()) < distance(from, b.position());
    };
    return std::min_element(gates.begin(), gates.end(), nearer)->position();
}

std::optional<Vec2> ridgeDetour(Vec2 from, Vec2 to) {
    if (battleNumber() != kRidgeBattle) return {};
    if (from.y < 3 && from.x > -14.5f && to.y > 3) return kRidgeDetourFromBelow;
    if (from.y > 5.1f && from.x > -14.8f && to.y < 4.9f) return kRidgeDetourFromAbove;
    return {};
}

Crossing crossingFrom(Vec2 from, bool fromInside) {
    if (battleNumber() != kRidgeBattle) return {closestGate(from, fromInside), 0.2f};
    if (from.x > -14 && from.y < 3.56f) return {kRidgeDetourFromBelow, 0.5f};
    return {from.x < -14 && from.y < 5.22f ? kBeforeLowerRidgeGate : kBeforeUpperRidgeGate, 0.5f};
}

}  // namespace velmora
