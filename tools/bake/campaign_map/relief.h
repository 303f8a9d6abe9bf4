#pragma once

#include "bake/campaign_map/country.h"
#include "bake/painting/canvas.h"
#include "bake/painting/raster.h"

namespace velmora::bake {

/// The lie of the land on one canvas. All of it depends on map coordinates alone, so pieces meet without a seam.
struct Relief {
    Relief(const Canvas& canvas, const Country& country);

    // Distances, negative on land for the two coasts and in the water for the lakes.

    /// Exact, but only close to the shore.
    Raster shore;
    Raster coast;
    Raster lake;
    Raster river;
    Raster highway;
    /// To any road, town or farm.
    Raster settled;
    Raster farm;

    /// 0 in the plains, and about 1 along the spine of the Alps.
    Raster upland;
    Raster height;
    /// From 0 in the green north to 1 in the desert.
    Raster dryness;
    /// From 0 in the open to 1 in thick forest, before roads and peaks are cleared.
    Raster woodland;

    /// From -1 on slopes that face away from the sun to 1 on those that face it.
    float sunlightAt(Vec2 point) const;
    float forestAt(Vec2 point) const;
    /// How far it is to the nearest water.
    float drylandAt(Vec2 point) const { return std::min({-coast(point), lake(point), river(point)}); }

private:
    void measure(const Country& country);
    void raiseLand(const Country& country, float pixelSize);
    void settleClimate();
};

/// A river's course as it is painted, with small bends between the given points.
Line meandering(const Line& river);

}  // namespace velmora::bake
