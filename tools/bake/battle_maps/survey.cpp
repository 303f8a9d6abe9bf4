/*
 * Measures a map description into rasters that the painters can query at any point. Shapes are
 * first added to the raster of their kind, then fords and deep water are joined, sites reserved,
 * hills raised and marshes flooded. That order matters: the relief sinks towards the water as it
 * stands before the pools are added, and the pools keep away from sites that must already be in
 * the built raster.
 */
#include "bake/battle_maps/survey.h"

#include "battle/maps/map_positions.h"
#include "battle/maps/noise.h"

namespace velmora::bake {
namespace {

constexpr float kCampClearing = 1.15f;
constexpr float kFarmsteadClearing = 0.55f;

Outline circleAround(Vec2 centre, float radius) {
    Outline circle;
    for (int degrees = 0; degrees < 360; degrees += 30) circle.push_back(centre + directionOf(float(degrees)) * radius);
    return circle;
}

/// 1 along sharp crests, falling towards 0 between them.
float crestNoise(Vec2 point) {
    // The small constant rounds the crest where the noise passes through 0: the result there is
    // about 0.94 instead of a sharp 1, and a noise of 0.5 gives about 0.5.
    const float noise = fractalNoise(point, 3, 0.45f);
    return 1 - std::sqrt(noise * noise + 0.004f);
}

}  // namespace

Survey::Survey(MapDescription description, int mapIndex) : map(std::move(description)) {
    // The name alone decides the seed, so a map keeps its pattern from one bake to the next, and
    // renaming it changes the pattern. The sum may wrap round, which is harmless for an unsigned
    // number.
    for (const char letter : map.name) seed = seed * 131 + std::uint64_t(letter);
    noiseOffset = Random(seed).insideUnitCircle() * 90.0f;

    for (const MapShape& shape : map.shapes) {
        if (Raster* raster = rasterOf(shape.kind)) raster->addPolygons({shape.outline});
    }
    // Until here water holds only the fords. Deep water keeps its own raster as well, so that
    // shallows can still be told apart.
    water.transform([&](Vec2 point, float gap) { return std::min(gap, deep(point)); });
    reserveSites(mapIndex);
    raiseHills();
    floodMarshes();
}

Raster* Survey::rasterOf(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Forest: return &forest;
        case ShapeKind::Marsh: return &marsh;
        case ShapeKind::Ford: return &water;
        case ShapeKind::DeepWater: return &deep;
        case ShapeKind::Rocks: return &rocks;
        case ShapeKind::Wall:
        case ShapeKind::Temple: return &built;
        case ShapeKind::InsideWalls: return &insideWalls;
        case ShapeKind::Fields:
        case ShapeKind::Vineyard:
        case ShapeKind::Orchard: return &farmland;
        case ShapeKind::Town: return &town;
        case ShapeKind::Road: return &road;
        case ShapeKind::Sand: return &sand;
        case ShapeKind::Snow: return &snow;
        case ShapeKind::Scrub: return &scrub;
        // Hills are turned into height by raiseHills, and ships are not measured at all.
        case ShapeKind::Hill:
        case ShapeKind::Ship: break;
    }
    return nullptr;
}

// Joins a circle for each camp and farmstead to the built raster, through which roomAt keeps
// plants and boulders off them.
void Survey::reserveSites(int mapIndex) {
    const CampSites& camps = dic_CampsPos(mapIndex);
    for (const MapPoint& camp : {camps.player, camps.enemy}) {
        built.addPolygons({circleAround(camp.position(), kCampClearing)});
    }
    for (const MapPoint& house : dic_destroyableAreasPos(map.siegeNumber)) {
        built.addPolygons({circleAround(house.position(), kFarmsteadClearing)});
    }
}

void Survey::floodMarshes() {
    water.transform([&](Vec2 point, float gap) {
        if (marsh(point) > 1) return gap;
        // The noise runs faster in y than in x, so the pools come out longer from side to side.
        const Vec2 at = (point + noiseOffset) * Vec2{0.95f, 1.5f};
        const float dryness = smoothRamp(-0.7f, 0.15f, marsh(point)) + smoothRamp(0.5f, 0, built(point));
        // Well inside the marsh and away from buildings, dryness is 0 and there is water wherever
        // the noise is below about 0.1. One full step of dryness adds 0.3, so the noise must then
        // fall below about -0.62.
        return std::min(gap, 0.42f * fractalNoise(at, 4, 0.55f) - 0.04f + 0.3f * dryness + std::max(marsh(point), 0.f));
    });
}

void Survey::raiseHills() {
    for (const MapShape& shape : map.shapes) {
        if (shape.kind != ShapeKind::Hill) continue;
        MapRaster hill;
        hill.addPolygons({shape.outline});
        height.transform([&](Vec2 point, float below) {
            // Each hill is measured in a raster of its own and added to the ground below, so
            // overlapping hills pile up. The slope begins 0.9 units outside the outline.
            return below + shape.height * smoothRamp(0.9f, -MapRaster::kReach, hill(point));
        });
    }
    // Blurring comes before the noise is added, so it rounds the hills without wearing down the
    // crests.
    height.blur(0.6f);
    height.transform([&](Vec2 point, float hills) {
        const Vec2 at = point + noiseOffset;
        const float swell = 0.42f * fractalNoise(at * 0.21f, 5, 0.44f);
        const float spurs =
            hills > 0.01f ? hills * (0.55f + 0.42f * crestNoise(at * 0.27f) + 0.09f * crestNoise(at * 0.8f)) : hills;
        const float stony = smoothRamp(0.35f, -0.9f, rocks(point));
        const float crags = stony > 0 ? stony * (0.75f * crestNoise(at * 0.62f) + 0.22f * crestNoise(at * 1.9f)) : 0;
        return spurs + swell + crags + 0.2f * smoothRamp(-0.2f, 1.3f, water(point));
    });
    slope.transform([&](Vec2 point, float) { return length(height.gradient(point)); });
    sunlight.transform([&](Vec2 point, float) {
        // The gradient points uphill, so a slope that faces the sun has a negative product with
        // kSunward. The division keeps the result between -1 and 1: a facing of 0.75 becomes 0.5.
        const float facing = -dot(height.gradient(point), kSunward);
        return facing / (0.75f + std::abs(facing));
    });
}

}  // namespace velmora::bake
