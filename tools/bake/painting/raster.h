#pragma once

#include <vector>

#include "battle/maps/outline.h"

namespace velmora::bake {

/// A number for every point of an area, kept on a grid and read smoothly. Grids of one fineness share their points,
/// so the rasters of neighbouring areas agree.
class Raster {
public:
    /// Holds `value` everywhere. In a raster of distances, that is as far as they are measured.
    Raster(const Rect& area, int perUnit, float value);

    float operator()(Vec2 point) const {
        const float x = std::clamp((point.x - corner_.x) * perUnit_, 0.0f, float(columns_) - 1.01f);
        const float y = std::clamp((point.y - corner_.y) * perUnit_, 0.0f, float(rows_) - 1.01f);
        const float u = x - float(int(x));
        const float v = y - float(int(y));
        const float* below = &values_[int(y) * columns_ + int(x)];
        const float* above = below + columns_;
        return (below[0] * (1 - u) + below[1] * u) * (1 - v) + (above[0] * (1 - u) + above[1] * u) * v;
    }

    Vec2 gradient(Vec2 point) const;

    /// Replaces every value by `change(point, value)`.
    template <class Change>
    void transform(Change change) {
        float* value = values_.data();
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x, ++value) *value = change(pointOf(x, y), *value);
        }
    }

    // For a raster of distances, which are negative inside a polygon.

    /// Adds a line, or a single point, to what is measured from.
    void addLine(const Outline& line);
    /// Adds polygons that do not cross each other; they may overlap what was there before.
    void addPolygons(const std::vector<Outline>& polygons);

    void blur(float radius);

private:
    Vec2 pointOf(int x, int y) const { return corner_ + Vec2{x, y} / perUnit_; }
    /// The first column or row at or past a coordinate.
    int columnAt(float x) const { return std::clamp(int(std::ceil((x - corner_.x) * perUnit_)), 0, columns_); }
    int rowAt(float y) const { return std::clamp(int(std::ceil((y - corner_.y) * perUnit_)), 0, rows_); }
    void addSegment(Vec2 from, Vec2 to);
    void negateInside(const Outline& polygon);

    float perUnit_;
    float reach_;
    Vec2 corner_;
    int columns_;
    int rows_;
    std::vector<float> values_;
};

}  // namespace velmora::bake
