#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/math.h"

namespace velmora::bake {

using Vec3 = glm::vec3;

inline Vec3 rgb(std::uint32_t hex) {
    const Color color = Color::hex(hex);
    return {color.r, color.g, color.b};
}

struct Peak {
    Vec2 place;
    float height;
    float radius;
};

/// A river, a lake or the sea: it winds away from the viewer about the line x = offset + drift * distance.
struct Water {
    float offset = 0;
    float drift = 0;
    float halfWidth = 0;
    float winding = 0;
    std::uint32_t color = 0;
};

/// A distant landscape, seen from above the origin looking along +y. Lengths are about kilometres.
struct Vista {
    const char* name;
    float eyeHeight;
    /// Where the sun stands in the picture, in pixels, and the direction from which the land is lit.
    Vec2 sun;
    Vec3 light;
    std::uint32_t zenith, midSky, horizon, sunlight, shade;
    /// From 0 for a clear sky to 1.
    float cloudCover;
    /// How far one sees through the haze, and how thick the mist lies in the valleys.
    float visibility;
    float mist;

    float hillHeight;
    std::vector<Peak> peaks;
    Water water;
    std::uint32_t grass, dryGrass, forest, rock;
    /// Shares of the low ground, from 0 to 1.
    float woods;
    float fields;
    float snowLine = 100;
};

}  // namespace velmora::bake
