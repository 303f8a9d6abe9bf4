#pragma once

#include "bake/campaign_map/country.h"

namespace velmora::bake {

/// For each point of each river, how much river runs into it from upstream, in map units. A river flows towards
/// the end that lies on the coast, or else in a lake, or else at the edge of the map; tributaries join where their
/// points meet.
std::vector<std::vector<float>> measureDrainage(const std::vector<Line>& rivers, const std::vector<Line>& land,
                                                const std::vector<Line>& lakes);

}  // namespace velmora::bake
