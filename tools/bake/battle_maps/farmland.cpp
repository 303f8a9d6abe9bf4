/*
 * Covers a map's fields and vineyards with plots of crops and vines. For each farm,
 * `paintFarmland` lays strips of random depth in the farm's own turned frame and cuts them into
 * random lengths; `cultivate` then paints each piece, or halves it until the parts fit or grow too
 * short. One generator, seeded by the survey, runs through it all, so a change in how many numbers
 * one plot draws alters the plots after it.
 */
#include "bake/battle_maps/painters.h"

namespace velmora::bake {
namespace {

constexpr Color kCrops[]{Color::hex(0xdcc068), Color::hex(0xd0b870), Color::hex(0xe0cf8e), Color::hex(0x8ea852),
                         Color::hex(0xa8b45a), Color::hex(0x9a7850), Color::hex(0x74964c)};
constexpr Color kVineLeaves = Color::hex(0x55782f);
constexpr Color kHedge = Color::hex(0x52703a);
constexpr float kShortestPlot = 0.55f;

bool fits(const Plot& plot, const MapShape& farm, const Survey& survey) {
    // Tests 9 by 5 points, edges included. Both steps are exact in binary, so the loops do land on
    // 1.
    for (float x = -1; x <= 1; x += 0.25f) {
        for (float y = -1; y <= 1; y += 0.5f) {
            const Vec2 point = plot.at(x, y);
            // These values are distances that turn negative inside the thing they measure, so the
            // smallest one decides: each point must be at least 0.04 clear of them all.
            if (std::min({survey.roomAt(point), survey.forest(point), survey.town(point), survey.sand(point)}) <
                0.04f) {
                return false;
            }
        }
    }
    // The outline is checked at the centre alone, which must be 0.15 inside; a plot's corners may
    // cross the farm's edge.
    return signedDistance(farm.outline, plot.centre) < -0.15f;
}

/// Calls `draw(from, to)` for lines that run the length of a plot, about `spacing` apart.
template <class Draw>
void forEachRow(const Plot& plot, float spacing, Draw draw) {
    // A plot narrower than the spacing still gets one row, down its middle. Three rows fall at
    // -2/3, 0 and 2/3, which leaves half a gap at each edge.
    const int rows = std::max(1, int(2 * length(plot.across) / spacing));
    for (int row = 0; row < rows; ++row) {
        const float y = (2 * float(row) + 1) / float(rows) - 1;
        draw(plot.at(-1, y), plot.at(1, y));
    }
}

void paintHedge(Canvas& canvas, Vec2 from, Vec2 to, Random& random) {
    for (float along = 0; along < distance(from, to); along += random.range(0.06f, 0.15f)) {
        paintBush(canvas, moveTowards(from, to, along), random.range(0.035f, 0.07f), kHedge, random);
    }
}

void paintField(Canvas& canvas, const Plot& plot, Random& random) {
    Outline corners = plot.corners();
    for (Vec2& corner : corners) corner += random.insideUnitCircle() * 0.055f;
    const Color crop = random.pick(kCrops);
    canvas.fill(corners, crop.withAlpha(0.48f));
    const Plot furrows = (random.value() < 0.7f ? plot : plot.turned()).inset(0.04f);
    forEachRow(furrows, random.range(0.07f, 0.11f), [&](Vec2 from, Vec2 to) {
        canvas.stroke({from, to}, 0.028f, shaded(crop, 0.6f).withAlpha(random.range(0.12f, 0.26f)));
    });
    canvas.outline(corners, 0.02f, shaded(crop, 0.5f).withAlpha(0.3f));
    // One draw decides both whether there is a hedge and on which side: 0 to 3 name a side, and
    // higher numbers mean none.
    const int side = random.range(0, 9);
    if (side < 4) paintHedge(canvas, corners[side], corners[(side + 1) % 4], random);
}

void paintVines(Canvas& canvas, const Plot& plot, Color earth, Random& random) {
    canvas.fill(plot.corners(), shaded(earth, random.range(0.95f, 1.12f)).withAlpha(0.5f));
    canvas.outline(plot.corners(), 0.035f, Color::hex(0xded4b6, 0.4f));
    const Color leaves = shaded(kVineLeaves, random.range(0.95f, 1.25f));
    forEachRow((random.value() < 0.7f ? plot : plot.turned()).inset(0.07f), 0.16f, [&](Vec2 from, Vec2 to) {
        // The shadow is shifted away from the sun and laid down before the row's leaves, so that
        // they cover part of it.
        canvas.stroke({from - kSunward * 0.03f, to - kSunward * 0.03f}, 0.06f, kShadow.withAlpha(0.2f));
        for (float along = 0; along < distance(from, to); along += 0.062f) {
            const Vec2 vine = moveTowards(from, to, along) + random.insideUnitCircle() * 0.01f;
            canvas.disc(vine, random.range(0.026f, 0.04f), shaded(leaves, random.range(0.88f, 1.2f)));
        }
    });
}

/// A plot that does not fit is halved until its pieces do, so that fields come close to roads and banks.
void cultivate(Canvas& canvas, const Plot& land, const MapShape& farm, const Survey& survey, Random& random) {
    // Turning the plot lengthwise before each cut means that the longer side is halved, so pieces
    // do not shrink to slivers.
    const Plot plot = land.lengthwise();
    if (fits(plot, farm, survey)) {
        if (farm.kind == ShapeKind::Vineyard) {
            paintVines(canvas, plot.inset(0.045f), survey.map.earth, random);
        } else {
            paintField(canvas, plot.inset(0.035f), random);
        }
    } else if (length(plot.along) > kShortestPlot) {
        // The limit applies to half the length. A plot of 2.4 by 1 that never fits is cut to 1.2
        // by 1, then to 0.6 by 1; turned lengthwise, that has a half length of 0.5, under 0.55,
        // and is left bare.
        for (const float half : {-0.5f, 0.5f}) {
            cultivate(canvas, {plot.at(half, 0), plot.along / 2.0f, plot.across}, farm, survey, random);
        }
    }
}

}  // namespace

void paintFarmland(Canvas& canvas, const Survey& survey) {
    Random random(survey.seed);
    for (const MapShape& farm : survey.map.shapes) {
        if (farm.kind != ShapeKind::Fields && farm.kind != ShapeKind::Vineyard) continue;
        const Rect bounds = boundsOf(farm.outline, farm.angle);
        for (float y = bounds.min.y; y < bounds.max.y;) {
            const float depth = random.range(0.9f, 1.7f);
            // Each strip starts a random way before the bounds, so that the ends of plots do not
            // line up from strip to strip.
            for (float x = bounds.min.x - random.value(); x < bounds.max.x;) {
                const Vec2 size{random.range(1.0f, 2.6f), depth};
                const Vec2 centre = rotated(Vec2{x, y} + size / 2.0f, farm.angle);
                cultivate(canvas, Plot::of(centre, size, farm.angle), farm, survey, random);
                x += size.x;
            }
            y += depth;
        }
    }
}

}  // namespace velmora::bake
