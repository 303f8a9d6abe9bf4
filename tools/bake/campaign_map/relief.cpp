/*
 * Builds the rasters that the painters sample: first distances to water, roads and farms, then
 * heights, then dryness and woodland. Each stage reads what the earlier ones filled, so their
 * order in the constructor is fixed. Sunlight and forest cover are worked out from the finished
 * rasters when asked for. Distances stop at the reach given to each raster, so a ramp over one
 * must end within that reach.
 */
#include "bake/campaign_map/relief.h"

#include <glm/gtc/noise.hpp>

namespace velmora::bake {
namespace {

/// Rasters reach past the canvas, for blurring and for the trees and fields that lean in over its edge.
constexpr float kMargin = 1;
constexpr int kCoarse = 16;
constexpr int kFine = 48;

int pixelsPerUnit(const Canvas& canvas) {
    return roundHalfEven(1 / canvas.pixelSize());
}

Vec2 warped(Vec2 point, float frequency, float amount) {
    // The offset of 40 takes the second shift from another part of the noise. Without it both
    // would be equal, and points would move only along one diagonal.
    return point + Vec2{fractalNoise(point * frequency, 2), fractalNoise(point * frequency + 40.0f, 2)} * amount;
}

/// Sharp crests with branching spurs, from 0 to about 1. Finer layers grow only on high ground, which leaves the
/// valleys smooth, and layers too fine for the picture are left out.
float crests(Vec2 point, float pixelSize) {
    point = warped(point, 1.3f, 0.2f);
    float sum = 0;
    float weight = 0.58f;
    float growth = 1;
    // A layer is kept while its wavelength exceeds five pixels. At 160 pixels to a unit the limit
    // is 32, which lets in five layers from 0.8 to about 15.6; at 40 pixels it is 8, which lets in
    // four.
    for (float frequency = 0.8f; frequency * pixelSize < 0.2f; frequency *= 2.1f) {
        const float ridge = 1 - std::abs(glm::simplex(point * frequency + frequency));
        sum += weight * growth * ridge * ridge;
        // A layer's ridge decides how strongly the next one shows: in a trough growth falls to
        // 0.25, and on a full crest it stays at 1.
        growth = clamp01(0.25f + 1.3f * growth * ridge * ridge);
        weight *= 0.46f;
    }
    return sum;
}

float mountainsAt(const Country& country, Vec2 point) {
    point = warped(point, 0.55f, 0.5f);
    float highest = 0;
    for (const MountainRange& range : country.mountains) {
        for (std::size_t i = 1; i < range.ridge.size(); ++i) {
            const float away = distance(point, nearestOnSegment(range.ridge[i - 1], range.ridge[i], point));
            // Widths are relative to the range: the body is full within 0.1 half-widths of the
            // ridge and gone at 1.5, the foothills full within 0.6 and gone at 2.8. On the ridge
            // the two add up to the range's full height.
            const float body = 0.8f * smoothRamp(1.5f, 0.1f, away / range.halfWidth);
            const float foothills = 0.2f * smoothRamp(2.8f, 0.6f, away / range.halfWidth);
            // The highest is taken, not the sum, so that the joints of a ridge and the crossings
            // of ranges do not pile up.
            highest = std::max(highest, range.height * (body + foothills));
        }
    }
    return highest;
}

}  // namespace

Line meandering(const Line& river) {
    Line course = curveThrough(river, false, 0.03f);
    // The shift depends on position alone, so courses that share a point still meet there after
    // bending.
    for (Vec2& point : course) point = warped(point, 3.6f, 0.045f);
    return course;
}

Relief::Relief(const Canvas& canvas, const Country& country)
    : shore(canvas.area().grown(0.1f), pixelsPerUnit(canvas), 0.14f),
      coast(canvas.area().grown(kMargin), kCoarse, 2),
      lake(canvas.area().grown(kMargin), kFine, 0.6f),
      river(canvas.area().grown(kMargin), kCoarse * 2, 0.6f),
      highway(canvas.area().grown(kMargin), kCoarse, 0.8f),
      settled(canvas.area().grown(kMargin), kFine, 0.5f),
      farm(canvas.area().grown(kMargin), kCoarse, 0.5f),
      upland(canvas.area().grown(kMargin), kCoarse, 0),
      height(canvas.area().grown(0.2f), pixelsPerUnit(canvas), 0),
      dryness(canvas.area().grown(kMargin), kCoarse, 0),
      woodland(canvas.area().grown(kMargin), kCoarse, 0) {
    // Heights need the distances to water and roads, and the climate needs both the distances and
    // `upland`.
    measure(country);
    raiseLand(country, canvas.pixelSize());
    settleClimate();
}

void Relief::measure(const Country& country) {
    coast.addPolygons(country.land);
    std::vector<Line> shores;
    for (const Line& land : country.land) shores.push_back(curveThrough(land, true, 0.06f));
    shore.addPolygons(shores);
    // Lakes are added one by one, so the lowest value wins between them and overlapping lakes stay
    // water. In a single call, ground inside two outlines would be negated twice.
    for (const Line& outline : country.lakes) lake.addPolygons({curveThrough(outline, true, 0.04f)});
    for (const Line& course : country.rivers) river.addLine(meandering(course));

    for (const Line& byway : country.byways) settled.addLine(byway);
    for (const Stop& stop : country.stops) {
        for (Raster* raster : {&highway, &settled}) {
            raster->addLine(stop.road);
            raster->addLine({stop.haltingPlace, stop.town});
        }
    }
    // Towns need room round them.
    settled.transform([&](Vec2 point, float gap) {
        // The spur to each town is part of `highway`, so a point about 0.8 from any highway is at
        // least that far from every town. Less the 0.3 of room this leaves 0.5, the whole reach of
        // `settled`, and the loop could change next to nothing. The three numbers belong together.
        if (highway(point) > 0.79f) return gap;
        for (const Stop& stop : country.stops) {
            gap = std::min(gap, distance(point, stop.town) - 0.3f);
        }
        return gap;
    });
    for (const Vec2& site : farmSites(country)) {
        // A line of one point measures the distance to that point.
        settled.addLine({site});
        farm.addLine({site});
    }
}

void Relief::raiseLand(const Country& country, float pixelSize) {
    upland.transform([&](Vec2 point, float) {
        if (coast(point) > 0.5f) return 0.0f;
        const float hills = 0.025f + 0.24f * smoothRamp(-0.15f, 0.7f, fractalNoise(point * 0.3f, 3));
        // The factors multiply, so a road beside water in a settled place keeps only 0.5 * 0.3 *
        // 0.85, about 0.13, of the height around it.
        const float valleys = (0.5f + 0.5f * smoothRamp(0.05f, 0.6f, highway(point))) *
                              (0.3f + 0.7f * smoothRamp(0, 0.55f, drylandAt(point))) *
                              (0.85f + 0.15f * smoothRamp(0, 0.35f, settled(point)));
        return std::max(hills, mountainsAt(country, point) + 0.3f * hills) * valleys;
    });
    // Softens the creases where hills give way to mountains. The sea's zeros start at 0.5
    // offshore, and the blur spreads three samples, about 0.19, so they do not lower the land up
    // to 0.2 offshore that `height` uses below.
    upland.blur(0.07f);
    height.transform([&](Vec2 point, float) {
        if (coast(point) > 0.2f) return 0.0f;
        // Crests rise and dip into peaks and saddles, and die down beside the road.
        const float peaks =
            (0.72f + 0.3f * smoothNoise(point * 2.3f)) * (0.25f + 0.75f * smoothRamp(0.02f, 0.35f, highway(point)));
        return upland(point) * (0.36f + peaks * crests(point, pixelSize));
    });
}

void Relief::settleClimate() {
    dryness.transform([&](Vec2 point, float) {
        // The south adds 0.5 by y = -27 and another 0.42 by y = -41. At -27 dryness is therefore
        // 0.62 before noise and moisture; in the far south it can pass 1, which `lowlandColor`
        // clamps.
        const float south = 0.5f * smoothRamp(-1, -27, point.y) + 0.42f * smoothRamp(-32, -41, point.y);
        const float farFromTheDesert = smoothRamp(-42, -34, point.y);
        const float moisture = 0.14f * smoothRamp(0.55f, 0, river(point)) + 0.1f * smoothRamp(-1.5f, 0, coast(point));
        return 0.12f + south + (0.06f + 0.13f * farFromTheDesert) * fractalNoise(point * 0.6f, 5, 0.65f) - moisture;
    });
    woodland.transform([&](Vec2 point, float) {
        // High ground helps trees by at most 0.7 * 0.45 = 0.315, while a dryness of 0.85 costs
        // 0.935 + 0.6, so deserts stay bare. `dryness` must be filled before this.
        const float vigour = fractalNoise(point * 0.75f + 9.0f, 4, 0.6f) + 0.7f * std::min(upland(point), 0.45f) -
                             1.1f * dryness(point) - 0.6f * smoothRamp(0.6f, 0.85f, dryness(point));
        return smoothRamp(-0.14f, 0.1f, vigour);
    });
}

float Relief::sunlightAt(Vec2 point) const {
    // The gradient points uphill, so ground that falls towards the sun comes out positive. A value
    // of 0.8 gives 0.5, -0.8 gives -0.5, level ground gives 0, and no slope quite reaches 1.
    const float facing = -dot(height.gradient(point), kSunward);
    return facing / (0.8f + std::abs(facing));
}

float Relief::forestAt(Vec2 point) const {
    const float density = woodland(point);
    if (density == 0) return 0;
    // As a product, a single zero clears the trees: high peaks, ground close to a road, town or
    // water, and the surroundings of a farm.
    return density * smoothRamp(0.46f, 0.3f, height(point)) * smoothRamp(0.07f, 0.24f, settled(point)) *
           smoothRamp(0.06f, 0.16f, drylandAt(point)) * smoothRamp(0.2f, 0.42f, farm(point));
}

}  // namespace velmora::bake
