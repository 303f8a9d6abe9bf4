/*
 * Checks the enemy armies that enemyArmy hands out for a battle, its type and a difficulty, as
 * plain data without a scene. One test sweeps all battle numbers for rules that every army keeps
 * and for overall totals, while the others pin single rows, ambushes and the answers to unknown
 * input.
 */
#include "battle/scenarios/battle_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velmora {
namespace {

constexpr Difficulty kDifficulties[]{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Legendary};

std::vector<EnemyRow> rowsOf(int battle, Difficulty difficulty, BattleType type = BattleType::Normal) {
    return enemyArmy(battle, type, difficulty).value().rows;
}

TEST(BattleTable, HoldsEveryArmyWithOneGeneralAndAPlaceForEachUnit) {
    std::size_t armies = 0, rows = 0, points = 0;
    for (const int battle : battleNumbers()) {
        const bool isTutorial = battle == kFirstTutorialSettlement || battle == kLastTutorialSettlement;
        // Where the enemy marches in as a column, its units share a single place; elsewhere no two
        // units of an army may have the same one.
        const bool marches = !columnPath(battle, BattleType::PlayerAmbushes).empty();
        for (const BattleType type : {BattleType::Normal, BattleType::PlayerAmbushed}) {
            // An army for the ambushed player is expected just where a column path exists for that
            // type.
            if (type != BattleType::Normal && columnPath(battle, type).empty()) continue;
            for (const Difficulty difficulty : kDifficulties) {
                SCOPED_TRACE(testing::Message() << "battle " << battle << " at " << static_cast<int>(difficulty));
                const EnemyArmy army = enemyArmy(battle, type, difficulty).value();
                std::set<int> places;
                int generals = 0;
                for (const EnemyRow& row : army.rows) {
                    places.insert(row.place);
                    generals += row.unitType == UnitType::HQ;
                }
                EXPECT_EQ(generals, 1);
                EXPECT_EQ(places.size(), marches ? 1 : army.rows.size());
                // An ambushing army has one point for each row, since a row's place is an index
                // into these points.
                EXPECT_EQ(army.ambushPoints.size(), type == BattleType::Normal ? 0 : army.rows.size());
                // Tutorial armies have to keep the rules above but stay out of the totals.
                if (isTutorial) continue;
                ++armies;
                rows += army.rows.size();
                points += army.ambushPoints.size();
            }
        }
    }
    // 96 armies are 24 pairs of battle and type at four difficulties. Any change to the table's
    // size has to be repeated in these totals, so a lost row cannot go unnoticed.
    EXPECT_EQ(armies, 96u);
    EXPECT_EQ(rows, 2199u);
    EXPECT_EQ(points, 253u);
}

TEST(BattleTable, ReadsCellsPlansAndDutiesFromTheNotation) {
    std::vector<int> cells;
    for (const EnemyRow& row : rowsOf(2, Difficulty::Easy)) cells.push_back(row.place);
    EXPECT_EQ(cells, (std::vector{92, 94, 96, 64, 120, 121, 122, 70}));

    const auto saguntum = rowsOf(5, Difficulty::Legendary);
    EXPECT_EQ(saguntum[0].place, 115);
    // The two duties are independent: this row has both, while the riders below are a reserve
    // without being siege defenders.
    EXPECT_TRUE(saguntum[0].isReserve && saguntum[0].isSiegeDefender);
    const EnemyRow& riders = saguntum[7];
    EXPECT_EQ(riders.place, 2);
    EXPECT_EQ(riders.combatModes, (std::array{CombatMode::Defensive, CombatMode::Aggressive, CombatMode::Balanced}));
    EXPECT_EQ(riders.moveModes, (std::array{MoveMode::Hold, MoveMode::Hold, MoveMode::Run}));
    EXPECT_EQ(riders.exp, 2000);
    EXPECT_TRUE(riders.isReserve && !riders.isSiegeDefender);

    const EnemyRow general = rowsOf(41, Difficulty::Legendary).back();
    EXPECT_EQ(general.place, 6);
    EXPECT_EQ(general.rotation, 64);
}

TEST(BattleTable, AnAmbushHasItsOwnArmyFacingTheRoad) {
    EXPECT_TRUE(enemyArmy(10, BattleType::Normal, Difficulty::Easy)->canRepeatChargeTactic);
    EXPECT_FALSE(enemyArmy(10, BattleType::PlayerAmbushed, Difficulty::Easy)->canRepeatChargeTactic);

    const EnemyArmy ambush = enemyArmy(10, BattleType::PlayerAmbushed, Difficulty::Normal).value();
    // Units on either side of x = -10 are turned in opposite directions. The last row's point,
    // (-14, 6), lies below -10, so that unit has rotation -90.
    for (const EnemyRow& row : ambush.rows) EXPECT_EQ(row.rotation, ambush.ambushPoints[row.place].x < -10 ? -90 : 90);
    EXPECT_EQ(ambush.ambushPoints[ambush.rows.back().place], Vec2(-14, 6));
}

TEST(BattleTable, UnknownBattlesAndDifficultiesHaveNoArmy) {
    // The two unknowns differ: a battle that is not in the table gives no army at all, while an
    // unknown difficulty gives one with its general data, such as the song, but no rows. Callers
    // must be ready for both.
    EXPECT_FALSE(enemyArmy(3, BattleType::Normal, Difficulty::Easy));
    const EnemyArmy army = enemyArmy(47, BattleType::Normal, Difficulty::Count).value();
    EXPECT_EQ(army.song, 3);
    EXPECT_TRUE(army.rows.empty());
}

}  // namespace
}  // namespace velmora
