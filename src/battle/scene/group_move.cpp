/*
 * Moves a group in two passes. The first takes its own cells off the occupied list, so that
 * members do not bar each other's way; the second places them one by one, each seen as taken by
 * those after it.
 */
#include "battle/scene/group_move.h"

namespace velmora {
namespace {

int stepTowardsZero(int value) {
    return value - (value > 0) + (value < 0);
}

GridCell destinationOf(GridCell from, GridCell offset, const GridBounds& bounds, const std::vector<GridCell>& taken) {
    // An offset of (2, 1) is tried as (2, 1), (1, 1), (1, 0), and then the cell stays put.
    for (bool columnsTurn = true; offset != GridCell{}; columnsTurn = !columnsTurn) {
        const GridCell candidate = bounds.clamp({from.column + offset.column, from.row + offset.row});
        if (std::find(taken.begin(), taken.end(), candidate) == taken.end()) return candidate;
        int& part = columnsTurn ? offset.column : offset.row;
        part = stepTowardsZero(part);
    }
    return from;
}

}  // namespace

void moveGroup(std::vector<GridCell>& group, GridCell offset, const GridBounds& bounds,
               std::vector<GridCell>& occupied) {
    for (GridCell cell : group) {
        const auto entry = std::find(occupied.begin(), occupied.end(), cell);
        if (entry != occupied.end()) occupied.erase(entry);
    }
    for (GridCell& cell : group) {
        cell = destinationOf(cell, offset, bounds, occupied);
        occupied.push_back(cell);
    }
}

}  // namespace velmora
