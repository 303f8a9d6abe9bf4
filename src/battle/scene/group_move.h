#pragma once

#include <vector>

#include "battle/maps/battlefield.h"

namespace velmora {

/// The block of cells that a side may deploy on, from its lowest column and row to its highest.
struct GridBounds {
    GridCell first;
    GridCell last;

    GridCell clamp(GridCell cell) const {
        return {std::clamp(cell.column, first.column, last.column), std::clamp(cell.row, first.row, last.row)};
    }
    bool contains(GridCell cell) const { return clamp(cell) == cell; }
};

inline constexpr GridBounds kPlayerBounds{playerDefaultCells[kGridCells - kGridColumns],
                                          playerDefaultCells[kGridColumns - 1]};
inline constexpr GridBounds kEnemyBounds{enemyDefaultCells[kGridCells - kGridColumns],
                                         enemyDefaultCells[kGridColumns - 1]};

/// Shifts a group of cells by `offset`, each in its turn. One whose way is barred falls short, by a column and a row
/// in turn, and at worst stays where it was. `occupied` lists the whole side's cells and is kept up to date.
void moveGroup(std::vector<GridCell>& group, GridCell offset, const GridBounds& bounds,
               std::vector<GridCell>& occupied);

}  // namespace velmora
