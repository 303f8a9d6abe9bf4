#pragma once

#include <vector>

#include "battle/maps/battlefield.h"
#include "battle/maps/outline.h"

namespace velmora::bake {

/// A number for every point of a map, kept on a grid that is coarser than the pictures and read smoothly.
class Raster {
public:
    static constexpr int kPerUnit = 18;
    static constexpr Rect kArea{{kPaintedSurround.min.x - 1, kPaintedSurround.min.y - 1},
                                {kPaintedSurround.max.x + 1, kPaintedSurround.max.y + 1}};
    static constexpr int kSide = int(kArea.max.x - kArea.min.x) * kPerUnit + 1;
    /// Distances are measured up to this, and a new raster holds it everywhere.
    static constexpr float kReach = 2;

    explicit Raster(float value = kReach) : values_(kSide * kSide, value) {}

    float operator()(Vec2 point) const {
        const float x = std::clamp((point.x - kArea.min.x) * kPerUnit, 0.0f, kSide - 1.01f);
        const float y = std::clamp((point.y - kArea.min.y) * kPerUnit, 0.0f, kSide - 1.01f);
        const float u = x - float(int(x));
        const float v = y - float(int(y));
        const float* cell = &values_[int(y) * kSide + int(x)];
        return (cell[0] * (1 - u) + cell[1] * u) * (1 - v) + (cell[kSide] * (1 - u) + cell[kSide + 1] * u) * v;
    }

    Vec2 gradient(Vec2 point) const;

    /// Replaces every value by `change(point, value)`.
    template <class Change>
    void transform(Change change) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) values_[y * kSide + x] = change(pointOf(x, y), values_[y * kSide + x]);
        }
    }

    /// For a raster of distances, negative inside: joins a polygon to what it measures from.
    void addPolygon(const Outline& polygon);
    void blur(float radius);

private:
    static Vec2 pointOf(int x, int y) { return kArea.min + Vec2{x, y} / float(kPerUnit); }

    std::vector<float> values_;
};

}  // namespace velmora::bake
