/*
 * Runs moveGroup over a table of cases. The function changes both the group and the list of
 * occupied cells in place, so each case checks both.
 */
#include "battle/scene/group_move.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Cells = std::vector<GridCell>;

TEST(GroupMove, EachUnitGetsAsFarAsItCan) {
    struct Case {
        const char* what;
        Cells group;
        Cells others;
        GridCell offset;
        Cells expected;
    };
    // When the way is blocked, the column gives way before the row. From (-20, -10) by (2, 1), a
    // taken (-18, -9) leaves (-19, -9), and if that is taken too, (-19, -10).
    const Case cases[]{
        {"into a cell that the group leaves", {{-20, -10}, {-19, -10}}, {}, {1, 0}, {{-19, -10}, {-18, -10}}},
        {"a column short", {{-20, -10}}, {{-18, -9}}, {2, 1}, {{-19, -9}}},
        {"then a row short", {{-20, -10}}, {{-18, -9}, {-19, -9}}, {2, 1}, {{-19, -10}}},
        {"nowhere", {{-20, -10}}, {{-18, -9}, {-19, -9}, {-19, -10}}, {2, 1}, {{-20, -10}}},
        {"against the edge", {{-5, -9}, {-6, -9}}, {}, {9, 0}, {{-4, -9}, {-5, -9}}},
        {"into the corner", {{-20, -10}}, {}, {-40, -40}, {{-30, -13}}},
    };
    for (Case test : cases) {
        Cells occupied = test.group;
        occupied.insert(occupied.end(), test.others.begin(), test.others.end());
        moveGroup(test.group, test.offset, kPlayerBounds, occupied);
        EXPECT_EQ(test.group, test.expected) << test.what;
        // The comparison includes the order: cells of others stay in front, and the group's new
        // cells follow in the group's own order.
        test.others.insert(test.others.end(), test.expected.begin(), test.expected.end());
        EXPECT_EQ(occupied, test.others) << test.what;
    }
}

}  // namespace
}  // namespace velmora
