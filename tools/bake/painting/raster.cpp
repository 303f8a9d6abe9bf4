/*
 * Keeps a grid of numbers over an area, mostly distances to lines that are signed for polygons.
 * Lines lower the samples within reach and leave the rest at the starting value, so they may be
 * added in any order. Polygons are measured apart from what is already there and then merged.
 * Finished rasters can be differentiated or blurred.
 */
#include "bake/painting/raster.h"

#include <glm/common.hpp>

namespace velmora::bake {
namespace {

std::vector<float> crossingsAt(const Outline& polygon, float y) {
    std::vector<float> crossings;
    Vec2 a = polygon.back();
    for (const Vec2& b : polygon) {
        // Counting a corner on one side only keeps the crossings even in number, and skips level
        // sides, which would divide by zero. A square from 0 to 4 crossed at y = 1 gives 0 and 4.
        if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        a = b;
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

}  // namespace

Raster::Raster(const Rect& area, int perUnit, float value)
    : perUnit_(float(perUnit)),
      reach_(value),
      corner_(glm::floor(area.min * perUnit_) / perUnit_),
      columns_(int((area.max.x - corner_.x) * perUnit_) + 2),
      rows_(int((area.max.y - corner_.y) * perUnit_) + 2),
      values_(std::size_t(columns_ * rows_), value) {}

Vec2 Raster::gradient(Vec2 point) const {
    const Vec2 east{1 / perUnit_, 0};
    const Vec2 north{0, 1 / perUnit_};
    const Raster& at = *this;
    // The samples compared lie two steps apart, so half of `perUnit_` turns the difference into a
    // rise per map unit: at 16 steps to a unit, a difference over 1/8 unit is multiplied by 8.
    return Vec2{at(point + east) - at(point - east), at(point + north) - at(point - north)} * (perUnit_ / 2);
}

void Raster::addSegment(Vec2 from, Vec2 to) {
    const Rect near = Rect::between(from, to).grown(reach_);
    const int left = columnAt(near.min.x);
    const int right = columnAt(near.max.x);
    for (int y = rowAt(near.min.y), end = rowAt(near.max.y); y < end; ++y) {
        for (int x = left; x < right; ++x) {
            float& nearest = values_[y * columns_ + x];
            nearest = std::min(nearest, distance(pointOf(x, y), nearestOnSegment(from, to, pointOf(x, y))));
        }
    }
}

void Raster::addLine(const Outline& line) {
    // The first turn measures from the first point to itself, so a line of one point still counts.
    for (std::size_t i = 0; i < line.size(); ++i) addSegment(line[i > 0 ? i - 1 : 0], line[i]);
}

void Raster::negateInside(const Outline& polygon) {
    const Rect bounds = boundsOf(polygon);
    for (int y = rowAt(bounds.min.y); y < rowAt(bounds.max.y); ++y) {
        const std::vector<float> crossings = crossingsAt(polygon, pointOf(0, y).y);
        // Crossings pair up as entry and exit. With four of them, the ground between the second
        // and third is outside and keeps its sign.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            for (int x = columnAt(crossings[i - 1]), end = columnAt(crossings[i]); x < end; ++x) {
                values_[y * columns_ + x] *= -1;
            }
        }
    }
}

void Raster::addPolygons(const std::vector<Outline>& polygons) {
    // The old values are set aside because signs can be given only once all the new distances are
    // in. A line measured after the negation would compare a positive distance with a negative one
    // and lose.
    std::vector<float> before(values_.size(), reach_);
    values_.swap(before);
    for (const Outline& polygon : polygons) {
        addLine(polygon);
        addSegment(polygon.back(), polygon.front());
    }
    for (const Outline& polygon : polygons) negateInside(polygon);
    // The lower value wins, so ground inside any polygon stays negative: 0.3 inside one and 0.5
    // outside another added earlier gives -0.3.
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = std::min(values_[i], before[i]);
}

void Raster::blur(float radius) {
    // A radius of less than one step gives 0 and leaves the values unchanged.
    const int half = int(radius * perUnit_);
    std::vector<float> turned(values_.size());
    // Each pass averages along the rows and swaps rows with columns; three each way come close to a bell curve.
    for (int pass = 0; pass < 6; ++pass) {
        for (int y = 0; y < rows_; ++y) {
            const auto at = [&](int x) { return double(values_[y * columns_ + std::clamp(x, 0, columns_ - 1)]); };
            double sum = 0;
            for (int x = -half; x <= half; ++x) sum += at(x);
            for (int x = 0; x < columns_; ++x) {
                turned[x * rows_ + y] = float(sum / (2 * half + 1));
                // The window slides by one sample, taking in the next and dropping the last, so
                // the cost does not grow with the radius. Past the border the edge sample is
                // repeated.
                sum += at(x + half + 1) - at(x - half);
            }
        }
        values_.swap(turned);
        // Six swaps, an even number, bring rows and columns back to their places.
        std::swap(columns_, rows_);
    }
}

}  // namespace velmora::bake
