/*
 * Paints a landscape by casting one column of the picture at a time over a height field. For each
 * column the painter steps away from the eye, asks the terrain for heights, and shades land or
 * water where it shows above nearer ground; the rows left over become sky. Haze and reflections
 * take their colours from the same clear sky, so distance, water and backdrop blend. Once all
 * columns are finished, a second pass smooths the pixels into brush strokes and adds canvas grain.
 */
#include "bake/vistas/painter.h"

#include <optional>

#include "bake/vistas/terrain.h"
#include "battle/maps/noise.h"

namespace velmora::bake {
namespace {

constexpr float kHorizon = 700;
// In pixels. The picture is 2200 wide, so its edges lie at bearings of -1 and 1, a view of 90
// degrees.
constexpr float kFocalLength = 1100;
constexpr float kFarthest = 60;
// Steps grow with depth, so they stay about even on the picture. On flat ground at its bottom, 500
// rows below the horizon, one step moves about 500 * 0.0026 = 1.3 rows.
constexpr float kStride = 1.0026f;
// groundHeight adds treetops only above 6 layers, so this count has to stay above that for woods
// to have any height.
constexpr int kFineLayers = 8;
constexpr int kCoarseLayers = 3;
constexpr int kBrushRadius = 2;

/// Walks each column of the picture from near to far, painting whatever rises above what it has painted.
class Painter {
public:
    // The vista is kept by reference and must outlive the painter. The light is normalized because
    // land uses its dot product with the normal as brightness.
    explicit Painter(const Vista& vista) : vista_(vista), light_(glm::normalize(vista.light)) {}

    void paintColumn(int x, std::vector<Vec3>& pixels) const {
        // The topmost row painted so far. Rows from here down are final, so nearer ground hides
        // what lies behind it without any depth buffer.
        int covered = kVistaHeight;
        const float bearing = (float(x) - kVistaWidth / 2.0f) / kFocalLength;
        // The colour of the last step, while the steps run on unbroken up a slope.
        std::optional<Vec3> below;
        for (float depth = vista_.eyeHeight; depth < kFarthest; depth *= kStride) {
            const Vec2 place{bearing * depth, depth};
            // The fine layers add little height, so hidden ground can be passed over without them.
            const float rough = groundHeight(vista_, place, kCoarseLayers);
            // The height is raised by 12% and 0.04 to make up for the missing fine layers. Too
            // small a margin would make ridges and trees vanish where they just show.
            if (rowOf(std::max(rough, 0.0f) * 1.12f + 0.04f, depth) >= covered) {
                // After a gap the next visible ground belongs to another slope, and blending from
                // the old colour would smear the ridge between them.
                below.reset();
                continue;
            }
            const float height = groundHeight(vista_, place, kFineLayers);
            // Negative heights are the bed of the water, whose surface lies at 0.
            const int top = std::max(rowOf(std::max(height, 0.0f), depth), 0);
            if (top >= covered) {
                below.reset();
                continue;
            }
            const Vec2 pixel(x, top);
            const Vec3 surface = height > 0 ? land(place, height) : water(place, pixel, -height);
            const Vec3 color = throughAir(surface, place, std::max(height, 0.0f), pixel);
            // Near the eye one step spans many rows: shading them from the step before keeps slopes from banding.
            const int rows = covered - top;
            // With covered at 900 and top at 896, rows 899 to 896 get t = 0.25, 0.5, 0.75 and 1,
            // so the last one has exactly the new colour.
            for (int row = 1; row <= rows; ++row) {
                const float t = float(row) / float(rows);
                pixels[--covered * kVistaWidth + x] = below ? lerpClamped(*below, color, t) : color;
            }
            below = color;
        }
        for (int y = 0; y < covered; ++y) pixels[y * kVistaWidth + x] = sky(Vec2(x, y));
    }

private:
    // Ground at eye height falls on the horizon at any depth. With an eye height of 0.5, ground of
    // height 0 at depth 5 falls on row 700 + 1100 * 0.5 / 5 = 810.
    int rowOf(float height, float depth) const {
        return int(kHorizon - kFocalLength * (height - vista_.eyeHeight) / depth);
    }

    // Is 1 at the sun and falls to 0.37 at a distance of `reach`. Shrinking the horizontal
    // distance makes the glow wider than it is high.
    float glow(Vec2 pixel, float reach) const {
        return std::exp(-length((pixel - vista_.sun) * Vec2{0.7f, 1}) / reach);
    }

    Vec3 clearSky(Vec2 pixel) const {
        const float elevation = clamp01(1 - pixel.y / kHorizon);
        const Vec3 low = lerpClamped(rgb(vista_.horizon), rgb(vista_.midSky), smoothRamp(-0.1f, 0.5f, elevation));
        const Vec3 color = lerpClamped(low, rgb(vista_.zenith), smoothRamp(0.25f, 0.95f, elevation));
        return lerpClamped(color, rgb(vista_.sunlight), 0.95f * glow(pixel, 190));
    }

    float cloudDensity(Vec2 pixel) const {
        // Treats the clouds as a flat ceiling: the factor grows from 900 / 830 = 1.08 at the top
        // row to 900 / 130 = 6.9 at the horizon, which crowds them together there. The 130 keeps
        // it finite.
        const float farness = 900 / (std::max(kHorizon - pixel.y, 0.0f) + 130);
        const Vec2 overhead = Vec2{(pixel.x - kVistaWidth / 2.0f) / 560, 2.6f} * farness + vista_.sun * 0.01f;
        return fractalNoise(overhead + 0.25f * smoothNoise(overhead * 2.0f), 7, 0.56f) + vista_.cloudCover - 0.55f;
    }

    Vec3 sky(Vec2 pixel) const {
        Vec3 color = clearSky(pixel) + rgb(vista_.sunlight) * 0.35f * glow(pixel, 50);
        color = lerpClamped(color, Vec3{1, 0.99f, 0.92f}, smoothRamp(30, 24, distance(pixel, vista_.sun)));

        const float density = cloudDensity(pixel);
        // Compares the density with that 14 pixels nearer the sun: where it thins out that way,
        // the cloud faces the light. With 0.2 here and 0.1 there the result is 0.4 + 0.26 - 0.1 =
        // 0.56.
        const float facingSun = clamp01(
            0.4f + 2.6f * (density - cloudDensity(pixel + normalized(vista_.sun - pixel) * 14.0f)) - 0.5f * density);
        const Vec3 dark = lerpClamped(clearSky(pixel), rgb(vista_.shade) * 0.8f, 0.5f);
        const Vec3 bright = lerpClamped(rgb(vista_.horizon), rgb(vista_.sunlight) * 1.1f, 1.5f * glow(pixel, 300));
        const Vec3 cloud = lerpClamped(dark, bright, facingSun * (0.45f + 1.3f * glow(pixel, 420)));
        return lerpClamped(color, cloud,
                           smoothRamp(0, 0.3f, density) * smoothRamp(kHorizon, kHorizon - 130, pixel.y) * 0.92f);
    }

    /// How clear of the ground a ray stays, from 0 when it strikes it to 1.
    float clearance(Vec3 from, Vec3 direction) const {
        float clear = 1;
        // Steps grow by 45%, so about 14 samples reach from 0.08 to 12.
        for (float travelled = 0.08f; travelled < 12 && clear > 0; travelled *= 1.45f) {
            const Vec3 point = from + direction * travelled;
            // Ground behind the eye is not tested. This also keeps the logarithm in
            // distanceFromShore within its range.
            if (point.y <= 0) break;
            const float ground = groundHeight(vista_, {point.x, point.y}, kCoarseLayers);
            // Dividing the gap by the distance gives shadows soft edges: a ray just touching the
            // ground counts 0.4, and one that clears it by 0.067 per unit travelled counts as
            // fully open.
            clear = std::min(clear, 0.4f + 9 * (point.z - ground) / travelled);
        }
        return clamp01(clear);
    }

    Vec3 land(Vec2 place, float height) const {
        // The step grows with depth and spans about 1100 * 0.0016 = 1.8 pixels, so slopes are
        // measured no finer than the picture can show.
        const float step = place.y * 0.0016f;
        const Vec3 normal =
            glm::normalize(Vec3{height - groundHeight(vista_, place + Vec2{step, 0}, kFineLayers),
                                height - groundHeight(vista_, place + Vec2{0, step}, kFineLayers), step});
        const float sunlit = clamp01(glm::dot(normal, light_)) * clearance({place, height}, light_);
        const Vec3 lighting = rgb(vista_.sunlight) * 1.35f * sunlit + rgb(vista_.shade) * (0.5f + 0.4f * normal.z);
        return groundColor(vista_, place, height, normal) * lighting;
    }

    Vec3 water(Vec2 place, Vec2 pixel, float depth) const {
        const float ripple = fractalNoise(place * Vec2{16, 46}, 3, 0.7f);
        const float swell = fractalNoise(place * Vec2{1.2f, 5}, 3, 0.7f);
        const float below = pixel.y - kHorizon;
        // The sky is mirrored at the horizon, and the noise shifts the mirrored row to break the
        // reflection up.
        const Vec3 mirrored = clearSky({pixel.x, kHorizon - below * (0.9f + 0.5f * ripple + 0.4f * swell)});
        Vec3 color = lerpClamped(mirrored, rgb(vista_.water.color), smoothRamp(-160, 380, below) * 0.8f);
        // This is the line of sight after it bounces off the water. Where land blocks it, the
        // reflected sky gives way to dark water.
        const float open = clearance({place, 0}, glm::normalize(Vec3{place, vista_.eyeHeight * (1 + 0.3f * ripple)}));
        color = lerpClamped(rgb(vista_.water.color) * 0.6f, color, 0.4f + 0.6f * open);

        // The sun's track widens from 30 at the horizon to 30 + 0.32 * 500 = 190 at the bottom of
        // the picture.
        const float sunPath = std::exp(-std::abs(pixel.x - vista_.sun.x) / (30 + 0.32f * below));
        color += rgb(vista_.sunlight) * sunPath * open * (0.2f + 0.8f * smoothRamp(0, 0.5f, ripple));
        return lerpClamped(color, rgb(vista_.horizon), smoothRamp(0.006f, 0, depth) * (0.4f + 0.5f * ripple));
    }

    Vec3 throughAir(Vec3 color, Vec2 place, float height, Vec2 pixel) const {
        const Vec3 air = clearSky({pixel.x, std::min(pixel.y, kHorizon)});
        // At a depth equal to the visibility, haze reaches 0.63.
        const float haze = 1 - std::exp(-place.y / vista_.visibility);
        color = lerpClamped(color, lerpClamped(rgb(vista_.midSky), air, haze + glow(pixel, 260)), haze);
        const float banks = clamp01(0.7f + fractalNoise(place * 0.55f + 9.0f, 3));
        const float mist =
            vista_.mist * banks * std::exp(-height / (0.4f * vista_.eyeHeight)) * smoothRamp(1, 9, place.y);
        // From depth 30 to kFarthest the land fades fully into the sky behind it, so the place
        // where the steps end does not show as an edge.
        return lerpClamped(color, air, std::max(mist, smoothRamp(0.5f, 1, place.y / kFarthest)));
    }

    const Vista& vista_;
    Vec3 light_;
};

/// Gives each pixel the colour of its calmest corners, which turns fine detail into brush strokes and keeps edges.
Vec3 brushed(const std::vector<Vec3>& pixels, int x, int y) {
    constexpr float kSamples = (kBrushRadius + 1) * (kBrushRadius + 1);
    Vec3 blend{0};
    float weights = 0;
    for (int corner = 0; corner < 4; ++corner) {
        Vec3 sum{0};
        float squares = 0;
        for (int j = 0; j <= kBrushRadius; ++j) {
            for (int i = 0; i <= kBrushRadius; ++i) {
                // Bit 0 of `corner` chooses right or left and bit 1 down or up, so the four
                // squares of 3 by 3 share the pixel itself. Clamping repeats the border pixels.
                const Vec3 sample = pixels[std::clamp(y + (corner & 2 ? j : -j), 0, kVistaHeight - 1) * kVistaWidth +
                                           std::clamp(x + (corner & 1 ? i : -i), 0, kVistaWidth - 1)];
                sum += sample;
                squares += glm::dot(sample, sample);
            }
        }
        const Vec3 mean = sum / kSamples;
        // This is the variance of the colours in the square. Rounding can make it slightly
        // negative, hence the abs, and the small addend prevents division by zero. An even square
        // weighs 100000 and one with variance 0.01 about 100, so a pixel beside an edge takes the
        // colour of its calmer side.
        const float unrest = std::abs(squares / kSamples - glm::dot(mean, mean)) + 1e-5f;
        blend += mean / unrest;
        weights += 1 / unrest;
    }
    return blend / weights;
}

}  // namespace

std::vector<Vec3> paintVista(const Vista& vista) {
    std::vector<Vec3> pixels(kVistaWidth * kVistaHeight);
    const Painter painter(vista);
    for (int x = 0; x < kVistaWidth; ++x) painter.paintColumn(x, pixels);

    // The result needs a buffer of its own, because brushed reads neighbours on all sides and must
    // see them unsmoothed.
    std::vector<Vec3> painting;
    for (int y = 0; y < kVistaHeight; ++y) {
        for (int x = 0; x < kVistaWidth; ++x) {
            const float canvasGrain = 1 + 0.016f * fractalNoise(Vec2(x, y) * Vec2{0.08f, 0.3f}, 3, 0.8f);
            painting.push_back(brushed(pixels, x, y) * canvasGrain);
        }
    }
    return painting;
}

}  // namespace velmora::bake
