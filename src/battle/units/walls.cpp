#include "battle/units/walls.h"

#include "battle/maps/battle_layers.h"
#include "battle/maps/map_positions.h"
#include "platform/physics.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

/// The west end of the ridge's walls. Below and above the band around it, the ridge's two faces begin.
constexpr Vec2 kRidgeTip{-15.4f, 4.05f};
constexpr float kBelowRidge = 3;
constexpr float kAboveRidge = 5.1f;
/// West of this, a unit below the ridge sees past its end without going down to the lower point first.
constexpr float kSeesRoundFromBelow = -15.6f;

/// How far before and beyond a gate a unit lines up with its passage.
constexpr float kGateApproach = 1;
constexpr float kBeforeGatePrecision = 0.3f;
constexpr float kLinedUp = 0.5f;
constexpr float kGatePrecision = 0.2f;

enum class RidgeSide { Below, Beside, Above };

int battleNumber() {
    return record<LocalCampaignSave>().playerIconPosition;
}

RidgeSide ridgeSideOf(Vec2 point) {
    if (point.y < kBelowRidge) return RidgeSide::Below;
    if (point.y > kAboveRidge) return RidgeSide::Above;
    if (point.x <= kRidgeTip.x) return RidgeSide::Beside;
    return point.y < kRidgeTip.y ? RidgeSide::Below : RidgeSide::Above;
}

const MapPoint* nearestGate(Vec2 from) {
    const auto gates = dic_siegeGates(battleNumber());
    if (gates.empty()) return nullptr;
    const auto nearer = [from](MapPoint a, MapPoint b) {
        return distance(from, a.position()) < distance(from, b.position());
    };
    return &*std::min_element(gates.begin(), gates.end(), nearer);
}

/// Whether a unit outside Saguntum's walls makes for the gate on the upper face.
bool usesUpperGate(Vec2 from) {
    return from.y >= 3.8f && from.x >= -13;
}

const MapPoint* gateFor(Vec2 from, bool fromInside) {
    if (battleNumber() == kRidgeBattle && !fromInside) return &dic_siegeGates(kRidgeBattle)[usesUpperGate(from)];
    return nearestGate(from);
}

/// Saguntum's town is entered by the gate on the unit's side, and left by the one that faces the way on.
const MapPoint* gateOnTheWay(Vec2 from, bool fromInside, Vec2 to) {
    if (battleNumber() != kRidgeBattle) return nearestGate(from);
    const bool upper = fromInside ? ridgeSideOf(to) == RidgeSide::Above : usesUpperGate(from);
    return &dic_siegeGates(kRidgeBattle)[upper ? 1 : 0];
}

/// A gate set back in its wall is met square on, and so is the open ground, or the town, behind it.
GatePassage passageOf(const MapPoint& gate, bool fromInside) {
    const Vec2 across = directionOf(gate.angle) * kGateApproach;
    GatePassage passage{gate.position() - across, gate.position(), gate.position() + across};
    if (isInsideWalls(passage.before) != fromInside) std::swap(passage.before, passage.beyond);
    return passage;
}

}  // namespace

bool isInsideWalls(Vec2 point, float reach) {
    const auto areas = overlapCircleAll(point, reach);
    return std::any_of(areas.begin(), areas.end(),
                       [](const Collider* area) { return area->object().tag == BattleTag::InsideWall; });
}

std::optional<GatePassage> closestPassage(Vec2 from, bool fromInside) {
    const MapPoint* gate = gateFor(from, fromInside);
    if (!gate) return {};
    return passageOf(*gate, fromInside);
}

std::vector<Vec2> ridgeDetour(Vec2 from, Vec2 to) {
    if (battleNumber() != kRidgeBattle) return {};
    const RidgeSide start = ridgeSideOf(from), end = ridgeSideOf(to);
    if (start == end) return {};
    // A point is passed only where the ridge's end still stands between the unit and the way on.
    std::vector<Vec2> way;
    if (start == RidgeSide::Below || (start == RidgeSide::Beside && end == RidgeSide::Above)) {
        if (start == RidgeSide::Below && from.x > kSeesRoundFromBelow) way.push_back(kRidgeDetourFromBelow);
        if (end == RidgeSide::Above) way.push_back(kRidgeDetourFromAbove);
    } else {
        if (start == RidgeSide::Above && from.x > kRidgeTip.x) way.push_back(kRidgeDetourFromAbove);
        if (end == RidgeSide::Below) way.push_back(kRidgeDetourFromBelow);
    }
    return way;
}

std::vector<Vec2> wayThroughWalls(Vec2 from, bool fromInside, Vec2 to) {
    const MapPoint* gate = gateOnTheWay(from, fromInside, to);
    if (!gate) return {};
    const GatePassage passage = passageOf(*gate, fromInside);
    std::vector<Vec2> way = fromInside ? std::vector<Vec2>{} : ridgeDetour(from, passage.before);
    way.insert(way.end(), {passage.before, passage.gate, passage.beyond});
    if (fromInside) {
        const auto onwards = ridgeDetour(passage.beyond, to);
        way.insert(way.end(), onwards.begin(), onwards.end());
    }
    return way;
}

Crossing crossingFrom(Vec2 from, bool fromInside, Vec2 to) {
    const MapPoint* gate = gateOnTheWay(from, fromInside, to);
    if (!gate) return {from, kGatePrecision};
    const GatePassage passage = passageOf(*gate, fromInside);
    // Once lined up before its gate, the unit goes through, clear of the walls on the far side.
    if (distance(from, passage.before) < kLinedUp) return {passage.beyond, kBeforeGatePrecision};
    const auto round = fromInside ? std::vector<Vec2>{} : ridgeDetour(from, passage.before);
    return {round.empty() ? passage.before : round.front(), kBeforeGatePrecision};
}

}  // namespace velmora
