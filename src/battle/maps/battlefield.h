#pragma once

#include <array>

#include "platform/math.h"
#include "shell/units/codes.h"

namespace velmora {

/// The ground that units can stand on. The player's side is at the bottom.
inline constexpr Rect kField{{-20, -10}, {0, 10}};
inline constexpr Vec2 kFieldCentre{-10, 0};

/// What the sharp ground picture and the trees picture show.
inline constexpr Rect kPaintedField{{-22, -12}, {2, 12}};
/// What the coarser picture under them shows: all that the camera can reach.
inline constexpr Rect kPaintedSurround{{-31, -21}, {11, 21}};

/// How much of the daylight a point gets: the field is lit and the land beyond its edges lies in shade.
inline float daylightAt(Vec2 point) {
    constexpr float kEdgeSoftness = 0.05f;
    constexpr float kFadeDistance = 9;
    const Vec2 offset = point - kFieldCentre;
    const float beyond = std::max(std::abs(offset.x), std::abs(offset.y)) - (kField.max.x - kFieldCentre.x);
    return 1 - 0.3f * clamp01(beyond / kEdgeSoftness) - 0.22f * clamp01(beyond / kFadeDistance);
}

/// How much the land beyond the surround is darkened over its daylight, from 0 at the surround's edge.
inline float shadeBeyondSurround(Vec2 point) {
    constexpr float kShadeReach = 14, kDeepestShade = 0.72f;
    const Vec2 offset = point - kPaintedSurround.centre();
    const Vec2 half = kPaintedSurround.size() * 0.5f;
    const float beyond = clamp01(std::max(std::abs(offset.x) - half.x, std::abs(offset.y) - half.y) / kShadeReach);
    return kDeepestShade * beyond * beyond * (3 - 2 * beyond);
}

inline constexpr int kGridColumns = 27;
inline constexpr int kGridRows = 6;
inline constexpr int kGridCells = kGridColumns * kGridRows;
inline constexpr float kGridCellSize = 0.65f;

/// A cell of a deployment tile map.
struct GridCell {
    int column = 0;
    int row = 0;

    bool operator==(const GridCell&) const = default;
};

inline constexpr int kFirstGridColumn = -30;

constexpr std::array<GridCell, kGridCells> cellsDownFromRow(int topRow) {
    std::array<GridCell, kGridCells> cells;
    for (int index = 0; index < kGridCells; ++index)
        cells[index] = {kFirstGridColumn + index % kGridColumns, topRow - index / kGridColumns};
    return cells;
}

/// The cells by deployment index. The player's first row is the front one; the enemy's is the rearmost.
inline constexpr auto playerDefaultCells = cellsDownFromRow(-8);
inline constexpr auto enemyDefaultCells = cellsDownFromRow(12);

/// Where a deployment tile map stands, and how it is turned.
struct GridFrame {
    Vec2 origin;
    float angle = 0;

    Vec2 centreOf(GridCell cell) const {
        return origin + rotated(Vec2{float(cell.column) + 0.5f, float(cell.row) + 0.5f} * kGridCellSize, angle);
    }
    GridCell cellAt(Vec2 point) const {
        const Vec2 local = rotated(point - origin, -angle) / kGridCellSize;
        return {int(std::floor(local.x)), int(std::floor(local.y))};
    }
};

inline constexpr GridFrame kPlayerGrid{{0.7f, 1.3f}};
inline constexpr GridFrame kEnemyGrid{{0.7f, -1.3f}};
/// The player's grid in an ambush: along the right edge, facing the road.
inline constexpr GridFrame kAmbushGrid{{-9.6f, 10.79f}, 90};

}  // namespace velmora
