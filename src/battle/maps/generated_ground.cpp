/*
 * Paints open country from a few parameters: a land picture made of noise, with tiled detail,
 * farms and woods on top. generateGroundPixels works row by row, taking the light from the slope
 * between neighbouring heights and the colour from landColor. makeGeneratedGround shows the
 * result, has addLandBeyond continue it outwards, then adds detail and features that follow the
 * same daylight and shade. The features' random numbers are seeded from the parameters, so the
 * same parameters and map strew them alike.
 */
#include "battle/maps/generated_ground.h"

#include "battle/maps/battle_layers.h"
#include "battle/maps/battle_map_objects.h"
#include "battle/maps/battlefield.h"
#include "battle/maps/noise.h"
#include "battle/maps/outline.h"
#include "platform/random.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

/// Twelve to a unit, so that the field's edges fall between two pixels. The tiled detail supplies the sharpness.
constexpr int kGroundPixels = 504;
// An odd count puts one tile squarely on the field's centre and the outer ones flush with the
// surround's edges: 42 / 7 makes tiles of 6 units.
constexpr int kDetailTiles = 7;
/// Tiles of detail lie also on the land beyond, as far as its shade lets them be seen.
constexpr int kDetailReach = 6;

constexpr Color kGrass = Color::hex(0x849c56);
constexpr Color kDryGrass = Color::hex(0xc2b87a);
constexpr Color kEarth = Color::hex(0xb08e62);
constexpr Color kOvercast = Color::hex(0xc4c8c8);
/// At full strength the tints would be garish.
constexpr float kTintStrength = 0.5f;

Color tintOf(const GroundParameters& parameters) {
    return lerpClamped(kWhite, parameters._color1, kTintStrength);
}

Color landColor(const GroundParameters& parameters, Vec2 at, float height) {
    // Both scales are brought to 0 to 1: a _random2 of 20 gives a drought of 1, and a _random3 of
    // 1 a bareness of 0.
    const float drought = (parameters._random2 - 1) / 19;
    const float bareness = (parameters._random3 - 1) / 39;
    const float patches = fractalNoise(at * 0.33f, 5, 0.62f);
    const Color grass = lerpClamped(kGrass, kDryGrass, 0.1f + 0.8f * drought + 0.55f * patches + 0.3f * height);
    // Swapped coordinates and another scale keep the bare patches from simply following the dry
    // ones.
    const float wear = fractalNoise(Vec2{at.y, at.x} * 0.4f, 5, 0.68f) + 0.8f * bareness;
    const Color land = lerpClamped(grass, kEarth, 0.6f * smoothRamp(0.45f, 1.25f, wear));
    // An opacity of 0.8 mixes in 0.4 of the overcast grey; at 0.5 or less the land turns wholly
    // grey.
    return lerpClamped(land * tintOf(parameters), kOvercast, 2 * (1 - parameters._color1.a));
}

/// Patches of farmland and copses, strewn alike whenever the parameters are alike.
void strewFeatures(Object& ground, const GroundParameters& parameters, const MapDescription& map) {
    constexpr Vec2 kFieldsSize{11, 8};
    // Farms, woods and copses draw from this one sequence in turn, so a draw added or dropped
    // early on changes everything strewn after it.
    Random random(std::uint64_t(parameters._random1 * 7919) * 31 + std::uint64_t(parameters._random3 * 104729));
    const float washedOut = clamp01(2 * (1 - parameters._color1.a));
    const auto place = [&](const std::string& picture, Vec2 size, Vec2 at, float angle) {
        Object& feature = ground.createChild("Feature", at - kFieldCentre, angle);
        // The land pixels and the detail are dimmed by the same two functions; without them a
        // feature would stand out brightly in the shaded country.
        const float light = daylightAt(at) * (1 - shadeBeyondSurround(at));
        feature.add<SpriteRenderer>(Sprite(picture), size, BattleOrder::Ground).color =
            (tintOf(parameters) * light).withAlpha(1 - 0.4f * washedOut);
    };
    const auto anywhere = [&](const Rect& area) {
        return Vec2{random.range(area.min.x, area.max.x), random.range(area.min.y, area.max.y)};
    };

    // Green country is farmed more than parched. The farms lie round the middle, where the armies meet.
    const int farms = random.range(3, 5) + (parameters._random2 < 8 ? 1 : 0);
    const float firstBearing = random.range(0.0f, 360.0f);
    for (int i = 0; i < farms; ++i) {
        // The farms are spaced evenly and then jittered. Four of them lie 90 degrees apart, give
        // or take 25 each, so neighbours keep at least 40 degrees between them.
        const float bearing = firstBearing + float(i) * 360 / float(farms) + random.range(-25.0f, 25.0f);
        const Vec2 at =
            kFieldCentre + directionOf(bearing) * Vec2{random.range(6.0f, 12.0f), random.range(5.0f, 13.0f)};
        const std::string picture =
            "battle_maps/marathon_fields_" + std::to_string(random.range(0, kMarathonFieldPictures));
        place(picture, kFieldsSize * random.range(0.85f, 1.15f), at, random.range(-35.0f, 35.0f));
    }
    // The map's forests run on beyond the field, where only the ground shows them; copses of its lone trees
    // dot the country round it.
    const auto wood = [&](std::string_view species, int variant) {
        // An unlisted species falls back to the first one, so that the name always belongs to a
        // species in kWoodSpecies.
        const bool isKnown =
            std::find(std::begin(kWoodSpecies), std::end(kWoodSpecies), species) != std::end(kWoodSpecies);
        return "battle_maps/marathon_wood_" + std::string(isKnown ? species : kWoodSpecies[0]) + "_" +
               std::to_string(variant);
    };
    constexpr Vec2 kWoodSize{6, 6};
    constexpr float kStandSpacing = 2.1f;
    for (const MapShape& forest : map.shapes) {
        if (forest.kind != ShapeKind::Forest) continue;
        const Rect bounds = boundsOf(forest.outline);
        for (float y = bounds.min.y; y <= bounds.max.y; y += kStandSpacing) {
            for (float x = bounds.min.x; x <= bounds.max.x; x += kStandSpacing) {
                // A loose grid over the forest's bounding box, each point nudged by up to half a
                // unit so that no rows show. Points outside the outline, or within 0.3 of the
                // field, are dropped.
                const Vec2 at = Vec2{x, y} + Vec2{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
                if (!encloses(forest.outline, at) || kField.grown(0.3f).contains(at)) continue;
                place(wood(forest.style, 0), kWoodSize * random.range(0.9f, 1.15f), at, 0);
            }
        }
    }
    const int copses = random.range(14, 22);
    for (int i = 0; i < copses; ++i) {
        const Vec2 at = anywhere(kField.grown(9));
        const int variant = random.range(0, kMarathonWoodPictures);
        const float size = random.range(0.85f, 1.2f);
        // Variant and size are drawn before this test, so a dropped copse uses up as many numbers
        // as a planted one. It is not replaced, which makes the count an upper limit.
        if (kField.grown(1).contains(at)) continue;
        place(wood(map.loneTreeSpecies, variant), kWoodSize * size, at, 0);
    }
}

}  // namespace

std::vector<std::uint8_t> generateGroundPixels(const GroundParameters& parameters, int side) {
    const float pixel = kPaintedSurround.size().x / float(side);
    // Moves the window over the noise, so that each _random1 shows another stretch: 10 gives an
    // offset of (70, -30).
    const Vec2 country{parameters._random1 * 7, parameters._random1 * -3};
    const auto pointOf = [&](int x, int y) {
        return Vec2{kPaintedSurround.min.x + (float(x) + 0.5f) * pixel,
                    kPaintedSurround.max.y - (float(y) + 0.5f) * pixel};
    };
    const auto heightOf = [&](int x, int y) { return fractalNoise((pointOf(x, y) + country) * 0.17f, 3, 0.42f); };

    // The light comes from the upper left, so each pixel is shaded against its neighbour there in the row above.
    std::vector<float> above(side + 1);
    // In both rows element x + 1 holds column x. That leaves element 0 for column -1, which the
    // first pixel needs as its upper-left neighbour.
    std::vector<float> heights(side + 1);
    for (int x = -1; x < side; ++x) above[x + 1] = heightOf(x, -1);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(side * side) * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = -1; x < side; ++x) heights[x + 1] = heightOf(x, y);
        for (int x = 0; x < side; ++x) {
            // Ground that rises away from the upper left faces the light and brightens. With
            // _random4 at 10, a slope of 0.2 gives 1 + 0.055 * 10 * 0.2 = 1.11 before daylight.
            const float slope = (heights[x + 1] - above[x]) / pixel;
            const float light = (1 + 0.055f * parameters._random4 * slope) * daylightAt(pointOf(x, y));
            const Color color = landColor(parameters, pointOf(x, y) + country, heights[x + 1]) * light;
            // The alpha is written as 1 whatever the tint's opacity. Clamping has to come before
            // the cast, since the light can push a channel past 1 and out of a byte's range.
            for (const float channel : {color.r, color.g, color.b, 1.0f}) {
                rgba.push_back(std::uint8_t(clamp01(channel) * 255));
            }
        }
        // This row becomes the one above; the stale values now in heights are overwritten before
        // the next row reads them.
        std::swap(above, heights);
    }
    return rgba;
}

Object& makeGeneratedGround(const GroundParameters& parameters, int mapIndex) {
    Object& ground = createObject("marathonBM", kFieldCentre);
    const Sprite land =
        Sprite::fromPixels(kGroundPixels, kGroundPixels, generateGroundPixels(parameters, kGroundPixels));
    ground.add<SpriteRenderer>(land, kPaintedSurround.size(), BattleOrder::Surround);
    addLandBeyond(ground, land);

    const Sprite detail("battle_maps/ground_detail");
    const Vec2 tile = kPaintedSurround.size() / float(kDetailTiles);
    for (int column = -kDetailReach; column <= kDetailReach; ++column) {
        for (int row = -kDetailReach; row <= kDetailReach; ++row) {
            const Vec2 at = kFieldCentre + Vec2{column, row} * tile;
            // The detail fades with the light: it is at full strength for tiles centred on the
            // field, and at 1 - 0.3 - 0.22 * 2 / 9, about 0.65, for those 12 units out.
            addSprite(ground, "Detail", detail, tile, BattleOrder::Ground, at - kFieldCentre).color.a =
                daylightAt(at) * (1 - shadeBeyondSurround(at));
        }
    }
    strewFeatures(ground, parameters, loadMapDescription(mapIndex));
    return ground;
}

}  // namespace velmora
