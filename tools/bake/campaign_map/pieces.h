#pragma once

#include <string>
#include <vector>

#include "bake/campaign_map/country.h"

namespace velmora::bake {

/// What the names of a piece's reduced copies end in, each half as sharp as the one before.
constexpr const char* kReducedNames[] = {"_half", "_quarter"};

/// The ground that a sharp piece shows. Pieces are the cells of a grid, named piece_<column>_<row> from the map's
/// south-west corner, and overlap a little so that no seam opens between them.
Rect areaOfPiece(const std::string& name);

/// The JSON that tells the game which pictures to load under each key, and where they lie. A key is "0" or the number
/// of the last battle, and covers the road as far as the next battle; "*" is loaded under every key. Throws if the
/// road needs a piece that is not among `baked`.
std::string manifestOf(const Country& country, const std::vector<std::string>& baked);

}  // namespace velmora::bake
