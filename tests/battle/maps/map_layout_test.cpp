/*
 * Checks the battle maps against the positions laid out for them, from camps and grids to columns,
 * hideouts, towers and gates. The tests load a MapDescription and put geometric questions to it,
 * without raising units: canStandAt judges one point, canWalk samples it along a line, and Reach
 * spreads it over the field. The tables number maps from 1 while loadMapDescription counts from 0,
 * hence the subtraction of one wherever a table entry is loaded. Most loops go on after a failure,
 * so the trace and the printed point tell where it happened.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/maps/battle_map_objects.h"
#include "battle/maps/battlefield.h"
#include "battle/maps/map_positions.h"
#include "battle/scenarios/battle_table.h"
#include "battle/scenarios/marathon_enemy_sets.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

constexpr float kUnitRadius = 0.3f;

struct Battle {
    int number;
    int mapNumber;
    BattleType type = BattleType::Normal;
};

constexpr auto kAmbushed = BattleType::PlayerAmbushed;
constexpr auto kAmbushing = BattleType::PlayerAmbushes;
// Battles 10, 22 and 24 stand here twice, since the same map also serves when the player is
// ambushed there. The tests below walk this table, so a battle is covered by being listed.
constexpr Battle kBattles[]{{2, 11},
                            {5, 6},
                            {7, 9},
                            {8, 19},
                            {10, 7},
                            {11, 10},
                            {14, 5},
                            {16, 12},
                            {19, 4},
                            {22, 13},
                            {24, 14},
                            {30, 2},
                            {31, 3},
                            {35, 18},
                            {41, 17},
                            {47, 1},
                            {51, 16},
                            {55, 8},
                            {102, 21},
                            {10, 7, kAmbushed},
                            {22, 13, kAmbushed},
                            {24, 14, kAmbushed},
                            {37, 15, kAmbushing},
                            {44, 20, kAmbushing}};
// Battle 103 is not in the table above; its map, number 22, is the one that the marathon test
// loads as index 21.
constexpr Battle kSieges[]{{5, 6}, {8, 19}, {51, 16}, {55, 8}, {103, 22}};

std::string shown(Vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

/// Defenders are drawn up against their wall, so only a unit's centre must be out of it.
bool canStandAt(const MapDescription& map, Vec2 point) {
    return !map.touches(ShapeKind::DeepWater, point, kUnitRadius) && !map.touches(ShapeKind::Wall, point);
}

bool isInside(const MapDescription& map, Vec2 point) {
    return map.touches(ShapeKind::InsideWalls, point);
}

// Tests a point every 0.1 from the start, but not the end point itself, so a walk of no length
// succeeds. The loop can compare for equality because the last step lands exactly on the end.
bool canWalk(const MapDescription& map, Vec2 from, Vec2 to) {
    for (; from != to; from = moveTowards(from, to, 0.1f)) {
        if (!canStandAt(map, from)) return false;
    }
    return true;
}

/// The squares of the field that can be walked to from a point, through gates but never over a wall.
class Reach {
public:
    // A flood fill. Squares are marked as seen when they are queued, so each is examined once, and
    // a blocked one stays out of reached_ and passes nothing on. Squares outside the field are
    // dropped in the same way, which keeps the search finite.
    Reach(const MapDescription& map, Vec2 start) {
        std::set<Square> seen{squareOf(start)};
        for (std::vector<Square> open{squareOf(start)}; !open.empty();) {
            const Square square = open.back();
            open.pop_back();
            // Square (-3, 2) has its centre at (-0.75, 0.5). Multiples of a quarter are exact in
            // floating point, so a step from one centre lands on the next.
            const Vec2 centre = Vec2{square.first, square.second} * kStep;
            if (!kField.contains(centre) || !canStandAt(map, centre)) continue;
            reached_.insert(square);
            // There are no diagonal steps, so the flood cannot slip between two blocked squares
            // that touch at a corner.
            for (const Vec2& step : {Vec2{kStep, 0}, Vec2{-kStep, 0}, Vec2{0, kStep}, Vec2{0, -kStep}}) {
                if (seen.insert(squareOf(centre + step)).second) open.push_back(squareOf(centre + step));
            }
        }
    }

    // Answers for the nearest square's centre, not for the exact point: x = 1.1 becomes square 4,
    // whose centre is at 1.0. Callers that need the point itself to be free also ask canStandAt.
    bool includes(Vec2 point) const { return reached_.contains(squareOf(point)); }

private:
    using Square = std::pair<int, int>;
    /// Less than a wall is thick.
    static constexpr float kStep = 0.25f;

    static Square squareOf(Vec2 point) { return {roundHalfEven(point.x / kStep), roundHalfEven(point.y / kStep)}; }

    std::set<Square> reached_;
};

using MapLayout = EmptySceneTest;

TEST_F(MapLayout, CampsAndGridsAreDryAndJoinedToEachOtherAndToTheEdges) {
    // An index, so this is map number 15, which the table gives to battle 37, where the player
    // ambushes.
    constexpr int kTrasimene = 14;
    for (int index = 0; index < kBattleMapCount; ++index) {
        const MapDescription map = loadMapDescription(index);
        SCOPED_TRACE(map.name);
        const CampSites& camps = dic_CampsPos(index);
        // Flooding once from the player's camp is enough: whatever it includes is also joined to
        // everything else it includes.
        const Reach reach(map, camps.player.position());
        EXPECT_TRUE(reach.includes(camps.enemy.position()));
        EXPECT_TRUE(reach.includes({kFieldCentre.x, kField.min.y}) && reach.includes({kFieldCentre.x, kField.max.y}));
        for (const MapPoint& camp : {camps.player, camps.enemy}) {
            EXPECT_FALSE(map.touches(ShapeKind::DeepWater, camp.position(), 1.3f)) << shown(camp.position());
            EXPECT_FALSE(map.touches(ShapeKind::Wall, camp.position(), 1.1f)) << shown(camp.position());
        }
        // Only the ambush is fought at the lake, and its grid stands elsewhere.
        const GridFrame& grid = index == kTrasimene ? kAmbushGrid : kPlayerGrid;
        for (int cell = 0; cell < kGridCells; ++cell) {
            const Vec2 ours = grid.centreOf(playerDefaultCells[cell]);
            // The player's cells must also lie outside the walls, which matters on siege maps.
            EXPECT_TRUE(canStandAt(map, ours) && reach.includes(ours) && !isInside(map, ours)) << shown(ours);
            const Vec2 theirs = kEnemyGrid.centreOf(enemyDefaultCells[cell]);
            // On a siege map the enemy's grid may have cells that are of no use; the next test
            // checks the places its armies really take.
            if (index != kTrasimene && map.siegeNumber == 0) {
                EXPECT_TRUE(canStandAt(map, theirs) && reach.includes(theirs)) << shown(theirs);
            }
        }
    }
}

TEST_F(MapLayout, EveryEnemyUnitStartsOnFirmGroundOnItsSideOfTheWalls) {
    for (const Battle& battle : kBattles) {
        // Here the enemy arrives as a column, whose road is checked in the next test.
        if (battle.type == kAmbushing) continue;
        const MapDescription map = loadMapDescription(battle.mapNumber - 1);
        for (int level = 0; level < toInt(Difficulty::Count); ++level) {
            const EnemyArmy army = enemyArmy(battle.number, battle.type, Difficulty(level)).value();
            for (const EnemyRow& row : army.rows) {
                // The meaning of place depends on the battle: in an ambush it is an index into the
                // army's own points, otherwise into the cells of the enemy's grid.
                const Vec2 point = battle.type == kAmbushed ? army.ambushPoints.at(row.place)
                                                            : kEnemyGrid.centreOf(enemyDefaultCells[row.place]);
                SCOPED_TRACE(fmt::format("{}, difficulty {}, {}", map.name, level, shown(point)));
                EXPECT_TRUE(canStandAt(map, point));
                // Saguntum's mounted reserves guard the camp, which lies behind the ridge.
                const bool waitsInTown = row.isReserve && map.siegeNumber != 0 && battle.number != kRidgeBattle;
                // Checked in one direction: these units must be inside the walls, but nothing is
                // said about where the others stand.
                if (row.isSiegeDefender || waitsInTown) EXPECT_TRUE(isInside(map, point));
            }
        }
    }
}

TEST_F(MapLayout, ColumnsHaveAClearRoadAndAmbushersHaveCover) {
    for (const Battle& battle : kBattles) {
        if (battle.type == BattleType::Normal) continue;
        const MapDescription map = loadMapDescription(battle.mapNumber - 1);
        SCOPED_TRACE(map.name);
        const auto path = columnPath(battle.number, battle.type);
        // An empty path would let the loop below pass without checking anything.
        ASSERT_FALSE(path.empty());
        // Each leg is walked from its start, and each point after the first must lie on the road.
        // The first may lie off it.
        for (std::size_t i = 1; i < path.size(); ++i) {
            EXPECT_TRUE(canWalk(map, path[i - 1], path[i]) && map.touches(ShapeKind::Road, path[i])) << shown(path[i]);
        }

        std::vector<Vec2> hideouts = enemyArmy(battle.number, battle.type, Difficulty::Hard).value().ambushPoints;
        // The condition on the battle type makes this loop run for the player's ambushes alone,
        // where the player's own grid has to offer cover too.
        for (int cell = 0; battle.type == kAmbushing && cell < kGridCells; ++cell) {
            hideouts.push_back(kAmbushGrid.centreOf(playerDefaultCells[cell]));
        }
        for (const Vec2& point : hideouts) {
            // Hideouts within 2 of the player's camp need no forest, though they still have to be
            // firm ground.
            const bool inCamp = distance(point, dic_CampsPos(battle.mapNumber - 1).player.position()) < 2;
            EXPECT_TRUE(canStandAt(map, point) && (inCamp || map.touches(ShapeKind::Forest, point, kUnitRadius)))
                << shown(point);
        }
    }
}

TEST_F(MapLayout, FlankingTroopsCanEnterWhereTheCampaignOffersIt) {
    // Battle numbers, not map numbers. For these the check on that side is passed over, so an
    // entry belongs here when the campaign does not offer that flank.
    const std::set<int> closedOnTheLeft{19, 22, 24, 41};
    const std::set<int> closedOnTheRight{7, 22, 24, 30};
    for (const Battle& battle : kBattles) {
        if (battle.type != BattleType::Normal || isSiegeBattle(battle.number)) continue;
        const MapDescription map = loadMapDescription(battle.mapNumber - 1);
        for (float y = -2.4f; y <= 6.5f; y += 0.4f) {
            SCOPED_TRACE(fmt::format("{} at y {:.1f}", map.name, y));
            EXPECT_TRUE(closedOnTheLeft.contains(battle.number) || canWalk(map, {-20.5f, y}, {-18.5f, y}));
            EXPECT_TRUE(closedOnTheRight.contains(battle.number) || canWalk(map, {0.6f, y}, {-1.5f, y}));
        }
    }
}

TEST_F(MapLayout, TowersGatesAndPostsFitTheWalls) {
    for (const Battle& siege : kSieges) {
        const MapDescription map = loadMapDescription(siege.mapNumber - 1);
        SCOPED_TRACE(map.name);
        // Makes sure the table and the map agree on the siege before positions are looked up by
        // its number.
        ASSERT_EQ(map.siegeNumber, siege.number);
        for (const MapPoint& tower : dic_towerPos(siege.number)) {
            EXPECT_TRUE(map.touches(ShapeKind::Wall, tower.position(), 0.2f)) << shown(tower.position());
        }
        for (const MapPoint& post : dic_defendersPos(siege.number)) {
            const Vec2 at = post.position();
            // A post has to be behind the wall, clear of it, and still no more than 0.6 away.
            EXPECT_TRUE(isInside(map, at) && canStandAt(map, at) && map.touches(ShapeKind::Wall, at, 0.6f))
                << shown(at);
        }
        for (const MapPoint& gate : dic_siegeGates(siege.number)) {
            const Vec2 before = gate.position() - directionOf(gate.angle) * 0.5f;
            const Vec2 behind = gate.position() + directionOf(gate.angle) * 0.5f;
            EXPECT_TRUE(canWalk(map, before, behind)) << shown(gate.position());
            // One side of the gate must be inside and the other outside. Which is which does not
            // matter, so the gate's angle may point either way.
            EXPECT_NE(isInside(map, before), isInside(map, behind)) << shown(gate.position());
        }
    }
}

TEST_F(MapLayout, TheDetourLeadsRoundTheRidgeToItsGates) {
    // Index 5 is map number 6, the map of battle 5.
    const MapDescription map = loadMapDescription(5);
    const auto gates = dic_siegeGates(kRidgeBattle);
    // The walks form one chain: from the field to the lower turning point, then on to the upper
    // one, with a gate reached from each.
    EXPECT_TRUE(canWalk(map, {-10, 2}, kRidgeDetourFromBelow));
    EXPECT_TRUE(canWalk(map, kRidgeDetourFromBelow, kRidgeDetourFromAbove));
    EXPECT_TRUE(canWalk(map, kRidgeDetourFromBelow, gates[0].position()));
    EXPECT_TRUE(canWalk(map, kRidgeDetourFromAbove, {-8.75f, 6.47f}));
    EXPECT_FALSE(isInside(map, kRidgeDetourFromBelow) || isInside(map, kRidgeDetourFromAbove));
    // Ground counted as inside the walls reaches the right edge of the field here, so the ridge
    // leaves no open ground at that spot.
    EXPECT_TRUE(isInside(map, {kField.max.x, 5})) << "the right end must be closed";
}

TEST_F(MapLayout, TheMarathonsBossesFitTheirMaps) {
    const MapDescription foothills = loadMapDescription(3);
    EXPECT_FALSE(foothills.touches(ShapeKind::Forest, dic_CampsPosMarBoss.enemy.position(), 1.6f));

    const MapDescription massalia = loadMapDescription(21);
    const CellLayout& garrison = GetEnemySet_MarathonBoss(BossEvent::Massalians);
    // Just these two lists of the garrison are held to standing inside the walls.
    for (const CellList cells : {garrison.heavyInfantry, garrison.skirmishers}) {
        for (const DeployCell cell : cells) {
            const Vec2 point = kEnemyGrid.centreOf(enemyDefaultCells[cell]);
            EXPECT_TRUE(canStandAt(massalia, point) && isInside(massalia, point)) << shown(point);
        }
    }
}

}  // namespace
}  // namespace velmora
