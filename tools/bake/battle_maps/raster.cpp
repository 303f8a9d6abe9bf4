/*
 * Builds and smooths a grid of numbers over the map. Polygons are merged in one at a time as
 * signed distances: each edge lowers the distances near it, a crossing test along every row turns
 * those inside negative, and the smaller of the old and new values is kept. Slopes are read
 * through the interpolating lookup, and blurring rewrites the whole grid.
 */
#include "bake/battle_maps/raster.h"

namespace velmora::bake {
namespace {

/// The first grid line at or past an offset from the raster's corner.
int lineAt(float offset) {
    return std::clamp(int(std::ceil(offset * Raster::kPerUnit)), 0, Raster::kSide);
}

std::vector<float> crossingsAt(const Outline& polygon, float y) {
    std::vector<float> crossings;
    Vec2 a = polygon.back();
    for (const Vec2& b : polygon) {
        // A corner lying on the row counts as not above it, so an outline that passes through it
        // is crossed once. A level edge fails the test too, which keeps the division from meeting
        // zero.
        if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        a = b;
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

}  // namespace

Vec2 Raster::gradient(Vec2 point) const {
    constexpr float kStep = 1.0f / kPerUnit;
    const Raster& at = *this;
    return Vec2{at(point + Vec2{kStep, 0}) - at(point - Vec2{kStep, 0}),
                at(point + Vec2{0, kStep}) - at(point - Vec2{0, kStep})} /
           (2 * kStep);
}

void Raster::addPolygon(const Outline& polygon) {
    std::vector<float> distances(values_.size(), kReach);
    Vec2 from = polygon.back();
    for (const Vec2& to : polygon) {
        const Rect near = Rect::between(from - kArea.min, to - kArea.min).grown(kReach);
        const int left = lineAt(near.min.x);
        const int right = lineAt(near.max.x);
        for (int y = lineAt(near.min.y); y < lineAt(near.max.y); ++y) {
            for (int x = left; x < right; ++x) {
                float& nearest = distances[y * kSide + x];
                nearest = std::min(nearest, distance(pointOf(x, y), nearestOnSegment(from, to, pointOf(x, y))));
            }
        }
        from = to;
    }
    for (int y = 0; y < kSide; ++y) {
        const std::vector<float> crossings = crossingsAt(polygon, pointOf(0, y).y);
        // Points between the two crossings of a pair are inside. Those too deep for an edge to
        // have reached still hold kReach and become -kReach.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            const int end = lineAt(crossings[i] - kArea.min.x);
            for (int x = lineAt(crossings[i - 1] - kArea.min.x); x < end; ++x) distances[y * kSide + x] *= -1;
        }
    }
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = std::min(values_[i], distances[i]);
}

void Raster::blur(float radius) {
    // A radius of 0.6 makes 10 grid steps each way, a window of 21 points. The number of passes
    // must stay even, or the grid would end with rows and columns swapped.
    const int half = int(radius * kPerUnit);
    std::vector<float> turned(values_.size());
    // Each pass averages along the rows and swaps rows with columns; three each way come close to a bell curve.
    for (int pass = 0; pass < 6; ++pass) {
        for (int y = 0; y < kSide; ++y) {
            const auto at = [&](int x) { return double(values_[y * kSide + std::clamp(x, 0, kSide - 1)]); };
            double sum = 0;
            for (int x = -half; x <= half; ++x) sum += at(x);
            for (int x = 0; x < kSide; ++x) {
                turned[x * kSide + y] = float(sum / (2 * half + 1));
                // The window slides by one point, so the cost does not grow with the radius.
                sum += at(x + half + 1) - at(x - half);
            }
        }
        values_.swap(turned);
    }
}

}  // namespace velmora::bake
