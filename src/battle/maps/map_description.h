#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/maps/outline.h"
#include "platform/math.h"

namespace velmora {

enum class ShapeKind {
    // What units meet.
    Forest,
    Marsh,
    Ford,
    DeepWater,
    Rocks,
    Wall,
    InsideWalls,
    // What is only painted.
    Hill,
    Fields,
    Vineyard,
    Orchard,
    Town,
    Road,
    Sand,
    Snow,
    Scrub,
    Temple,
    Ship,
};

inline constexpr float kWallThickness = 0.26f;
inline constexpr float kGateWidth = 0.7f;

struct MapShape {
    ShapeKind kind = ShapeKind::Forest;
    /// The area that the shape covers.
    Outline outline;
    /// The middle line of a road, a river or a wall; the back and the front of a temple or a ship.
    Outline line;
    std::string style;
    float width = 0;
    float height = 1;
    float angle = 0;
};

/// One battle map, from which both its colliders and its pictures are made. content/battle_maps explains the text.
struct MapDescription {
    std::string name;
    Color grass;
    Color dryGrass;
    Color earth;
    Color shallowWater;
    Color deepWater;
    std::string loneTreeSpecies;
    int loneTrees = 0;
    /// The battle whose towers, gates and posts stand on the map, or 0.
    int siegeNumber = 0;
    std::vector<MapShape> shapes;

    /// Whether a shape of the kind comes within `margin` of the point.
    bool touches(ShapeKind kind, Vec2 point, float margin = 0) const;
};

/// Throws std::runtime_error, with the line, if the text is faulty.
MapDescription parseMapDescription(std::string_view text);

}  // namespace velmora
