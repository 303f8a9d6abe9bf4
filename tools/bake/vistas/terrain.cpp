/*
 * Defines the land as functions of place alone, so any point can be asked for in any order without
 * a stored map. Height combines hills, peaks and a winding body of water; zero is the water's
 * surface and negative values are its bed. Colour is laid on in coats that depend on height, slope
 * and noise. Both use the same woodland and treetops, so trees are coloured where they are raised.
 */
#include "bake/vistas/terrain.h"

#include "battle/maps/noise.h"

namespace velmora::bake {
namespace {

/// Noise that crosses zero at every lattice point, which folds into straighter crests than smoothNoise does.
float slopeNoise(Vec2 point) {
    const int x = int(std::floor(point.x));
    const int y = int(std::floor(point.y));
    const Vec2 inCell = point - Vec2(x, y);
    const auto corner = [&](int i, int j) {
        // Each corner has a random slope, its second part drawn from a distant lattice point.
        // Multiplied by the offset from the corner, it gives zero at the corner itself.
        return dot(Vec2{latticeNoise(x + i, y + j), latticeNoise(x + i + 57, y + j - 91)}, inCell - Vec2(i, j));
    };
    const float u = smoothRamp(0, 1, inCell.x);
    return 2 * lerpClamped(lerpClamped(corner(0, 0), corner(1, 0), u), lerpClamped(corner(0, 1), corner(1, 1), u),
                           smoothRamp(0, 1, inCell.y));
}

/// Sharp crests from 0 to about 1, rough near their tops and smooth in the hollows.
float crests(Vec2 point, int layers) {
    float sum = 0;
    float weight = 0.62f;
    for (int layer = 0; layer < layers; ++layer) {
        const float fold = 1 - std::abs(slopeNoise(point));
        sum += weight * fold * fold;
        // A layer's weight shrinks to 0.54 of the last on a crest but to 0.3 in a hollow.
        weight *= 0.3f + 0.24f * fold;
        // Doubles the scale and turns the plane by about 37 degrees, so the lattices of successive
        // layers do not line up.
        point = Vec2{1.6f * point.x - 1.2f * point.y + 3.7f, 1.2f * point.x + 1.6f * point.y + 9.2f};
    }
    return sum;
}

/// Negative over the water.
float distanceFromShore(const Water& water, Vec2 place) {
    // The sine runs over the logarithm of the depth, so bends lengthen with distance instead of
    // crowding together. It needs place.y above -1. With an offset of 59.7 and a half width of 60,
    // one shore lies near -0.3 and the other far outside the view, which makes a sea.
    const float middle = water.offset + water.drift * place.y + water.winding * std::sin(5.2f * std::log(place.y + 1));
    const float raggedness = std::min(water.halfWidth, 2.0f) * 0.45f;
    return std::abs(place.x - middle) - water.halfWidth + raggedness * fractalNoise(place * 0.9f, 5);
}

float woodland(const Vista& vista, Vec2 place) {
    return smoothRamp(0, 0.1f, fractalNoise(place * 1.7f + 40.0f, 5, 0.68f) + (vista.woods - 0.5f) * 1.4f);
}

float treetops(Vec2 place) {
    return smoothRamp(-0.7f, 0.9f, smoothNoise(place * 42.0f));
}

Vec3 fieldColor(const Vista& vista, Vec2 place) {
    const Vec2 plot = rotated(place, 28) * Vec2{4.2f, 2.6f} + smoothNoise(place * 1.3f) * 0.5f;
    const int row = int(std::floor(plot.y));
    // Each row of plots is shifted by its own amount, so the hedges across it do not run on into
    // the next row.
    const float along = plot.x + latticeNoise(row, 3);
    const int column = int(std::floor(along));
    const Vec3 crop = lerpClamped(rgb(vista.grass), rgb(vista.dryGrass), 0.6f + latticeNoise(column, row));
    // Measuring to two sides of the plot is enough, as the neighbouring plots draw the hedges on
    // the other two.
    const float toHedge = std::min(along - float(column), plot.y - float(row));
    const float hedge = smoothRamp(0.1f, 0.05f, toHedge) * treetops(place);
    return lerpClamped(crop * (1 + 0.16f * latticeNoise(row, column)), rgb(vista.forest), hedge);
}

}  // namespace

float groundHeight(const Vista& vista, Vec2 place, int layers) {
    float massif = 0;
    for (const Peak& peak : vista.peaks) {
        const float closeness = clamp01(1 - distance(place, peak.place) / peak.radius);
        // Overlapping peaks take the higher value and do not add up. A peak of height 4 gives 3.8
        // at its centre and 4 * 0.5 * 0.8 = 1.6 halfway out.
        massif = std::max(massif, peak.height * closeness * (0.65f + 0.3f * closeness));
    }
    const float hills = vista.hillHeight * (0.75f + fractalNoise(place * 0.75f, std::min(layers, 6), 0.42f));
    const float shore = distanceFromShore(vista.water, place);
    // Hills sink to nothing at the shore. The second part rises to 0.012 within 0.08 of it on land
    // and slopes down without limit under water.
    float height = std::max(hills, 0.0f) * smoothRamp(0, 0.7f, shore) + std::min(shore * 0.15f, 0.012f);
    // High massifs may stand out into the water: half their height is added to the distance from
    // the shore.
    if (massif > 0)
        height += massif * (0.52f + 0.56f * crests(place * 0.33f, layers)) *
                  smoothRamp(0, 0.9f, shore + massif * 0.5f - 0.05f);
    // Trees add at most 0.011, and the coarse heights used for hidden ground and shadows leave
    // them out.
    if (layers > 6 && height > 0.01f && height < 0.8f) height += 0.011f * woodland(vista, place) * treetops(place);
    return height;
}

// The order of the coats matters, as later ones cover earlier ones: meadow, fields, rock, forest,
// the pale strip along the water, then snow.
Vec3 groundColor(const Vista& vista, Vec2 place, float height, Vec3 normal) {
    const float patch = fractalNoise(place * 3.0f, 5, 0.65f);
    Vec3 color = lerpClamped(rgb(vista.grass), rgb(vista.dryGrass), 0.5f + patch);
    const float tilled = smoothRamp(0, 0.1f, vista.fields * 2 - 1 + smoothNoise(place * 0.6f) * 0.9f);
    color = lerpClamped(color, fieldColor(vista, place), tilled * smoothRamp(0.5f, 0.3f, height));

    // Rock begins to show at a slope of about 31 degrees and is complete at about 47, apart from
    // the noise; great height bares it too.
    const float bare = smoothRamp(0.86f, 0.68f, normal.z + 0.1f * patch) + smoothRamp(0.7f, 1.6f, height);
    color = lerpClamped(color, rgb(vista.rock) * (1 + 0.25f * patch), bare);
    const float belowTreeLine = smoothRamp(0.95f, 0.6f, height + 0.3f * patch);
    color =
        lerpClamped(color, rgb(vista.forest) * (0.7f + 0.6f * treetops(place)), woodland(vista, place) * belowTreeLine);
    color = lerpClamped(color, rgb(vista.dryGrass) * 1.2f, smoothRamp(0.008f, 0.003f, height));

    // Snow needs both height above the snow line and a slope gentle enough to hold it, so steep
    // faces stay rock.
    const float snow = smoothRamp(0, 0.2f, height - vista.snowLine + 0.5f * patch) *
                       smoothRamp(0.52f, 0.64f, normal.z + 0.075f * height);
    return lerpClamped(color, Vec3{0.98f, 0.98f, 1}, snow);
}

}  // namespace velmora::bake
