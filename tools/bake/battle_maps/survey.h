#pragma once

#include "bake/painting/canvas.h"
#include "bake/painting/raster.h"
#include "bake/painting/scatter.h"
#include "battle/maps/battlefield.h"
#include "battle/maps/map_description.h"

namespace velmora::bake {

/// A raster over a whole battle map.
struct MapRaster : Raster {
    static constexpr int kPerUnit = 18;
    /// How far distances are measured.
    static constexpr float kReach = 2;

    explicit MapRaster(float value = kReach) : Raster(kPaintedSurround.grown(1), kPerUnit, value) {}
};

/// A map measured for the painters: how far each point is from each kind of ground (negative on it), and its relief.
struct Survey {
    Survey(MapDescription description, int mapIndex);

    MapDescription map;
    /// Shifts every noise, so that no two maps share a pattern.
    Vec2 noiseOffset;
    std::uint64_t seed = 0;

    MapRaster water;  ///< With the pools of the marshes.
    MapRaster deep;
    MapRaster marsh;
    MapRaster forest;
    MapRaster rocks;
    MapRaster sand;
    MapRaster snow;
    MapRaster scrub;
    MapRaster road;
    MapRaster town;
    MapRaster farmland;
    MapRaster insideWalls;
    /// Walls and temples, and the sites of the camps and farmsteads that the game puts on the map.
    MapRaster built;

    MapRaster height{0};
    MapRaster slope{0};
    /// Above 0 on slopes that face the sun, and below 0 on those that face away.
    MapRaster sunlight{0};

    /// How far it is to anything that nothing may be planted or built on.
    float roomAt(Vec2 point) const { return std::min({water(point), road(point), built(point)}); }
    /// How far it is to anything but open grass.
    float opennessAt(Vec2 point) const {
        return std::min({roomAt(point), town(point), farmland(point), rocks(point), forest(point)});
    }

    template <class Visit>
    void scatter(const Rect& area, float spacing, Visit visit) const {
        bake::scatter(area, spacing, seed, visit);
    }

private:
    Raster* rasterOf(ShapeKind kind);
    void reserveSites(int mapIndex);
    void floodMarshes();
    void raiseHills();
};

}  // namespace velmora::bake
