#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace velmora {

class Object;

/// How many pictures of farmland and of trees the build paints to be strewn over the generated ground.
inline constexpr int kMarathonFieldPictures = 3;
inline constexpr int kMarathonCopsePictures = 5;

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

/// Makes the object "marathonBM", which shows open country in place of a map's ground picture.
Object& makeGeneratedGround(const GroundParameters& parameters);

}  // namespace velmora
