/*
 * Holds the cell lists, choosing orders and layouts by which an army is drawn up, and the picker
 * that hands out the cells. A cell's number is its row times 27 plus its column, so 13, 40, 67,
 * 94, 121 and 148 run down the middle of the six rows. A unit's type leads through
 * CellLayout::of() to a list, from which CellPicker::take() gives the first cell that no earlier
 * unit holds. Lists overlap, so the order of asking decides who stands where.
 */
#include "battle/scenarios/formations.h"

#include <algorithm>

namespace velmora {
namespace {

using enum UnitType;

// clang-format off
/// Two ranks, from the centre outwards.
constexpr DeployCell kDoubleLine[]{67, 66, 68, 65, 69, 64, 70, 63, 71, 62, 72, 61, 73, 60, 74, 94, 93, 95, 92, 96, 91,
                                   97, 90, 98, 89, 99, 88, 100, 87, 101};
/// One rank across the whole grid.
constexpr DeployCell kLongLine[]{67, 66, 68, 65, 69, 64, 70, 63, 71, 62, 72, 61, 73, 60, 74, 59, 75, 58, 76, 57, 77, 56,
                                 78, 55, 79, 54, 80, 94, 93, 95};
/// Two ranks in front of the line.
constexpr DeployCell kScreen[]{13, 12, 14, 11, 15, 10, 16, 9, 17, 8, 18, 7, 19, 6, 20, 40, 39, 41, 38, 42, 37, 43, 36,
                               44, 35, 45, 34, 46, 33, 47};
/// A block seven wide, behind the front row.
constexpr DeployCell kColumn[]{40, 39, 41, 38, 42, 37, 43, 67, 66, 68, 65, 69, 64, 70, 94, 93, 95, 92, 96, 91, 97, 120,
                               122, 119, 123, 118, 124, 148, 147, 149};
/// Two blocks beside the column.
constexpr DeployCell kWings[]{62, 72, 61, 73, 60, 74, 35, 45, 34, 46, 33, 47, 89, 99, 88, 100, 87, 101, 40, 39, 41, 38,
                              42, 37, 43, 67, 66, 68, 65, 69};
/// The column, beginning in the front row.
constexpr DeployCell kColumnHead[]{13, 12, 14, 11, 15, 10, 16, 40, 39, 41, 38, 42, 37, 43, 67, 66, 68, 65, 69, 64, 70,
                                   94, 93, 95, 92, 96, 91, 97, 120, 122};
/// Six squares of four.
constexpr DeployCell kBlocks[]{39, 38, 66, 65, 42, 43, 69, 70, 35, 34, 62, 61, 46, 47, 73, 74, 31, 30, 58, 57, 50, 51,
                               77, 78, 148, 147, 149, 146, 150, 145};
/// The same squares; what is left over stands beside the general.
constexpr DeployCell kBlocksWithGuard[]{39, 38, 66, 65, 42, 43, 69, 70, 35, 34, 62, 61, 46, 47, 73, 74, 31, 30, 58, 57,
                                        50, 51, 77, 78, 120, 122, 148, 147, 149, 146};
/// The gaps between the squares, one gap after the other.
constexpr DeployCell kGapsInPairs[]{13, 14, 10, 9, 17, 18, 6, 5, 21, 22, 40, 41, 37, 36, 44, 45, 33, 32, 48, 49, 67, 68,
                                    64, 63, 71, 72, 60, 59, 71, 72};
/// The same gaps, left and right in turn.
constexpr DeployCell kGapsInTurn[]{13, 14, 10, 17, 9, 18, 6, 21, 5, 22, 40, 41, 37, 36, 44, 45, 33, 32, 48, 49, 67, 68,
                                   64, 63, 71, 72, 60, 59, 71, 72};
/// A V that opens towards the enemy.
constexpr DeployCell kCrescent[]{121, 120, 122, 119, 123, 91, 97, 90, 98, 89, 99, 61, 73, 60, 74, 59, 75, 31, 49, 30,
                                 50, 29, 51, 1, 25, 0, 26, 147, 149, 94};
/// The same V one row further back.
constexpr DeployCell kBehindCrescent[]{147, 149, 146, 150, 118, 124, 117, 125, 116, 126, 88, 100, 87, 101, 86, 102, 58,
                                       76, 57, 77, 56, 78, 28, 52, 27, 53, 145, 151, 144, 152};
/// A wedge, from its edges inwards.
constexpr DeployCell kWedge[]{13, 39, 41, 65, 69, 91, 97, 117, 125, 143, 153, 40, 66, 68, 92, 96, 118, 124, 144, 152,
                              67, 93, 95, 119, 123, 145, 151, 146, 150, 94};
/// A thin arrowhead as wide as the grid.
constexpr DeployCell kChevron[]{13, 12, 14, 11, 15, 37, 43, 36, 44, 35, 45, 61, 73, 60, 74, 59, 75, 85, 103, 84, 104,
                                110, 132, 109, 133, 135, 161, 93, 95, 94};

// The enemy's front is row 5, so here the higher row is nearer the player. Row 1 fills first, from
// 31 to 49, then row 0 behind it, leaving out 13 for the general.
constexpr DeployCell kEnemyLine[]{40, 39, 41, 38, 42, 37, 43, 36, 44, 35, 45, 34, 46, 33, 47, 32, 48, 31, 49, 12, 14,
                                  11, 15, 10, 16, 9, 17, 8, 18, 7};
// The first eight cells, 27 to 30 and 50 to 53, continue kEnemyLine's first row at both ends; from
// the seventeenth on, the cells are shared with that line.
constexpr DeployCell kEnemyWings[]{27, 53, 28, 52, 29, 51, 30, 50, 0, 26, 1, 25, 2, 24, 3, 23, 40, 39, 41, 38, 42, 37,
                                   43, 36, 44, 35, 45, 34, 46, 33};
constexpr DeployCell kEnemyScreen[]{67, 66, 68, 65, 69, 64, 70, 63, 71, 62, 72, 61, 73, 60, 74, 59, 75, 40, 39, 41, 38,
                                    42, 37, 43, 36, 44, 35, 45, 34, 46};
// clang-format on

constexpr std::array kFootFirst{LI, HI, LC, HC, S, HQ, EL};
constexpr std::array kMountedFirst{LC, HC, EL, LI, HI, S, HQ};
constexpr std::array kSkirmishersLast{LI, HI, LC, HC, EL, HQ, S};

// The values go by position in CellLayout, where the elephants come after the skirmishers.
constexpr CellLayout byArm(CellList infantry, CellList mounted, CellList skirmishers, DeployCell general) {
    return {infantry, infantry, mounted, mounted, skirmishers, mounted, general};
}

// In formation 0, eight light infantry take 67, 66, 68, 65, 69, 64, 70 and 63; two light cavalry
// then find these taken in kLongLine too and get 71 and 62, the two ends. The general's cell is in
// no other list of his formation, save in the chevrons, where 94 comes last and is out of reach
// for an army of fewer than thirty.
constexpr Formation kFormations[]{
    {kFootFirst, byArm(kDoubleLine, kLongLine, kScreen, 121)},
    {kMountedFirst, byArm(kLongLine, kDoubleLine, kScreen, 121)},
    {kFootFirst, byArm(kColumn, kWings, kColumnHead, 121)},
    {kMountedFirst, byArm(kWings, kColumn, kColumnHead, 121)},
    {kFootFirst, {kBlocks, kBlocksWithGuard, kBlocks, kBlocks, kGapsInPairs, kBlocks, 121}},
    {kMountedFirst, {kBlocks, kBlocksWithGuard, kBlocks, kBlocks, kGapsInTurn, kBlocks, 121}},
    {kSkirmishersLast, byArm(kCrescent, kCrescent, kBehindCrescent, 148)},
    {kMountedFirst, byArm(kCrescent, kCrescent, kBehindCrescent, 148)},
    {kMountedFirst, byArm(kWedge, kWedge, kWedge, 121)},
    {kSkirmishersLast, byArm(kWedge, kWedge, kWedge, 121)},
    {kSkirmishersLast, byArm(kChevron, kChevron, kChevron, 94)},
    {kMountedFirst, byArm(kChevron, kChevron, kChevron, 94)},
};

constexpr CellLayout kCustomEnemy = byArm(kEnemyLine, kEnemyWings, kEnemyScreen, 13);

}  // namespace

CellList CellLayout::of(UnitType type) const {
    switch (type) {
        case LI: return lightInfantry;
        case HI: return heavyInfantry;
        case LC: return lightCavalry;
        case HC: return heavyCavalry;
        case S: return skirmishers;
        // This list points into the layout itself, so it is valid only while that layout lives.
        // CellPicker reads it from the copy it holds.
        case HQ: return {&general, 1};
        case EL: return elephants;
        case Count: break;
    }
    return {};
}

// With one call for each of N units, at most N - 1 cells are taken when a unit chooses, so N
// different cells still hold a free one. A shorter list, such as the general's single cell, can
// run out. The taken cells are never cleared, so each army needs a picker of its own.
std::optional<DeployCell> CellPicker::take(UnitType type) {
    const CellList cells = layout_.of(type);
    // A span must not be asked for more cells than it has: an army of 40 still looks at only 30
    // cells of a list of 30.
    for (const DeployCell cell : cells.first(std::min(armySize_, cells.size()))) {
        if (std::find(taken_.begin(), taken_.end(), cell) != taken_.end()) continue;
        taken_.push_back(cell);
        return cell;
    }
    return std::nullopt;
}

// The fixed extent keeps a table of any other length from compiling.
std::span<const Formation, kFormationCount> formations() {
    return kFormations;
}

const CellLayout& customEnemyLayout() {
    return kCustomEnemy;
}

}  // namespace velmora
