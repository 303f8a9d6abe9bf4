/*
 * Paints the built parts of a battle map: towns, thatched villages, temples, ships and walls.
 * `paintBuildings` takes the shapes in the map's order and hands each to the painter for its kind,
 * so later shapes cover earlier ones. The painters mostly work in a plot's own coordinates, where
 * -1 to 1 spans its length and its breadth, and they build upwards from the shadow, since each
 * stroke hides what lies beneath. The towns share one run of random numbers, so an extra draw in
 * one changes the houses after it.
 */
#include "bake/battle_maps/painters.h"

namespace velmora::bake {
namespace {

constexpr Color kTiles[]{Color::hex(0xb67e5c), Color::hex(0xac7252), Color::hex(0xc0916c), Color::hex(0xa27a60),
                         Color::hex(0xbfa27e)};
constexpr Color kThatch = Color::hex(0x9c8858);
constexpr Color kMarble = Color::hex(0xece6d4);
constexpr Color kGarden = Color::hex(0x6c8c48);
constexpr Color kTimber = Color::hex(0x8a6438);
constexpr Color kInk = Color::hex(0x33261a);

Color stoneOf(const std::string& style) {
    if (style == "tufa") return Color::hex(0xc4b080);
    if (style == "brick") return Color::hex(0xb88462);
    if (style == "marble") return Color::hex(0xdcd8c8);
    // A style that matches none of the names gets this colour and raises no error.
    return Color::hex(0xaea286);
}

/// `hip` is how far the ridge stops short of the ends, as a share of the roof's half width: 0 gives gables.
void paintRoof(Canvas& canvas, const Plot& house, Color tiles, float hip) {
    const Plot plot = house.lengthwise();
    // With a half length of 2, a half width of 1 and a hip of 1, the ridge ends at 0.5, one half
    // width short of each end, so all four slopes are equally steep. A hip of 0 puts it at 1, and
    // the end triangles shrink to nothing.
    const float ridge = 1 - hip * length(plot.across) / length(plot.along);
    const auto lit = [&](Vec2 facing) { return shaded(tiles, 0.96f + 0.2f * dot(normalized(facing), kSunward)); };
    // This lies under the slopes so that the ground does not show through the hairline seams
    // between them.
    canvas.fill(plot.corners(), tiles);
    for (const float side : {-1.0f, 1.0f}) {
        canvas.fill({plot.at(-1, side), plot.at(1, side), plot.at(ridge, 0), plot.at(-ridge, 0)},
                    lit(plot.across * side));
        canvas.fill({plot.at(side, -1), plot.at(side, 1), plot.at(side * ridge, 0)}, lit(plot.along * side));
    }
    // The stroke is as wide as the whole roof, so each short dash becomes a thin line from eave to
    // eave.
    canvas.dashes({plot.at(-1, 0), plot.at(1, 0)}, 2 * length(plot.across), kInk.withAlpha(0.12f), 0.012f, 0.026f);
    canvas.stroke({plot.at(-ridge, 0), plot.at(ridge, 0)}, 0.014f, shaded(tiles, 1.25f));
    canvas.outline(plot.corners(), 0.011f, kInk.withAlpha(0.55f));
}

void paintHouse(Canvas& canvas, const Plot& lot, Random& random) {
    // One draw settles the whole kind of lot: under 0.13 a garden, under 0.55 a house with a yard,
    // whose plan is turned half round from 0.34 up, and beyond that a single block, hipped below
    // 0.8 and gabled above.
    const float luck = random.value();
    const Color tiles = random.pick(kTiles);
    if (luck < 0.13f) {
        canvas.fill(lot.corners(), kGarden.withAlpha(0.5f));
        for (int i = 0; i < 3; ++i) {
            const Vec2 place = lot.at(random.range(-0.6f, 0.6f), random.range(-0.6f, 0.6f));
            paintBush(canvas, place, random.range(0.06f, 0.1f), shaded(kGarden, 0.8f), random);
        }
    } else if (luck < 0.55f) {
        // Two wings round a walled yard.
        const Plot plot = luck < 0.34f ? lot : lot.turned().turned();
        // The wing takes the length from -1 to -0.24 over the full breadth, and the hall the
        // breadth from -0.04 to 1 over the full length. They overlap in one corner and leave the
        // opposite one open as the yard.
        const Plot wing{plot.at(-0.62f, 0), plot.along * 0.38f, plot.across};
        const Plot hall{plot.at(0, 0.48f), plot.along, plot.across * 0.52f};
        canvas.outline(plot.inset(0.01f).corners(), 0.02f, kMarble.withAlpha(0.8f));
        // Both shadows come before either roof; otherwise the hall's shadow would fall on the roof
        // of the wing it joins.
        for (const Plot& part : {wing, hall}) canvas.castShadow(part.corners(), 0.07f);
        for (const Plot& part : {wing, hall}) paintRoof(canvas, part, tiles, 1);
    } else {
        const Plot plot{lot.centre, lot.along * random.range(0.8f, 1.0f), lot.across * random.range(0.7f, 1.0f)};
        canvas.castShadow(plot.corners(), 0.08f);
        paintRoof(canvas, plot, tiles, luck < 0.8f ? 1 : 0);
    }
}

/// Blocks of two rows of houses, with streets between them.
void paintTown(Canvas& canvas, const MapShape& town, const Survey& survey, Random& random) {
    constexpr float kLotDepth = 0.42f;
    constexpr float kStreet = 0.17f;
    const Rect bounds = boundsOf(town.outline, town.angle);
    int row = 0;
    // The street is added after every second row: the steps are 0.42, then 0.59, then 0.42 again,
    // so rows stand in pairs, back to back.
    for (float y = bounds.min.y; y < bounds.max.y; y += kLotDepth + (++row % 2 ? 0 : kStreet)) {
        for (float x = bounds.min.x; x < bounds.max.x;) {
            const Vec2 size{random.range(0.36f, 0.66f), kLotDepth};
            // The rows are laid out in the town's own turned frame, and only here is the lot's
            // centre brought back to the map.
            const Vec2 centre = rotated(Vec2{x, y} + size / 2.0f, town.angle);
            const Plot lot = Plot::of(centre, size, town.angle + random.range(-2.5f, 2.5f)).inset(0.022f);
            const Outline corners = lot.corners();
            // Only the centre must lie within the outline, so houses may overhang the town's edge,
            // but every corner needs room from what the survey keeps clear.
            if (encloses(town.outline, centre) &&
                std::all_of(corners.begin(), corners.end(), [&](Vec2 point) { return survey.roomAt(point) > 0.02f; })) {
                paintHouse(canvas, lot, random);
            }
            // This runs for rejected lots too, or the loop would never move past them.
            x += size.x + (random.value() < 0.3f ? kStreet : 0);
        }
    }
}

void paintHuts(Canvas& canvas, const MapShape& village, const Survey& survey) {
    survey.scatter(boundsOf(village.outline), 0.85f, [&](Vec2 centre, Random& random) {
        const float radius = random.range(0.14f, 0.21f);
        // Huts use the generator that `scatter` hands in, not the one the towns share, so villages
        // do not disturb the towns.
        if (!encloses(village.outline, centre) || survey.roomAt(centre) < radius) return;
        if (random.value() < 0.6f) {
            const Plot hall = Plot::of(centre, Vec2{2.9f, 1.6f} * radius, village.angle + random.range(-25.0f, 25.0f));
            canvas.castShadow(hall.corners(), 0.08f);
            paintRoof(canvas, hall, shaded(kThatch, random.range(0.9f, 1.15f)), 0.8f);
            return;
        }
        Outline eaves;
        for (int angle = 0; angle < 360; angle += 15) eaves.push_back(centre + directionOf(float(angle)) * radius);
        canvas.castShadow(eaves, 0.08f);
        canvas.fill(eaves, shaded(kThatch, 0.7f));
        for (std::size_t i = 0; i < eaves.size(); ++i) {
            // Dividing by the radius leaves a plain direction, so wedges towards the sun are
            // lighter whatever the hut's size. The random part keeps neighbouring wedges distinct.
            const float light = random.range(0.92f, 1.04f) + 0.24f * dot(eaves[i] - centre, kSunward) / radius;
            canvas.fill({centre, eaves[i], eaves[(i + 1) % eaves.size()]}, shaded(kThatch, light));
        }
        canvas.outline(eaves, 0.012f, kInk.withAlpha(0.6f));
    });
}

// Reads the first two points of the landmark's line as its two ends, so the line must have at
// least two. The width follows from the length: with a slenderness of 2, the plot is half as wide
// as it is long.
Plot plotOf(const MapShape& landmark, float slenderness) {
    const Vec2 along = (landmark.line[1] - landmark.line[0]) / 2.0f;
    return {landmark.line[0] + along, along, leftOf(along) / slenderness};
}

void paintTemple(Canvas& canvas, const MapShape& temple) {
    const Plot podium = plotOf(temple, 2);
    canvas.castShadow(podium.corners(), 0.06f);
    // The same number sets how far a step is drawn in and how much it is lightened, so the podium
    // brightens as it rises: 0.9, 0.935, 0.97.
    for (const float step : {0.0f, 0.035f, 0.07f}) {
        canvas.fill(podium.inset(step).corners(), shaded(kMarble, 0.9f + step));
        canvas.outline(podium.inset(step).corners(), 0.01f, kInk.withAlpha(0.4f));
    }
    Plot roof = podium.inset(0.14f);
    // Moved back by 0.1 and cut to 0.9, the roof runs from -1 to 0.8. The back edge stays where it
    // was, and a tenth of the length is left open at the end of the line as a forecourt.
    roof = {roof.at(-0.1f, 0), roof.along * 0.9f, roof.across};
    canvas.castShadow(roof.corners(), 0.15f);
    // The negative inset puts the columns just outside the eaves. The roof is painted after them
    // and hides their inner halves.
    const Outline colonnade = roof.inset(-0.012f).corners();
    for (std::size_t side = 0; side < 4; ++side) {
        const Vec2 from = colonnade[side];
        const Vec2 to = colonnade[(side + 1) % 4];
        const int columns = int(distance(from, to) / 0.11f);
        // The last position is left out because it is the first of the next side; otherwise corner
        // columns would be painted twice. A side shorter than 0.11 gets none, and so nothing is
        // divided by zero.
        for (int i = 0; i < columns; ++i) {
            const Vec2 column = lerpClamped(from, to, float(i) / float(columns));
            canvas.disc(column, 0.04f, kInk.withAlpha(0.5f));
            canvas.disc(column, 0.031f, kMarble);
        }
    }
    paintRoof(canvas, roof, Color::hex(0xd08a56), 0);
    canvas.outline(roof.inset(0.012f).corners(), 0.02f, kMarble);
}

void paintShip(Canvas& canvas, const MapShape& ship) {
    const Plot plot = plotOf(ship, 6.5f);
    // The oars reach 2.2 half widths to each side, with their tips trailing. They go straight
    // across, since the hull is painted over their middles.
    for (float x = -0.55f; x < 0.55f; x += 0.09f) {
        canvas.stroke({plot.at(x - 0.09f, -2.2f), plot.at(x, 0), plot.at(x - 0.09f, 2.2f)}, 0.012f,
                      Color::hex(0xd8c08c));
    }
    const Outline hull = curveThrough({plot.at(-1, 0), plot.at(-0.6f, -0.9f), plot.at(0.5f, -0.9f), plot.at(1.05f, 0),
                                       plot.at(0.5f, 0.9f), plot.at(-0.6f, 0.9f)},
                                      true, 0.05f);
    canvas.castShadow(hull, 0.07f);
    canvas.fill(hull, shaded(kTimber, 1.25f));
    canvas.dashes({plot.at(-0.7f, 0), plot.at(0.6f, 0)}, 1.6f * length(plot.across), kInk.withAlpha(0.4f), 0.015f,
                  0.06f);
    canvas.outline(hull, 0.026f, shaded(kTimber, 0.5f));
    // The curve is left open: filling it closes it with a straight edge, along which the last
    // stroke draws the yard.
    const Outline sail =
        curveThrough({plot.at(0, -2.6f), plot.at(0.24f, -1.2f), plot.at(0.24f, 1.2f), plot.at(0, 2.6f)}, false, 0.05f);
    canvas.castShadow(sail, 0.1f);
    canvas.fill(sail, kMarble);
    canvas.stroke({sail.front(), sail.back()}, 0.02f, kInk);
}

/// The towers on the field are the game's own objects; these stand on the rest of the circuit.
void paintDistantTowers(Canvas& canvas, const MapShape& wall, Color stone) {
    constexpr float kSpacing = 2.2f;
    for (std::size_t i = 1; i < wall.line.size(); ++i) {
        const Vec2 span = wall.line[i] - wall.line[i - 1];
        // The added one keeps gaps under the spacing: a span of 5 gets 3 towers, about 1.67 apart.
        const int towers = int(length(span) / kSpacing) + 1;
        // Counting from 1 skips the start of the span, so a corner gets its tower only from the
        // span that ends there.
        for (int tower = 1; tower <= towers; ++tower) {
            const Vec2 centre = wall.line[i - 1] + span * (float(tower) / float(towers));
            if (kField.grown(0.4f).contains(centre)) continue;
            canvas.disc(centre - kSunward * 0.08f, 0.25f, kShadow.withAlpha(0.4f));
            canvas.disc(centre, 0.24f, kInk);
            canvas.disc(centre, 0.225f, shaded(stone, 1.12f));
            canvas.disc(centre, 0.165f, kTimber);
        }
    }
}

void paintWall(Canvas& canvas, const MapShape& wall, const Survey& survey) {
    const Color stone = stoneOf(wall.style);
    canvas.stroke(wall.line, wall.width + 0.2f, kShadow.withAlpha(0.08f));
    // The three shadows overlap, so the shade is deepest at the foot of the wall and fades
    // outwards in steps.
    for (const float height : {0.06f, 0.13f, 0.19f}) canvas.castShadow(wall.outline, height);
    canvas.fill(wall.outline, shaded(stone, 0.92f));
    canvas.dashes(wall.line, wall.width, kWhite.withAlpha(0.1f), 0.19f, 0.33f);
    canvas.dashes(wall.line, wall.width, kInk.withAlpha(0.2f), 0.01f, 0.085f);
    canvas.stroke(wall.line, 0.008f, kInk.withAlpha(0.2f));

    constexpr float kParapet = 0.085f;
    // The ribbon is narrower by one parapet, so strokes centred on its edges stay near the wall's
    // rim. Its first half of points follows one face and the rest the other, which is what the
    // split at `middle` relies on.
    const Outline faces = ribbonAlong(wall.line, wall.width - kParapet);
    const auto middle = faces.begin() + std::ptrdiff_t(wall.line.size());
    // The raster grows outwards from the enclosed ground, so the face with the larger value looks
    // to the field. Just one point of each face is compared.
    const bool firstIsOuter = survey.insideWalls(faces.front()) > survey.insideWalls(faces.back());
    const Outline outer = firstIsOuter ? Outline(faces.begin(), middle) : Outline(middle, faces.end());
    const Outline inner = firstIsOuter ? Outline(middle, faces.end()) : Outline(faces.begin(), middle);
    canvas.stroke(inner, kParapet * 0.4f, shaded(stone, 1.08f));
    canvas.stroke(outer, kParapet + 0.02f, shaded(stone, 0.62f));
    // Light dashes 0.095 long over the dark stroke make the merlons; the gaps of 0.055 let the
    // dark through as the openings. The order of these two strokes matters.
    canvas.dashes(outer, kParapet, shaded(stone, 1.22f), 0.095f, 0.055f);
    canvas.outline(wall.outline, 0.018f, kInk.withAlpha(0.85f));
    paintDistantTowers(canvas, wall, stone);
}

}  // namespace

void paintBuildings(Canvas& canvas, const Survey& survey) {
    // Seeding from the survey makes the same map come out the same on each bake.
    Random random(survey.seed);
    for (const MapShape& shape : survey.map.shapes) {
        // Thatched towns must be tested first, or the next branch would take them as ordinary
        // ones.
        if (shape.kind == ShapeKind::Town && shape.style == "thatch") {
            paintHuts(canvas, shape, survey);
        } else if (shape.kind == ShapeKind::Town) {
            paintTown(canvas, shape, survey, random);
        } else if (shape.kind == ShapeKind::Temple) {
            paintTemple(canvas, shape);
        } else if (shape.kind == ShapeKind::Ship) {
            paintShip(canvas, shape);
        } else if (shape.kind == ShapeKind::Wall) {
            paintWall(canvas, shape, survey);
        }
    }
}

}  // namespace velmora::bake
