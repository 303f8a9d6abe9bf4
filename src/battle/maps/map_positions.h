#pragma once

#include <span>

#include "platform/math.h"

namespace velmora {

/// A place on the battlefield, and the angle of what stands there.
struct MapPoint {
    float x = 0;
    float y = 0;
    float angle = 0;

    constexpr Vec2 position() const { return {x, y}; }
};

struct CampSites {
    MapPoint player;
    MapPoint enemy;
};

/// The camps of a map, by its 0-based index. Throws std::out_of_range if there is no such map.
const CampSites& dic_CampsPos(int mapIndex);

/// The marathon's first boss camps at the second point, at the angle of the map's own camp.
inline constexpr CampSites dic_CampsPosMarBoss{{-13.63f, -8.63f, -160}, {-10, 5.2f, 159}};

enum class GateStyle { Iberian, Rome, Capua, Greek };

bool isSiegeBattle(int battleNumber);
GateStyle gateStyleOf(int battleNumber);

// The siege tables, by battle number. They are empty for a battle that is no siege.

std::span<const MapPoint> dic_towerPos(int battleNumber);
/// The wall posts in the order they are filled. A defender faces the post's angle + 180.
std::span<const MapPoint> dic_defendersPos(int battleNumber);
std::span<const MapPoint> dic_siegeGates(int battleNumber);
std::span<const MapPoint> dic_destroyableAreasPos(int battleNumber);

/// The walled ridge of Saguntum can only be passed round its left end, by way of these points: one below the end and
/// one above it, each out in the open, where it sees all of its own side.
inline constexpr int kRidgeBattle = 5;
inline constexpr Vec2 kRidgeDetourFromBelow{-16.8f, 2.56f};
inline constexpr Vec2 kRidgeDetourFromAbove{-16.8f, 5.6f};

}  // namespace velmora
