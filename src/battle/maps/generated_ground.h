#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace velmora {

class Object;

/// How many pictures of farmland the build paints to be strewn over the generated ground, and of woods for each
/// species that a map's forests and lone trees may be of: a large stand, a small one and a pair of trees.
inline constexpr int kMarathonFieldPictures = 3;
inline constexpr int kMarathonWoodPictures = 3;
inline constexpr std::string_view kWoodSpecies[]{"oak",    "pine",   "fir",     "snowfir", "olive",
                                                 "poplar", "autumn", "thicket", "palm"};

/// What makes one marathon level's ground differ from the next.
struct GroundParameters {
    float _random1 = 10;     ///< 10 to 150: which stretch of country it is.
    float _random2 = 1;      ///< 1 to 20: from lush to parched.
    float _random3 = 1;      ///< 1 to 40: how much bare earth shows.
    float _random4 = 1;      ///< 1 to 10: from flat to hilly.
    Color _color1 = kWhite;  ///< Tints the land; less than full opacity washes it out, as under a grey sky.
};

/// The land as far as the camera reaches, `side` pixels each way, in the layout of Sprite::fromPixels.
std::vector<std::uint8_t> generateGroundPixels(const GroundParameters& parameters, int side);

/// Makes the object "marathonBM", which shows open country in place of a map's ground picture, with the woods of
/// that map (0-based) carried on beyond the field.
Object& makeGeneratedGround(const GroundParameters& parameters, int mapIndex);

}  // namespace velmora
