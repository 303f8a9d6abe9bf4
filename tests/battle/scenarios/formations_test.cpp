/*
 * Feeds armies unit by unit to a CellPicker and compares the cells it hands out. place() makes a
 * new picker for each call, so a cell depends only on the formation and on the units earlier in
 * the same list.
 */
#include "battle/scenarios/formations.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using enum UnitType;

/// The cell of each unit, or -1 where it finds none.
std::vector<int> place(int formation, const std::vector<UnitType>& army) {
    CellPicker picker(formations()[formation].cells, army.size());
    std::vector<int> cells;
    for (const UnitType type : army) cells.push_back(picker.take(type).value_or(-1));
    return cells;
}

TEST(Formations, LaterTypesMoveOnAlongTheirOwnList) {
    EXPECT_EQ(place(0, {HQ, LI, LC, HQ}), (std::vector{121, 67, 66, -1}));
    EXPECT_EQ(place(1, {LC, LC, LC, LI, LI, LI, LI, HQ}), (std::vector{67, 66, 68, 65, 69, 64, 70, 121}));
    EXPECT_EQ(place(8, {LC, LC, LI, LI, S}), (std::vector{13, 39, 41, 65, 69}));

    // Index 15 is the last of the sixteen LI and index 16 the LC after them.
    std::vector army(16, LI);
    army.push_back(LC);
    EXPECT_EQ(place(0, army)[15], 94);
    EXPECT_EQ(place(0, army)[16], 59);
}

TEST(Formations, AUnitGoesWithoutACellWhenItsListRunsOut) {
    // The 28th S still gets a cell, the 29th gets -1.
    const std::vector<int> cells = place(4, std::vector(29, S));
    EXPECT_NE(cells[27], -1);
    EXPECT_EQ(cells[28], -1);
}

}  // namespace
}  // namespace velmora
