/*
 * Strews small marks over the land, and over a tile of ground detail. For a map, each painter
 * walks scattered points, drops those where the survey's distances rule the mark out, thins the
 * rest by chance and noise, and draws a tuft, pebble, bush, boulder or stroke. What is painted
 * later lies on top. The detail tile uses the same tufts and pebbles but knows no survey, and
 * instead repeats each mark across its edges.
 */
#include "bake/battle_maps/painters.h"
#include "battle/maps/noise.h"

namespace velmora::bake {
namespace {

constexpr Color kStone = Color::hex(0x9d988c);
constexpr Color kReed = Color::hex(0x3c5a30);
constexpr Color kScrubLeaves = Color::hex(0x5c7040);
// A map shows just one of these, picked by its seed.
constexpr Color kFlowers[]{Color::hex(0xf6f0d8, 0.8f), Color::hex(0xecd060, 0.8f), Color::hex(0xc4523a, 0.7f)};

/// A fan of blades, upright as on an engraved map.
void paintTuft(Canvas& canvas, Vec2 foot, float height, Color color, Random& random) {
    const int blades = random.range(3, 6);
    for (int blade = 0; blade < blades; ++blade) {
        // Runs evenly from -0.5 to 0.5, so the outermost blades tilt 31 degrees either way. There
        // must be at least two blades, or this would divide by zero.
        const float lean = float(blade) / float(blades - 1) - 0.5f;
        const Vec2 root = foot + Vec2{lean * height * 0.5f, 0};
        const Vec2 tip = root + directionOf(-lean * 62) * (height * random.range(0.6f, 1.1f));
        canvas.fill({root - Vec2{0.008f, 0}, tip, root + Vec2{0.008f, 0}}, color);
    }
}

void paintPebble(Canvas& canvas, Vec2 centre, float radius) {
    // The shadow is drawn first and shifted away from the sun, so the stone covers all but its far
    // edge.
    canvas.disc(centre - kSunward * (radius * 0.6f), radius, kShadow.withAlpha(0.26f));
    canvas.disc(centre, radius, Color::hex(0xcfc8b4, 0.8f));
}

/// Facets that rise to a flat top, each lit by how it faces the sun.
void paintBoulder(Canvas& canvas, Vec2 centre, float radius, Color stone, Color top, Random& random) {
    const float grain = random.range(15.0f, 55.0f);
    const Vec2 peak = centre + random.insideUnitCircle() * (radius * 0.4f);
    const float flatness = random.range(0.15f, 0.55f);
    Outline foot;
    Outline crown;
    // Corners follow one another round the boulder in uneven steps. Stopping at 345 keeps the last
    // corner from crowding the first.
    for (float angle = random.range(0.0f, 30.0f); angle < 345; angle += random.range(38.0f, 72.0f)) {
        // The stretch is applied before the turn, so the boulder is longer along its grain.
        foot.push_back(centre +
                       rotated(directionOf(angle) * Vec2{0.8f, 1.2f}, grain) * radius * random.range(0.8f, 1.1f));
        // Each top corner lies at most 0.55 * 1.2 = 0.66 of the way from the peak to its foot
        // corner, which keeps the top within the foot. Both outlines grow together, so equal
        // indices bound the same facet.
        crown.push_back(lerpClamped(peak, foot.back(), flatness * random.range(0.7f, 1.2f)));
    }
    canvas.castShadow(foot, radius * 0.5f);
    // Filled whole beneath the facets, so that no ground shows through between them.
    canvas.fill(foot, stone);
    for (std::size_t i = 0; i < foot.size(); ++i) {
        const std::size_t next = (i + 1) % foot.size();
        // The edge's left side faces inwards, so its opposite is the way the facet looks.
        const float sun = dot(normalized(-leftOf(foot[next] - foot[i])), kSunward);
        canvas.fill({foot[i], foot[next], crown[next], crown[i]},
                    shaded(stone, 0.92f + 0.32f * sun + random.range(-0.05f, 0.05f)));
    }
    canvas.fill(crown, top);
    canvas.outline(foot, 0.012f, shaded(stone, 0.4f).withAlpha(0.5f));
}

/// The short strokes down a slope by which an engraver shows how steep it is.
void paintHachures(Canvas& canvas, const Survey& survey) {
    const Color ink = shaded(survey.map.earth, 0.4f);
    survey.scatter(canvas.area(), 0.1f, [&](Vec2 point, Random& random) {
        const float steepness = smoothRamp(0.24f, 0.8f, survey.slope(point));
        // The steepness is the chance of a stroke, so gentle slopes get few and level ground none.
        // That also means the gradient below has a direction to normalise.
        if (random.value() >= steepness || survey.roomAt(point) < 0.2f || survey.town(point) < 0 ||
            survey.farmland(point) < 0)
            return;
        const Vec2 uphill = normalized(survey.height.gradient(point)) * random.range(0.07f, 0.15f);
        const Vec2 across = leftOf(normalized(uphill)) * 0.011f;
        // The wide end is uphill and the point downhill. Ink runs from about 0.14 on slopes in
        // full sun to 0.46 on those turned away.
        canvas.fill({point + uphill - across, point + uphill + across, point - uphill},
                    ink.withAlpha(0.3f - 0.16f * survey.sunlight(point)));
    });
}

void paintGrass(Canvas& canvas, const Survey& survey) {
    const Color blades = shaded(survey.map.grass, 0.56f);
    survey.scatter(canvas.area(), 0.2f, [&](Vec2 point, Random& random) {
        if (survey.opennessAt(point) < 0.05f) return;
        const float growth = fractalNoise((point + survey.noiseOffset) * 0.6f, 2);
        const float luck = random.value();
        // Sand and snow grow nothing and get only pebbles.
        if (survey.sand(point) < 0 || survey.snow(point) < 0) {
            if (luck < 0.1f + 0.2f * growth) paintPebble(canvas, point, random.range(0.01f, 0.026f));
        } else if (luck < 0.2f + 0.6f * growth) {
            paintTuft(canvas, point, random.range(0.06f, 0.11f), blades.withAlpha(random.range(0.3f, 0.6f)), random);
        } else if (luck > 0.985f) {
            paintPebble(canvas, point, random.range(0.012f, 0.03f));
        } else if (growth < -0.5f && luck > 0.6f && survey.map.grass.b < 0.5f) {
            const Color petals = kFlowers[survey.seed % std::size(kFlowers)];
            for (int i = 0; i < 3; ++i) canvas.disc(point + random.insideUnitCircle() * 0.1f, 0.012f, petals);
        }
    });
}

void paintReeds(Canvas& canvas, const Survey& survey) {
    survey.scatter(canvas.area(), 0.17f, [&](Vec2 point, Random& random) {
        const float shore = survey.water(point);
        // Reeds stand thickest at the water's edge, at 70 percent of the points, and thin out to
        // 30 percent on drier marsh. Points deeper than 0.06 in the water have none.
        const bool inMarsh = survey.marsh(point) < 0 && shore > -0.06f && random.value() < (shore < 0.1f ? 0.7f : 0.3f);
        // Outside marshes they keep to a narrow strip on both sides of the waterline, and the
        // noise breaks that strip into separate beds.
        const bool onBank = std::abs(shore) < 0.08f && survey.sand(point) > 0 && smoothNoise(point * 0.9f) > 0.1f;
        if (!(inMarsh || onBank) || survey.road(point) < 0.05f) return;
        const Color color = random.value() < 0.25f ? Color::hex(0xc8c484) : kReed;
        paintTuft(canvas, point, random.range(0.1f, 0.19f), color.withAlpha(0.85f), random);
    });
}

void paintRipples(Canvas& canvas, const Survey& survey) {
    survey.scatter(canvas.area(), 0.46f, [&](Vec2 point, Random& random) {
        const float shore = survey.water(point);
        // Keeps ripples well off the shore, and leaves the pools of marshes still.
        if (shore > -0.35f || survey.marsh(point) < 0) return;
        if (survey.deep(point) > 0.3f && smoothNoise(point * 0.8f) > 0.35f) {
            // Stones that break the surface say that the water can be waded.
            for (int i = random.range(0, 3); i > 0; --i) {
                const Vec2 stone = point + random.insideUnitCircle() * 0.2f;
                // Wider than the largest pebble, so a pale rim of water shows around the stone.
                canvas.disc(stone, 0.05f, kWhite.withAlpha(0.13f));
                paintPebble(canvas, stone, random.range(0.016f, 0.034f));
            }
        } else if (random.value() < 0.5f) {
            const float reach = random.range(0.1f, 0.26f);
            Outline wave;
            // One wave is about 0.21 units long, so the longest stroke holds some two and a half.
            for (float x = -reach; x < reach; x += 0.025f) wave.push_back(point + Vec2{x, 0.014f * std::sin(x * 30)});
            canvas.stroke(wave, 0.014f, kWhite.withAlpha(random.range(0.1f, 0.28f)));
        }
    });
}

void paintScrub(Canvas& canvas, const Survey& survey) {
    const Color leaves = lerpClamped(kScrubLeaves, survey.map.grass, 0.2f);
    survey.scatter(canvas.area(), 0.3f, [&](Vec2 point, Random& random) {
        if (survey.opennessAt(point) < 0.08f || survey.sand(point) < 0) return;
        // Bushes gather in scrub, along the edges of forests and near water, and the shares add
        // up. Deep in scrub alone the sum is 0.366, which a noise of 0.5 raises to about 0.62. On
        // open ground 0.006 leaves a rare single bush.
        const float thickness = 0.006f + 0.36f * smoothRamp(0.6f, -0.6f, survey.scrub(point)) +
                                0.3f * smoothRamp(0.7f, 0, survey.forest(point)) +
                                0.22f * smoothRamp(1.1f, 0.4f, survey.water(point));
        if (random.value() > thickness * (1 + 1.4f * smoothNoise(point * 1.1f))) return;
        paintBush(canvas, point, random.range(0.045f, 0.11f), shaded(leaves, random.range(0.85f, 1.15f)), random);
    });
}

void paintRocks(Canvas& canvas, const Survey& survey) {
    const Color stone = lerpClamped(kStone, survey.map.earth, 0.25f);
    const Color top = lerpClamped(shaded(stone, 1.14f), survey.map.dryGrass, 0.55f);
    // Larger boulders come later and so lie over the smaller ones.
    for (const float size : {0.06f, 0.15f, 0.32f}) {
        // The area is widened so that boulders centred just past the edge still reach into the
        // picture.
        survey.scatter(canvas.area().grown(size), size * 2.5f, [&](Vec2 point, Random& random) {
            const float radius = size * random.range(0.6f, 1.25f);
            // Boulders lie in heaps, and small ones roll farthest.
            const float heap = smoothRamp(-0.2f, 0.6f, smoothNoise(point * 0.9f));
            const float chance =
                (0.05f + 0.45f * heap + size / 2) * smoothRamp(0.7f - 2.6f * size, -size, survey.rocks(point));
            // The room must be at least the radius, so that large boulders stay farther from
            // roads, water and buildings.
            if (random.value() >= chance || survey.roomAt(point) < radius) return;
            const float light = random.range(0.9f, 1.08f) + 0.2f * survey.sunlight(point);
            paintBoulder(canvas, point, radius, shaded(stone, light), shaded(top, light), random);
        });
    }
}

}  // namespace

// Stacks six discs from dark and wide to bright and small. The first has 0.8 of the radius and is
// shifted away from the sun; the last has about 0.38 and is shifted towards it, which rounds the
// bush.
void paintBush(Canvas& canvas, Vec2 centre, float radius, Color leaves, Random& random) {
    canvas.disc(centre - kSunward * (radius * 0.5f), radius * 1.05f, kShadow.withAlpha(0.24f));
    for (const float light : {0.75f, 0.82f, 0.9f, 1.0f, 1.1f, 1.28f}) {
        const Vec2 offset = random.insideUnitCircle() * 0.5f + kSunward * (light - 0.95f);
        canvas.disc(centre + offset * radius, radius * (1.4f - 0.8f * light), shaded(leaves, light));
    }
}

void paintWilds(Canvas& canvas, const Survey& survey) {
    paintHachures(canvas, survey);
    paintGrass(canvas, survey);
    paintReeds(canvas, survey);
    paintRipples(canvas, survey);
    paintScrub(canvas, survey);
    paintRocks(canvas, survey);
}

// Expects a clear canvas whose area is exactly one tile, since the copies are placed by its size.
void paintGroundDetail(Canvas& canvas) {
    const Vec2 tile = canvas.area().size();
    Random places;
    // Each mark is also drawn one tile over in every direction, so that it carries on across the seam.
    const auto strew = [&](int count, auto mark) {
        for (int i = 0; i < count; ++i) {
            const Vec2 point = canvas.area().min + tile * Vec2{places.value(), places.value()};
            for (int copy = 0; copy < 9; ++copy) {
                const Vec2 place = point + tile * Vec2{copy % 3 - 1, copy / 3 - 1};
                // Seeded anew for every copy, so that all nine look the same; otherwise the two
                // halves of a mark would not match at the seam.
                Random random(i + count);
                // Copies too far out to touch the tile are skipped. A mark that reaches more than
                // 0.2 from its point would need a wider margin; the tallest tuft blade is about
                // 0.12.
                if (canvas.area().grown(0.2f).contains(place)) mark(place, random);
            }
        }
    };
    // The specks are nearly clear and act only by their number, about 611 to a square unit on a
    // tile of 6 by 6. They go first, so tufts and pebbles stay crisp on top.
    strew(22000, [&](Vec2 point, Random& random) {
        const Color speck = random.value() < 0.5f ? kBlack : kWhite;
        canvas.disc(point, random.range(0.01f, 0.045f), speck.withAlpha(random.range(0.015f, 0.04f)));
    });
    strew(190, [&](Vec2 point, Random& random) {
        paintTuft(canvas, point, random.range(0.06f, 0.11f), kReed.withAlpha(random.range(0.25f, 0.55f)), random);
    });
    strew(16, [&](Vec2 point, Random& random) { paintPebble(canvas, point, random.range(0.012f, 0.028f)); });
}

}  // namespace velmora::bake
