#pragma once

#include <cstdint>

#include "platform/math.h"

namespace velmora {

/// 0 at `from`, 1 at `to`, and an S-curve between them. Either may be the greater.
inline float smoothRamp(float from, float to, float value) {
    const float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// A fixed number from -1 to 1 for each point of the integer lattice.
inline float latticeNoise(int x, int y) {
    std::uint32_t bits = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return float(int(bits >> 16) - 32768) / 32768;
}

/// Rolls between -1 and 1 about once a unit. Only sums and products, so every machine gets the same terrain from it.
inline float smoothNoise(Vec2 point) {
    const int x = int(point.x) - (point.x < 0);
    const int y = int(point.y) - (point.y < 0);
    const float u = smoothRamp(0, 1, point.x - float(x));
    const float v = smoothRamp(0, 1, point.y - float(y));
    const float below = latticeNoise(x, y) * (1 - u) + latticeNoise(x + 1, y) * u;
    const float above = latticeNoise(x, y + 1) * (1 - u) + latticeNoise(x + 1, y + 1) * u;
    return below * (1 - v) + above * v;
}

/// Layers of noise, each finer and fainter than the last and turned to hide the lattice. Mostly within -1 to 1.
inline float fractalNoise(Vec2 point, int layers, float roughness = 0.5f) {
    float sum = 0;
    float weight = 0.7f;
    for (int layer = 0; layer < layers; ++layer) {
        point = Vec2{0.8f * point.x - 0.6f * point.y + 17.3f, 0.6f * point.x + 0.8f * point.y - 5.1f};
        sum += weight * smoothNoise(point);
        point *= 2.03f;
        weight *= roughness;
    }
    return sum;
}

}  // namespace velmora
