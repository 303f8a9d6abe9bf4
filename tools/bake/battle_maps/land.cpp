/*
 * Colours the ground pixel by pixel in two passes. `paintLand` ignores what is on the canvas and
 * blends the covers over grass; `paintReliefAndWater` reworks the colours it finds, adding roads,
 * grain, relief and water in that order, so whatever is painted between the two passes is shaded
 * and flooded as well. Most of the survey's rasters used here give the distance to an edge,
 * negative inside, and `smoothRamp` turns that into an opacity. The shared fray shifts those edges
 * so that they look ragged.
 */
#include "bake/battle_maps/painters.h"
#include "battle/maps/noise.h"

namespace velmora::bake {
namespace {

constexpr Color kSand = Color::hex(0xe2d3a6);
constexpr Color kSnow = Color::hex(0xf0f4f6);
constexpr Color kScree = Color::hex(0x96928a);
constexpr Color kLeafLitter = Color::hex(0x4c5630);
constexpr Color kSedge = Color::hex(0x5f7f58);
constexpr Color kPaving = Color::hex(0xcdbd9a);
constexpr Color kFoam = Color::hex(0xf0f6ec);
constexpr Color kContourInk = Color::hex(0x5c4426);
constexpr Color kSunlit{1.3f, 1.27f, 1.2f};
constexpr Color kShaded{0.5f, 0.57f, 0.64f};
constexpr float kContourInterval = 0.2f;

/// Ragged at the scale of a tussock, to break up the edges that the rasters keep smooth.
float frayAt(Vec2 point) {
    return fractalNoise(point * 5.5f, 3, 0.7f);
}

/// Sand takes on some of the country's colour, so that it is grey in winter.
Color sandOf(const MapDescription& map) {
    return lerpClamped(kSand, map.dryGrass, 0.45f);
}

Color withRoad(Color land, const Survey& survey, Vec2 point, float fray) {
    const float gap = survey.road(point);
    if (gap > 0.3f) return land;
    const Color dust = lerpClamped(survey.map.earth, sandOf(survey.map), 0.6f);
    // The order matters: first a darker verge along the edge, then dust over the road itself, then
    // a rut just inside the edge, which the dust would otherwise hide.
    land = shaded(land, 1 - 0.09f * onLine(gap + 0.04f * fray - 0.04f, 0.09f));
    land = lerpClamped(land, dust, 0.86f * smoothRamp(0.03f, -0.04f, gap + 0.05f * fray));
    return shaded(land, 1 - (0.11f + 0.09f * fray) * onLine(gap + 0.085f, 0.03f));
}

Color withRelief(Color land, const Survey& survey, Vec2 point, float pixel) {
    const float sun = survey.sunlight(point);
    land = land * (sun > 0 ? lerpClamped(kWhite, kSunlit, sun) : lerpClamped(kWhite, kShaded, -sun));

    const float slope = survey.slope(point);
    // The added 100 keeps the number positive, so that cutting it to an int rounds down below sea
    // level too: a height of -0.1 gives 99.5 and a fraction of 0.5, where -0.5 alone would give a
    // negative one.
    const float level = survey.height(point) / kContourInterval + 100;
    // Dividing the height left to the contour by the slope gives a distance on the ground, so
    // lines are equally thick on steep and gentle land. They fall at half intervals, such as 0.1
    // and 0.3. The tiny term guards flat ground against division by zero.
    const float gap = (level - float(int(level)) - 0.5f) * kContourInterval / (slope + 1e-4f);
    // No contour shows on slopes under 0.14 or inside rocks.
    const float ink = 0.2f * smoothRamp(0.14f, 0.35f, slope) * smoothRamp(0, 0.5f, survey.rocks(point));
    return lerpClamped(land, kContourInk, ink * onLine(gap, 0.012f + pixel));
}

Color withWater(Color land, const Survey& survey, Vec2 point, float fray, float pixel) {
    const float shore = survey.water(point);
    if (shore > 0.4f) return land;
    const float gap = shore + 0.03f * fray;
    // The damp bank darkens from 0.16 outside the shore. It comes before the return below because
    // dry pixels need it too.
    land = land * lerpClamped(kWhite, Color{0.74f, 0.75f, 0.72f}, smoothRamp(0.16f, -0.02f, gap));
    if (gap > pixel) return land;

    const MapDescription& map = survey.map;
    const Vec2 at = point + survey.noiseOffset;
    const float swirl = fractalNoise(at * 0.7f, 3);
    const float toDeep = survey.deep(point) + 0.05f * fray + 0.14f * swirl;
    // The four weights add up to 1.06, so the depth can pass 1; the blend into the deep colour
    // clamps it.
    const float depth = 0.26f * smoothRamp(0, -1.1f, gap + 0.45f * swirl) +
                        0.24f * smoothRamp(1.5f, 0, toDeep + 0.5f * swirl) + 0.26f * smoothRamp(0.14f, -0.2f, toDeep) +
                        0.3f * smoothRamp(0, -1.9f, toDeep + 0.3f * swirl);
    Color water = lerpClamped(map.shallowWater, map.deepWater, depth);
    // Where the water can be waded, its bed shows through in shoals.
    const float shoal = smoothRamp(-0.1f, 0.7f, fractalNoise(at * Vec2{0.4f, 0.75f}, 4, 0.6f));
    water = lerpClamped(water, kSand,
                        0.3f * shoal * smoothRamp(0.2f, 1.4f, toDeep) * smoothRamp(-0.1f, 0.3f, survey.marsh(point)));
    // Near the shore up to 40 percent of the land shows through, with the shading it has gained so
    // far.
    water = lerpClamped(water, land, 0.4f * smoothRamp(-0.4f, 0, gap));
    water = shaded(water, 1 + 0.035f * smoothNoise(at * Vec2{3.4f, 13} + swirl * 3) + 0.04f * swirl * (1 - depth));
    // Looks a little way towards the sun: where that point is already land, the bank throws its
    // shade on this water.
    water = shaded(water, 1 - 0.2f * smoothRamp(-0.05f, 0.06f, survey.water(point + kSunward * 0.09f)));

    // The engraver's water lines: they follow the shore, each fainter and farther from the last.
    float foam = 0.5f * onLine(gap + 0.025f, 0.016f + pixel);
    float strength = 0.26f * clamp01(0.75f + swirl);
    for (const float offshore : {0.14f, 0.3f, 0.52f, 0.82f}) {
        foam += strength * onLine(shore + offshore + 0.012f * fray, 0.01f + pixel);
        // Each line keeps 72 percent of the last one's strength: 0.26, 0.19, 0.13, 0.10.
        strength *= 0.72f;
    }
    water = lerpClamped(water, kFoam, foam * (0.35f + 0.65f * smoothRamp(-0.1f, 0.3f, survey.marsh(point))));
    // Blending over one pixel to each side smooths the shoreline. The ramp is 0 at `gap` equal to
    // `pixel`, just where the early return stops, so no seam appears.
    return lerpClamped(land, water, smoothRamp(pixel, -pixel, gap));
}

}  // namespace

void paintLand(Canvas& canvas, const Survey& survey) {
    const MapDescription& map = survey.map;
    MapRaster dryness;
    dryness.transform([&](Vec2 point, float) {
        return 0.42f + 0.55f * fractalNoise((point + survey.noiseOffset) * 0.26f, 5, 0.62f) +
               0.14f * survey.height(point) - 0.4f * smoothRamp(1.8f, 0, survey.water(point));
    });
    MapRaster wear;
    // The noise offset is subtracted here but added for the dryness, so that bare earth does not
    // simply follow the dry grass.
    wear.transform([&](Vec2 point, float) {
        return fractalNoise((point - survey.noiseOffset) * 0.36f, 5, 0.66f) + 0.12f * survey.slope(point) +
               0.3f * smoothRamp(0.7f, -0.7f, survey.scrub(point)) + 0.25f * smoothRamp(0.7f, 0, survey.road(point));
    });
    const Color sand = sandOf(map);
    const Color scree = lerpClamped(kScree, map.earth, 0.4f);

    canvas.repaint([&](Vec2 point, Color) {
        const float fray = frayAt(point);
        Color land = lerpClamped(map.grass, map.dryGrass, dryness(point) + 0.15f * fray);
        // Each call blends over the colour left by the ones before, so later covers win: paving
        // lies over leaf litter and snow. A wider softness also lets the fray move the edge
        // farther.
        const auto cover = [&](const Raster& gap, Color color, float opacity, float softness) {
            const float amount = smoothRamp(softness, -softness, gap(point) + 0.7f * softness * fray);
            land = lerpClamped(land, color, opacity * amount);
        };
        land = lerpClamped(land, map.earth, 0.46f * smoothRamp(0.2f, 1.0f, wear(point) + 0.2f * fray));
        cover(survey.marsh, kSedge, 0.66f, 0.22f);
        cover(survey.sand, sand, 0.85f, 0.24f);
        cover(survey.snow, kSnow, 0.8f, 0.8f);
        cover(survey.forest, kLeafLitter, 0.5f, 0.3f);
        // Scree thickens with the slope, from 0.35 on level ground to 0.9 on steep rock.
        cover(survey.rocks, scree, 0.35f + 0.55f * smoothRamp(0.2f, 0.8f, survey.slope(point) + 0.25f * fray), 0.3f);
        cover(survey.insideWalls, kPaving, 0.45f, 0.05f);
        cover(survey.town, kPaving, 0.6f, 0.3f);
        return land;
    });
}

void paintReliefAndWater(Canvas& canvas, const Survey& survey) {
    const float pixel = canvas.pixelSize();
    canvas.repaint([&](Vec2 point, Color land) {
        const float fray = frayAt(point);
        land = withRoad(land, survey, point, fray);
        land = shaded(land, 1 + 0.022f * fray + 0.028f * smoothNoise({31 * point.x + 14 * point.y, 24 * point.y}));
        // Relief goes on before water, so hill shading and contours reach the water only faintly,
        // through the land that shows in the shallows.
        return withWater(withRelief(land, survey, point, pixel), survey, point, fray, pixel);
    });
}

}  // namespace velmora::bake
