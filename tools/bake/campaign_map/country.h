#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace velmora::bake {

using Line = std::vector<Vec2>;

struct MountainRange {
    Line ridge;
    float halfWidth = 0;
    float height = 0;
};

/// A stop on the army's road.
struct Stop {
    int number = 0;
    bool hasBattle = false;
    Vec2 haltingPlace;
    Vec2 town;
    /// From the previous stop.
    Line road;
    Line farms;
};

/// Everything that is painted on one map, in map units with y to the north.
struct Country {
    std::vector<Line> land;
    std::vector<Line> rivers;
    /// For each point of each river, how much river flows into it from upstream.
    std::vector<std::vector<float>> riverDrainage;
    std::vector<Line> lakes;
    std::vector<MountainRange> mountains;
    std::vector<Stop> stops;
    /// The carts' roads.
    std::vector<Line> byways;
    /// The outline of each region, loose where it runs through the sea.
    std::vector<Line> regions;
};

/// Where the game draws a farm and where a byway ends.
Line farmSites(const Country& country);

/// Reads the campaign's country, or the tutorial's, from content/campaign.
Country readCountry(const std::string& folder, bool tutorial);

}  // namespace velmora::bake
