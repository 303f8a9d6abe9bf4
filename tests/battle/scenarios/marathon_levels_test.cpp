/*
 * Turns the drawn rows of marathon levels into armies and checks their make-up, their size against
 * the layouts' room, and the points a win brings. The shares of cavalry and skirmishers are handed
 * to composeArmy directly, so the expected counts don't hang on chance.
 */
#include "battle/scenarios/marathon_levels.h"

#include <gtest/gtest.h>

#include "battle/scenarios/marathon_enemy_sets.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using MarathonLevels = EmptySceneTest;

// The member pointer picks the same end, min or max, of both share ranges.
UnitCounts armyOf(int level, float ShareRange::*end) {
    const MarathonLevelRow row = drawMarathonLevel(level);
    return composeArmy(row, row.cavalry.*end, row.skirmishers.*end);
}

TEST_F(MarathonLevels, SharesBecomeTheExpectedArmies) {
    // Both ends of level 0 add up to seven units; the shares only change the mix.
    EXPECT_EQ(armyOf(0, &ShareRange::min), (UnitCounts{5, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(armyOf(0, &ShareRange::max), (UnitCounts{3, 0, 1, 0, 2, 1, 0}));
    EXPECT_EQ(armyOf(4, &ShareRange::max), (UnitCounts{0, 7, 0, 0, 0, 1, 0}));
    EXPECT_EQ(armyOf(9, &ShareRange::max), (UnitCounts{0, 0, 7, 0, 0, 1, 0}));
    EXPECT_EQ(armyOf(14, &ShareRange::max), (UnitCounts{0, 18, 0, 0, 8, 1, 0}));
    EXPECT_EQ(armyOf(19, &ShareRange::max), (UnitCounts{20, 6, 5, 1, 5, 1, 0}));
    EXPECT_EQ(armyOf(24, &ShareRange::max), (UnitCounts{8, 14, 6, 6, 3, 1, 2}));

    // The size is set by hand, and 23 + 1 + 16 gives the 40 again.
    MarathonLevelRow endless = drawMarathonLevel(25);
    endless.units = 40;
    EXPECT_EQ(composeArmy(endless, 1, 0), (UnitCounts{0, 0, 0, 23, 0, 1, 16}));
}

TEST_F(MarathonLevels, EveryArmyHasItsSizeAndFindsRoomInEveryLayout) {
    for (int level = 0; level < 40; ++level) {
        const MarathonLevelRow row = drawMarathonLevel(level);
        for (int set = 0; set < kEnemySetCount; ++set) {
            // Goes from 0 at the first set to 1 at the last, so cavalry climbs from its minimum
            // while skirmishers fall from their maximum. The division needs at least two sets.
            const float along = static_cast<float>(set) / (kEnemySetCount - 1);
            const UnitCounts counts = composeArmy(row, lerpClamped(row.cavalry.min, row.cavalry.max, along),
                                                  lerpClamped(row.skirmishers.max, row.skirmishers.min, along));
            const BossEvent boss = bossOfLevel(level);
            // On a boss level the layout stays the boss's own, and the loop over the sets only
            // varies the mix.
            CellPicker picker(isBoss(boss) ? GetEnemySet_MarathonBoss(boss) : GetEnemySet(set), row.units);
            int placed = 0;
            for (const UnitType type : UnitCounts::codes())
                for (int i = 0; i < counts[type]; ++i) placed += picker.take(type).has_value();
            EXPECT_EQ(placed, row.units) << "level " << level << ", layout " << set;
        }
    }
}

TEST_F(MarathonLevels, BossesPayMore) {
    // Pairs of a level, counted from 0, and its points: level 3 pays 18, level 4 with its boss 28.
    const std::pair<int, int> kPoints[]{{0, 16},  {1, 17},  {2, 18},  {3, 18},  {4, 28}, {9, 37},
                                        {14, 44}, {19, 50}, {24, 52}, {25, 29}, {29, 31}};
    for (const auto& [level, points] : kPoints) EXPECT_EQ(pointsForWinning(level), points) << "level " << level;
}

}  // namespace
}  // namespace velmora
