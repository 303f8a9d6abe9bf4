#pragma once

#include "bake/battle_maps/raster.h"
#include "battle/maps/map_description.h"
#include "platform/random.h"

namespace velmora::bake {

/// Towards the sun, which stands at the upper left.
inline constexpr Vec2 kSunward{-0.64f, 0.77f};

/// A map measured for the painters: how far each point is from each kind of ground (negative on it), and its relief.
struct Survey {
    Survey(MapDescription description, int mapIndex);

    MapDescription map;
    /// Shifts every noise, so that no two maps share a pattern.
    Vec2 noiseOffset;
    std::uint64_t seed = 0;

    Raster water;  ///< With the pools of the marshes.
    Raster deep;
    Raster marsh;
    Raster forest;
    Raster rocks;
    Raster sand;
    Raster snow;
    Raster scrub;
    Raster road;
    Raster town;
    Raster farmland;
    Raster insideWalls;
    /// Walls and temples, and the sites of the camps and farmsteads that the game puts on the map.
    Raster built;

    Raster height{0};
    Raster slope{0};
    /// Above 0 on slopes that face the sun, and below 0 on those that face away.
    Raster sunlight{0};

    /// How far it is to anything that nothing may be planted or built on.
    float roomAt(Vec2 point) const { return std::min({water(point), road(point), built(point)}); }
    /// How far it is to anything but open grass.
    float opennessAt(Vec2 point) const {
        return std::min({roomAt(point), town(point), farmland(point), rocks(point), forest(point)});
    }

    /// Calls `visit(point, random)` about once per `spacing` each way. A place gets the same point and numbers
    /// whatever the area, so the pictures of one map agree where they meet.
    template <class Visit>
    void scatter(const Rect& area, float spacing, Visit visit) const {
        const auto cell = [&](float coordinate) { return int(std::floor(coordinate / spacing)); };
        const std::uint64_t salt = seed + std::uint64_t(spacing * 1e4f) * 1000003;
        for (int y = cell(area.max.y) + 1; y >= cell(area.min.y) - 1; --y) {
            for (int x = cell(area.min.x) - 1; x <= cell(area.max.x) + 1; ++x) {
                Random random(salt + (std::uint64_t(x) << 20) + (std::uint64_t(y) << 42));
                visit((Vec2{float(x) + 0.5f * float(y & 1), y} + random.insideUnitCircle() * 0.46f) * spacing, random);
            }
        }
    }

private:
    Raster* rasterOf(ShapeKind kind);
    void reserveSites(int mapIndex);
    void floodMarshes();
    void raiseHills();
};

}  // namespace velmora::bake
