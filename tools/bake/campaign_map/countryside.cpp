/*
 * Paints fields, rivers, roads, trees and waves onto a canvas in map units, asking the relief what
 * the ground is like at each point. Later paint covers earlier paint, so the order of the strokes
 * within each function matters as much as the order of the functions. Several painters also
 * consider things a little outside the canvas, so that whatever straddles its edge is still drawn.
 */
#include "bake/campaign_map/countryside.h"

#include "bake/painting/scatter.h"

namespace velmora::bake {
namespace {

constexpr Color kCrops[]{Color::hex(0xe0c66c), Color::hex(0xd6bc72), Color::hex(0xe6d696),
                         Color::hex(0x8aa650), Color::hex(0xaab85c), Color::hex(0xa07e52)};
constexpr Color kInk = Color::hex(0x4e3c22);
constexpr Color kRoadDust = Color::hex(0xead9aa);
constexpr Color kBroadleaf = Color::hex(0x4c6e38);
constexpr Color kOlive = Color::hex(0x6a7a42);
constexpr Color kFir = Color::hex(0x34543c);
constexpr float kHighwayWidth = 0.044f;
constexpr float kBywayWidth = 0.018f;

void paintPlot(Canvas& canvas, const Plot& plot, Color crop) {
    canvas.fill(plot.corners(), crop.withAlpha(0.6f));
    // The furrows are one dashed line along the middle, as wide as the plot, so that each dash
    // becomes a thin stripe across it.
    canvas.dashes({plot.at(-1, 0), plot.at(1, 0)}, 2 * length(plot.across), kInk.withAlpha(0.12f), 0.007f, 0.012f);
    canvas.outline(plot.corners(), 0.006f, kBroadleaf.withAlpha(0.4f));
}

void paintFarm(Canvas& canvas, Vec2 farm, const Line& farms, const Relief& relief, Random random) {
    constexpr int kColumns = 3;
    constexpr int kRows = 4;
    const Vec2 size{random.range(0.12f, 0.15f), random.range(0.08f, 0.1f)};
    const float angle = random.range(0.0f, 180.0f);
    for (int row = -kRows; row <= kRows; ++row) {
        const float stagger = random.value();
        for (int column = -kColumns; column < kColumns; ++column) {
            const Vec2 centre = farm + rotated(Vec2{float(column) + stagger, row} * size, angle);
            // The crop is drawn before the plot is tested, and the test's own draw comes first in
            // its condition. Every plot therefore uses the same draws whether or not it is
            // painted, and a change in the relief does not reshuffle the others.
            const Color crop = random.pick(kCrops);
            const float away = distance(centre, farm);
            // The random limit frays the edge of the patchwork: a plot 0.1 away always passes this
            // part, one 0.3 away sometimes, and one 0.5 away never.
            if (away > random.range(0.16f, 0.42f) || relief.drylandAt(centre) < 0.12f ||
                relief.upland(centre) > 0.36f || relief.highway(centre) < 0.08f) {
                continue;
            }
            // A plot must be nearer to its own farm than to any other by at least 0.09, which
            // leaves a bare strip between neighbours. At 0.2 from its farm it is dropped if
            // another lies at 0.25, and kept if the other lies at 0.3.
            const auto isNearer = [&](Vec2 other) { return other != farm && distance(centre, other) < away + 0.09f; };
            if (std::none_of(farms.begin(), farms.end(), isNearer)) {
                paintPlot(canvas, Plot::of(centre, size, angle).inset(0.004f), crop);
            }
        }
    }
}

void paintBridges(Canvas& canvas, const Line& road, float width, const Relief& relief) {
    constexpr float kStep = 0.01f;
    constexpr float kHalfSpan = 0.066f;
    for (std::size_t i = 1; i < road.size(); ++i) {
        const Vec2 ahead = normalized(road[i] - road[i - 1]);
        // The last step lands exactly on road[i], which ends the loop. Two equal points in a row
        // give no steps at all, so their undefined direction is not used.
        for (Vec2 point = road[i - 1]; point != road[i]; point = moveTowards(point, road[i], kStep)) {
            const auto gapAt = [&](float along) { return relief.river(point + ahead * along); };
            // A crossing is where the gap to the river is smallest and nearly nothing, and opens
            // again both ahead and behind. A road that merely follows the bank fails the last
            // test, as its gap stays small at 0.1 either way. The <= keeps a crossing that falls
            // midway between two samples, though both may then draw a deck.
            const bool crosses = gapAt(0) < 0.02f && gapAt(0) <= std::min(gapAt(-kStep), gapAt(kStep)) &&
                                 std::min(gapAt(-0.1f), gapAt(0.1f)) > 0.04f;
            if (!crosses || !canvas.area().grown(0.2f).contains(point)) continue;
            const Line deck{point - ahead * kHalfSpan, point + ahead * kHalfSpan};
            // The wider dark stroke goes first, so that 0.011 of it shows along each side of the
            // pale deck.
            canvas.stroke(deck, width + 0.03f, kInk);
            canvas.stroke(deck, width + 0.008f, Color::hex(0xe6e0cc));
        }
    }
}

/// The water's width where this much river has flowed in: a brook at the source, broad near the sea.
float riverWidth(float drainage) {
    constexpr float kNarrowest = 0.013f, kBroadest = 0.1f, kFullDrainage = 24;
    // The root makes a river broaden quickly at first and slowly later. A drainage of 6 is a
    // quarter of the full 24, which gives half the range: 0.013 + 0.087 * 0.5 = 0.0565. Beyond 24
    // the width stays at 0.1.
    return kNarrowest + (kBroadest - kNarrowest) * std::sqrt(clamp01(drainage / kFullDrainage));
}

/// The width at each point of a river's painted course, which is denser than its given points.
std::vector<float> widthsAlong(const Line& river, const std::vector<float>& drainage, const Line& course) {
    const auto lengths = [](const Line& line) {
        std::vector<float> run{0};
        for (std::size_t i = 1; i < line.size(); ++i) run.push_back(run.back() + distance(line[i - 1], line[i]));
        return run;
    };
    const std::vector<float> given = lengths(river), painted = lengths(course);
    std::vector<float> widths;
    // This is the index of the segment's far point, so a river needs at least two points and a
    // drainage value for each. It only moves forward, which works because the painted distances
    // never decrease.
    std::size_t segment = 1;
    for (const float along : painted) {
        // The two lines differ in length, so places are matched by their share of the whole. On a
        // course of 12 over a river of 10, the point at 6 matches 5.
        const float at = painted.back() > 0 ? along / painted.back() * given.back() : 0;
        while (segment + 1 < given.size() && given[segment] < at) ++segment;
        const float span = given[segment] - given[segment - 1];
        const float t = span > 0 ? clamp01((at - given[segment - 1]) / span) : 0;
        widths.push_back(riverWidth(lerpClamped(drainage[segment - 1], drainage[segment], t)));
    }
    return widths;
}

/// The polygon that covers a line whose width changes from point to point.
Outline taperedRibbon(const Line& line, const std::vector<float>& widths) {
    Outline left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The direction runs from the point before to the point after, which smooths the ribbon at
        // bends; the first and last points use their single neighbour.
        const Vec2 ahead = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
        // Where those neighbours coincide there is no direction, and the ribbon narrows to nothing
        // there instead of dividing by zero.
        const Vec2 side = length(ahead) > 0 ? Vec2{-ahead.y, ahead.x} / length(ahead) * (widths[i] / 2) : Vec2{};
        left.push_back(line[i] + side);
        right.push_back(line[i] - side);
    }
    // The right side is added backwards, so that the outline goes down one bank and returns along
    // the other.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

}  // namespace

void paintFields(Canvas& canvas, const Country& country, const Relief& relief) {
    const Line farms = farmSites(country);
    for (auto farm = farms.begin(); farm != farms.end(); ++farm) {
        // Farm sites can repeat, and a second patchwork would be painted over the first with
        // another seed.
        const bool isRepeated = std::find(farms.begin(), farm, *farm) != farm;
        if (isRepeated || !canvas.area().grown(0.55f).contains(*farm)) continue;
        // The seed is the place in the full list, counted before any are skipped, so a farm looks
        // the same on whichever canvas it falls. Inserting a site changes the fields of all those
        // after it.
        paintFarm(canvas, *farm, farms, relief, Random(std::uint64_t(farm - farms.begin())));
    }
}

void paintRivers(Canvas& canvas, const Country& country) {
    struct Coat {
        float scale;
        float extra;
        Color color;
        bool roundEnds;
    };
    // Each coat's width is the river's width times scale plus extra. A river 0.1 wide gets 0.156
    // of green bank, 0.114 of dark edge, 0.1 of water and a light middle of 0.036.
    const Coat coats[]{{1, 0.056f, kBroadleaf.withAlpha(0.2f), false},
                       {1, 0.014f, Color::hex(0x3f6a6c), true},
                       {1, 0, Color::hex(0x68a2a8), true},
                       {0.36f, 0, Color::hex(0x84b8b6), true}};
    std::vector<Line> courses;
    std::vector<std::vector<float>> widths;
    for (std::size_t i = 0; i < country.rivers.size(); ++i) {
        courses.push_back(meandering(country.rivers[i]));
        widths.push_back(widthsAlong(country.rivers[i], country.riverDrainage[i], courses.back()));
    }
    // Each coat covers all the rivers before the next begins. Were each river finished in turn,
    // the dark edge of one would cut across the water of another where they meet.
    for (const Coat& coat : coats) {
        for (std::size_t i = 0; i < courses.size(); ++i) {
            std::vector<float> coated = widths[i];
            for (float& width : coated) width = width * coat.scale + coat.extra;
            canvas.fill(taperedRibbon(courses[i], coated), coat.color);
            if (!coat.roundEnds) continue;
            canvas.disc(courses[i].front(), coated.front() / 2, coat.color);
            canvas.disc(courses[i].back(), coated.back() / 2, coat.color);
        }
    }
}

void paintRoads(Canvas& canvas, const Country& country, const Relief& relief) {
    std::vector<Line> lanes = country.byways;
    Line highway;
    for (const Stop& stop : country.stops) {
        lanes.push_back({stop.haltingPlace, stop.town});
        for (const Vec2& point : stop.road) {
            // A stop's road may begin where the previous one ended, and that shared point is taken
            // only once.
            if (highway.empty() || point != highway.back()) highway.push_back(point);
        }
    }
    const auto lay = [&](const Line& road, float width, Color color) {
        canvas.stroke(curveThrough(road, false, 0.04f), width, color);
    };
    // All the dark edges go down before any surface, so lanes run into each other openly at
    // junctions. The highway then covers the lanes, and the bridges come last because a road's
    // stroke would hide them.
    for (const Line& lane : lanes) lay(lane, kBywayWidth + 0.014f, kInk.withAlpha(0.25f));
    for (const Line& lane : lanes) lay(lane, kBywayWidth, shaded(kRoadDust, 0.93f));
    lay(highway, kHighwayWidth + 0.02f, kInk.withAlpha(0.6f));
    lay(highway, kHighwayWidth, kRoadDust);
    for (const Line& lane : lanes) paintBridges(canvas, lane, kBywayWidth, relief);
    paintBridges(canvas, highway, kHighwayWidth, relief);
}

void paintTrees(Canvas& canvas, const Relief& relief) {
    scatter(canvas.area().grown(0.06f), 0.058f, 0, [&](Vec2 point, Random& random) {
        // The coast value is negative on land and positive at sea, so this keeps trees 0.08 back
        // from the shore.
        if (relief.coast(point) > -0.08f) return;
        const float dryness = relief.dryness(point);
        const bool hasRoom = relief.settled(point) > 0.07f && relief.drylandAt(point) > 0.07f;
        const float loneChance =
            hasRoom && relief.height(point) < 0.45f && dryness < 0.75f ? 0.012f + 0.08f * relief.upland(point) : 0;
        if (random.value() >= 0.92f * relief.forestAt(point) + loneChance) return;

        const float radius = random.range(0.024f, 0.037f);
        const float light = random.range(0.88f, 1.14f) + 0.35f * relief.sunlightAt(point);
        // The random limit mixes the two kinds on middling ground: an upland of 0.2 never has
        // firs, 0.4 has some, and 0.6 has only firs unless it is dry.
        const bool isFir = relief.upland(point) > random.range(0.25f, 0.55f) && dryness < 0.4f;
        // Broadleaf colour holds up to a dryness of 0.125 and is fully olive from about 0.54.
        const Color leaves = shaded(isFir ? kFir : lerpClamped(kBroadleaf, kOlive, 2.4f * dryness - 0.3f), light);
        canvas.disc(point + Vec2{0.55f, -0.45f} * radius, radius, kShadow.withAlpha(0.28f));
        if (isFir) {
            const Vec2 tip = point + Vec2{0, 2.1f * radius};
            const Vec2 foot = point - Vec2{0, 0.7f * radius};
            canvas.fill({tip, foot - Vec2{radius, 0}, foot + Vec2{radius, 0}}, shaded(leaves, 0.8f));
            // This covers the left half of the darker triangle, which gives the fir a lit side.
            canvas.fill({tip, foot - Vec2{radius, 0}, foot}, shaded(leaves, 1.35f));
        } else {
            canvas.disc(point, radius, shaded(leaves, 0.8f));
            canvas.disc(point + kSunward * (0.22f * radius), 0.72f * radius, shaded(leaves, 1.08f));
            canvas.disc(point + kSunward * (0.42f * radius), 0.36f * radius, shaded(leaves, 1.32f));
        }
    });
}

void paintWaves(Canvas& canvas, const Relief& relief) {
    scatter(canvas.area().grown(0.2f), 0.42f, 0, [&](Vec2 point, Random& random) {
        if (relief.coast(point) < 0.55f || random.value() > 0.35f + 0.5f * smoothNoise(point * 0.5f)) return;
        const float reach = random.range(0.06f, 0.15f);
        Line wave;
        // The absolute sine makes a row of scallops, each about 0.087 wide, so a reach of 0.15
        // holds between three and four.
        for (float x = -reach; x < reach; x += 0.01f)
            wave.push_back(point + Vec2{x, -0.02f * std::abs(std::sin(x * 36))});
        canvas.stroke(wave, 0.009f, kWhite.withAlpha(random.range(0.1f, 0.24f)));
    });
}

}  // namespace velmora::bake
