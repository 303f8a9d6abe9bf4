/*
 * Paints the country in layers, pixel by pixel for land and water and with the pen for the rest.
 * One `Relief` is built per canvas and asked by the later steps for heights, distances and
 * climate, so that they agree on where things lie. Each layer covers those before it, which makes
 * the order of the calls in `paintCountry` part of the result. The region washes need no relief
 * and go on a canvas of their own.
 */
#include "bake/campaign_map/painting.h"

#include "bake/campaign_map/countryside.h"

namespace velmora::bake {
namespace {

/// From wet to dry.
constexpr Color kLowlands[]{Color::hex(0x7c965a), Color::hex(0x9ca664), Color::hex(0xbcb46e), Color::hex(0xd0b678),
                            Color::hex(0xe0c690)};
constexpr Color kForestFloor = Color::hex(0x55703c);
constexpr Color kMoor = Color::hex(0xa08c60);
constexpr Color kRock = Color::hex(0x968c80);
constexpr Color kSnow = Color::hex(0xdde2e4);
constexpr Color kBeach = Color::hex(0xe6d6a4);
constexpr Color kShallows = Color::hex(0x86bcb0);
constexpr Color kShelf = Color::hex(0x4a8a98);
constexpr Color kOpenSea = Color::hex(0x336680);
constexpr Color kFoam = Color::hex(0xe8f4ea);
constexpr Color kInk = Color::hex(0x33261a);
constexpr Color kParchment = Color::hex(0xe6d5ac);
constexpr Color kSunlit{1.32f, 1.28f, 1.18f};
constexpr Color kShaded{0.42f, 0.48f, 0.6f};

Color lowlandColor(float dryness) {
    // Stopping short of 1 keeps the second index inside the table. A dryness of 1 gives 0.999 * 4
    // = 3.996, a blend of colours 3 and 4 that is almost wholly the last; 0.5 gives exactly colour
    // 2.
    const float step = std::clamp(dryness, 0.0f, 0.999f) * float(std::size(kLowlands) - 1);
    return lerpClamped(kLowlands[int(step)], kLowlands[int(step) + 1], step - float(int(step)));
}

Color landColor(const Relief& relief, Vec2 point) {
    const float mottle = fractalNoise(point * 8.0f, 3, 0.7f);
    const float height = relief.height(point);
    const float sun = relief.sunlightAt(point);
    Color land = lowlandColor(relief.dryness(point) + 0.06f * mottle);
    // Each cover hides part of the one before: forest grows over moor, rock breaks through both,
    // and snow lies on top. Light comes last, so that it falls on all of them.
    land = lerpClamped(land, kMoor, 0.65f * smoothRamp(0.14f, 0.44f, height));
    land = lerpClamped(land, kForestFloor, 0.55f * relief.forestAt(point));
    land = lerpClamped(land, kRock, 0.85f * smoothRamp(0.34f, 0.55f, height + 0.04f * mottle));
    // The snow line falls towards the north, and lies lower in the shade.
    const float snowLine = 0.6f - 0.014f * point.y + 0.05f * sun + 0.05f * mottle;
    // On unlit ground the line stands at 0.6 where y is 0 and at 0.88 where y is -20, leaving the
    // noise aside. Snow begins 0.09 below the line and is full 0.07 above it.
    land = lerpClamped(land, kSnow, smoothRamp(-0.09f, 0.07f, height - snowLine));
    land = land * (sun > 0 ? lerpClamped(kWhite, kSunlit, sun) : lerpClamped(kWhite, kShaded, -sun));
    return shaded(land, 1 + 0.025f * mottle);
}

/// `offshore` is exact, and `farOffshore` goes on where it ends.
Color waterColor(Vec2 point, float offshore, float farOffshore, float pixel) {
    const float swell = fractalNoise(point * 0.9f, 4, 0.6f);
    Color water = lerpClamped(kShallows, kShelf, smoothRamp(-0.1f, 0.5f, farOffshore * (1 + 0.5f * swell)));
    water = lerpClamped(water, kOpenSea, smoothRamp(0.25f, 2, farOffshore) * (0.85f + 0.2f * swell));
    water = shaded(water, 1 + 0.016f * smoothNoise(point * Vec2{7, 24} + swell * 4));
    // The engraver's water lines follow the shore, each fainter and farther from the last.
    float foam =
        0.6f * onLine(offshore - 0.014f, 0.009f + pixel / 2) + 0.3f * onLine(offshore - 0.065f, 0.005f + pixel);
    float strength = 0.2f;
    // These lines use `farOffshore` because the exact distance ends at 0.14, the reach of
    // `Relief::shore`. Their strengths are 0.2, 0.13 and about 0.085. Half a width that includes
    // the pixel keeps thin lines visible in coarse pictures.
    for (const float line : {0.14f, 0.24f, 0.38f}) {
        foam += strength * onLine(farOffshore - line, 0.005f + pixel);
        strength *= 0.65f;
    }
    return lerpClamped(water, kFoam, foam);
}

void paintWater(Canvas& canvas, const Relief& relief) {
    const float pixel = canvas.pixelSize();
    canvas.repaint([&](Vec2 point, Color land) {
        const float inLake = -relief.lake(point);
        const float smooth = std::max(relief.shore(point), inLake);
        // With noise between -1 and 1, the beach reaches at most 0.065 + 0.035 = 0.1 inland and
        // the shoreline shifts by 0.012, so nothing changes beyond 0.12. The reach of
        // `Relief::shore` must stay above this limit, or open land would not leave here.
        if (smooth < -0.12f) return land;
        const float offshore = smooth + 0.012f * fractalNoise(point * 11.0f, 2);
        const float beach = 0.035f + 0.03f * smoothNoise(point * 2.2f);
        // A river runs through the beach to the sea.
        const float bank = smoothRamp(0.05f, 0.07f, relief.river(point));
        land = lerpClamped(land, kBeach, 0.85f * bank * smoothRamp(-beach - 0.035f, -beach + 0.02f, offshore));
        land = lerpClamped(land, kInk, 0.4f * bank * onLine(offshore, 0.006f + pixel));
        if (offshore < -pixel) return land;
        const Color water = waterColor(point, offshore, std::max(relief.coast(point), inLake), pixel);
        // The blend over one and a half pixels softens the edge of the water. It is 0 at half a
        // pixel inland, so the return above cuts off nothing visible.
        return lerpClamped(land, water, smoothRamp(-pixel / 2, pixel, offshore));
    });
}

/// Neighbours share the corners of their border, so both are bent alike.
Line roughened(const Line& outline) {
    constexpr float kStep = 0.1f;
    Line border;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        // A side 0.25 long gets int(2.5) + 1 = 3 pieces, so no piece is longer than the step. Each
        // side leaves its end point to the next one, which keeps corners from being doubled.
        const int pieces = int(distance(outline[i - 1], outline[i]) / kStep) + 1;
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec2 point = lerpClamped(outline[i - 1], outline[i], float(piece) / float(pieces));
            border.push_back(point + Vec2{fractalNoise(point * 1.2f, 3), fractalNoise(point * -1.2f, 3)} * 0.16f);
        }
    }
    return border;
}

}  // namespace

void paintCountry(Canvas& canvas, const Country& country) {
    const Relief relief(canvas, country);
    // Ground this far out to sea is covered by `paintWater` later, so a flat colour saves the
    // costly `landColor`.
    canvas.repaint([&](Vec2 point, Color) { return relief.coast(point) > 0.15f ? kBeach : landColor(relief, point); });
    paintFields(canvas, country, relief);
    paintRivers(canvas, country);
    paintWater(canvas, relief);
    paintRoads(canvas, country, relief);
    paintTrees(canvas, relief);
    paintWaves(canvas, relief);
}

void paintFramedCountry(Canvas& canvas, const Country& country) {
    paintCountry(canvas, country);
    const Plot sheet = Plot::of(canvas.area().centre(), canvas.area().size(), 0);
    // The stroke is centred on the edge of the canvas, so only its inner 0.4 shows, and the
    // innermost ink line runs along its rim.
    canvas.outline(sheet.corners(), 0.8f, kParchment);
    for (const float inset : {0.2f, 0.3f, 0.4f}) canvas.outline(sheet.inset(inset).corners(), 0.025f, kInk);
    // Dashes 0.1 wide at an inset of 0.25 fill the band between the ink lines at 0.2 and 0.3.
    // `dashes` does not close a line, hence the repeated first corner.
    Line scale = sheet.inset(0.25f).corners();
    scale.push_back(scale.front());
    canvas.dashes(scale, 0.1f, kInk, 0.5f, 0.5f);
}

void paintRegions(Canvas& canvas, const Country& country) {
    constexpr Color kWashes[] = {Color::hex(0xe0a030), Color::hex(0x58a040), Color::hex(0x4878c8),
                                 Color::hex(0xc03828)};
    canvas.keepWithin(country.land);
    for (std::size_t region = 0; region < country.regions.size(); ++region) {
        // The table of washes has four colours, so there may be no more than four regions.
        canvas.fill(roughened(country.regions[region]), kWashes[region].withAlpha(0.38f));
    }
    // Borders wait until all washes are down, or a neighbour's wash would tint them. A border
    // shared by two regions is inked twice, and 0.8 over 0.8 covers 0.96.
    for (const Line& region : country.regions) canvas.outline(roughened(region), 0.1f, kInk.withAlpha(0.8f));
}

}  // namespace velmora::bake
