#pragma once

#include "platform/random.h"

namespace velmora::bake {

/// Calls `visit(point, random)` about once per `spacing` each way, from the top down. A place gets the same point and
/// numbers whatever the area, so pictures of one map agree where they meet.
template <class Visit>
void scatter(const Rect& area, float spacing, std::uint64_t seed, Visit visit) {
    const auto cell = [&](float coordinate) { return int(std::floor(coordinate / spacing)); };
    const std::uint64_t salt = seed + std::uint64_t(spacing * 1e4f) * 1000003;
    for (int y = cell(area.max.y) + 1; y >= cell(area.min.y) - 1; --y) {
        for (int x = cell(area.min.x) - 1; x <= cell(area.max.x) + 1; ++x) {
            Random random(salt + (std::uint64_t(x) << 20) + (std::uint64_t(y) << 42));
            visit((Vec2{float(x) + 0.5f * float(y & 1), y} + random.insideUnitCircle() * 0.46f) * spacing, random);
        }
    }
}

}  // namespace velmora::bake
