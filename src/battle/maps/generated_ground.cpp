#include "battle/maps/generated_ground.h"

#include "battle/maps/battle_layers.h"
#include "battle/maps/battlefield.h"
#include "battle/maps/noise.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

/// Twelve to a unit, so that the field's edges fall between two pixels. The tiled detail supplies the sharpness.
constexpr int kGroundPixels = 504;
constexpr int kDetailTiles = 7;

constexpr Color kGrass = Color::hex(0x849c56);
constexpr Color kDryGrass = Color::hex(0xc2b87a);
constexpr Color kEarth = Color::hex(0xb08e62);
constexpr Color kOvercast = Color::hex(0xc4c8c8);
/// At full strength the tints would be garish.
constexpr float kTintStrength = 0.5f;

Color landColor(const GroundParameters& parameters, Vec2 at, float height) {
    const float drought = (parameters._random2 - 1) / 19;
    const float bareness = (parameters._random3 - 1) / 39;
    const float patches = fractalNoise(at * 0.33f, 5, 0.62f);
    const Color grass = lerpClamped(kGrass, kDryGrass, 0.1f + 0.8f * drought + 0.55f * patches + 0.3f * height);
    const float wear = fractalNoise(Vec2{at.y, at.x} * 0.4f, 5, 0.68f) + 0.8f * bareness;
    const Color land = lerpClamped(grass, kEarth, 0.6f * smoothRamp(0.45f, 1.25f, wear));
    const Color tint = lerpClamped(kWhite, parameters._color1, kTintStrength);
    return lerpClamped(land * tint, kOvercast, 2 * (1 - parameters._color1.a));
}

}  // namespace

std::vector<std::uint8_t> generateGroundPixels(const GroundParameters& parameters, int side) {
    const float pixel = kPaintedSurround.size().x / float(side);
    const Vec2 country{parameters._random1 * 7, parameters._random1 * -3};
    const auto pointOf = [&](int x, int y) {
        return Vec2{kPaintedSurround.min.x + (float(x) + 0.5f) * pixel,
                    kPaintedSurround.max.y - (float(y) + 0.5f) * pixel};
    };
    const auto heightOf = [&](int x, int y) { return fractalNoise((pointOf(x, y) + country) * 0.17f, 3, 0.42f); };

    // The light comes from the upper left, so each pixel is shaded against its neighbour there in the row above.
    std::vector<float> above(side + 1);
    std::vector<float> heights(side + 1);
    for (int x = -1; x < side; ++x) above[x + 1] = heightOf(x, -1);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(side * side) * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = -1; x < side; ++x) heights[x + 1] = heightOf(x, y);
        for (int x = 0; x < side; ++x) {
            const float slope = (heights[x + 1] - above[x]) / pixel;
            const float light = (1 + 0.055f * parameters._random4 * slope) * daylightAt(pointOf(x, y));
            const Color color = landColor(parameters, pointOf(x, y) + country, heights[x + 1]) * light;
            for (const float channel : {color.r, color.g, color.b, 1.0f}) {
                rgba.push_back(std::uint8_t(clamp01(channel) * 255));
            }
        }
        std::swap(above, heights);
    }
    return rgba;
}

Object& makeGeneratedGround(const GroundParameters& parameters) {
    Object& ground = createObject("marathonBM", kFieldCentre);
    ground.add<SpriteRenderer>(
        Sprite::fromPixels(kGroundPixels, kGroundPixels, generateGroundPixels(parameters, kGroundPixels)),
        kPaintedSurround.size(), BattleOrder::Surround);

    const Sprite detail("battle_maps/ground_detail");
    const Vec2 tile = kPaintedSurround.size() / float(kDetailTiles);
    for (int i = 0; i < kDetailTiles * kDetailTiles; ++i) {
        const int column = i % kDetailTiles - kDetailTiles / 2;
        const int row = i / kDetailTiles - kDetailTiles / 2;
        const Vec2 offset = Vec2{column, row} * tile;
        addSprite(ground, "Detail", detail, tile, BattleOrder::Ground, offset).color.a =
            daylightAt(kFieldCentre + offset);
    }
    return ground;
}

}  // namespace velmora
