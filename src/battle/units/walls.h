#pragma once

#include <optional>
#include <vector>

#include "platform/math.h"

// Finding the way on a siege map.

namespace velmora {

/// Whether the area inside the walls comes within `reach` of the point.
bool isInsideWalls(Vec2 point, float reach = 0.1f);

/// A gate's passage, from the point a unit lines up on to the point it comes out at.
struct GatePassage {
    Vec2 before;
    Vec2 gate;
    Vec2 beyond;
};
/// The passage of the gate that a unit at the point should use; nothing on a map without gates.
std::optional<GatePassage> closestPassage(Vec2 from, bool fromInside);

/// The points to pass, in order, if the walled ridge lies between two points outside it. None on any other map.
std::vector<Vec2> ridgeDetour(Vec2 from, Vec2 to);

/// The points to pass, in order, from a point on one side of the walls to a point on the other: through a gate, met
/// square on, and round the ridge where need be. None on a map without gates.
std::vector<Vec2> wayThroughWalls(Vec2 from, bool fromInside, Vec2 to);

/// Where a unit goes next to get at an enemy on the other side of the walls, and how near it must come.
struct Crossing {
    Vec2 point;
    float precision;
};
Crossing crossingFrom(Vec2 from, bool fromInside, Vec2 to);

}  // namespace velmora
