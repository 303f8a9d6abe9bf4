#include <fmt/format.h>

#include "battle/maps/map_positions.h"
#include "battle/units/battlefield_fixture.h"
#include "battle/units/walls.h"

namespace velmora {
namespace {

/// A way across a siege map, from where a unit stands to where it is sent or where its enemy stands.
struct Route {
    int battle;
    UnitType type;
    Vec2 from, to;
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << fmt::format("battle {}: ({}, {}) to ({}, {})", route.battle, route.from.x, route.from.y, route.to.x,
                        route.to.y);
}

int mapOf(int battle) {
    for (int index = 0; index < kBattleMapCount; ++index)
        if (loadMapDescription(index).siegeNumber == battle) return index;
    throw std::out_of_range("no map for the siege");
}

/// A siege map's walls, gates and camps, without towers or defenders.
class SiegeMap : public BattlefieldTest {
protected:
    void build(int battle) {
        record<LocalCampaignSave>().playerIconPosition = battle;
        host.isSiege = true;
        const int map = mapOf(battle);
        makeTerrainAreas(map);
        for (const MapPoint& gate : dic_siegeGates(battle)) _gatesPref(gateStyleOf(battle), gate);
        registry._campScripts[kPlayerTeam]->object().setPosition(dic_CampsPos(map).player.position());
        registry._campScripts[kEnemyTeam]->object().setPosition(dic_CampsPos(map).enemy.position());
    }
};

class SiegeRoutes : public SiegeMap, public testing::WithParamInterface<Route> {};

// Sent by messenger, a unit keeps out of the town unless it is sent into it or out of it, and then it uses a gate.
TEST_P(SiegeRoutes, AreRiddenWithinAMinute) {
    const Route& route = GetParam();
    build(route.battle);
    UnitMovement& unit = start(player(route.type, route.from), MoveMode::Walk);
    game.wait(0.1f);
    const bool endsInside = isInsideWalls(route.to);
    ASSERT_EQ(unit.isInsideWall, isInsideWalls(route.from));
    bool strayed = false;
    unit.ReceiveMessage(MessengerOrder::MoveTo, route.to);
    const bool arrived = game.runUntil(
        [&] {
            strayed |= unit.isInsideWall && !endsInside && !isInsideWalls(route.from);
            return !unit.movingTowardsClick && distance(unit.position(), route.to) < 0.5f;
        },
        60);
    EXPECT_TRUE(arrived) << fmt::format("stopped at ({:.2f}, {:.2f})", unit.position().x, unit.position().y);
    EXPECT_FALSE(strayed) << "went into the town";
    EXPECT_EQ(unit.isInsideWall, endsInside);
}

// Saguntum's ridge runs off the right edge, so a move from one of its sides to the other goes round its left end.
INSTANTIATE_TEST_SUITE_P(RoundTheRidge, SiegeRoutes,
                         testing::Values(Route{5, LC, {-12, 1}, {-10, 8.5f}}, Route{5, LC, {-12, 7}, {-6, 0}},
                                         Route{5, HC, {-12, -2}, {-7, 8.6f}}, Route{5, LC, {-9, 1}, {-8, 8.5f}},
                                         Route{5, LC, {-8, -2}, {-13, 6.4f}}, Route{5, LC, {-18, 1}, {-12, 7}},
                                         Route{5, LC, {-14, 2}, {-18.5f, 5.5f}}, Route{5, LC, {-6, 8}, {-12, -2}},
                                         Route{5, LC, {-17, 7}, {-8, 1}}, Route{5, LC, {-9, 8.5f}, {-17, 1}},
                                         Route{5, LC, {-12, 5.8f}, {-13, 1.5f}}, Route{5, LC, {-17.5f, 4}, {-8, 1.5f}},
                                         Route{5, LC, {-17.5f, 4.2f}, {-11, 7}}));

// Each gate is found from either side, also from along the wall, and left again for either side.
INSTANTIATE_TEST_SUITE_P(ThroughTheGates, SiegeRoutes,
                         testing::Values(Route{5, LC, {-10, 0}, {-10, 4.5f}}, Route{5, LC, {-4, 1}, {-6, 4.5f}},
                                         Route{5, LC, {-12, 7.5f}, {-8, 5}}, Route{5, LC, {-16, 7}, {-12, 4}},
                                         Route{5, LC, {-8, 5}, {-10, 0}}, Route{5, LC, {-13, 4}, {-11, 8}},
                                         Route{8, LC, {-18, 2}, {-12, 6}}, Route{8, LC, {-3, 1.5f}, {-9, 6}},
                                         Route{8, LC, {-6, 6}, {-17, 1}}, Route{51, LC, {-10, -2}, {-10, 6.5f}},
                                         Route{51, LC, {-18, 4}, {-10, 6.5f}}, Route{51, LC, {-2, 4}, {-9, 6}},
                                         Route{51, LC, {-15, 7}, {-17, 2}}, Route{51, LC, {-6, 6}, {-2, 3}},
                                         Route{55, LC, {-3, 0}, {-14, 7}}, Route{55, LC, {-16, 7}, {-3, 1}},
                                         Route{103, LC, {-17, 1}, {-9, 5}}, Route{103, LC, {-3, 0}, {-14, 5}},
                                         Route{103, LC, {-15, 5}, {-2, 1}}));

/// Where a rider routs inside a town.
struct Flight {
    int battle;
    Vec2 from;
};

void PrintTo(const Flight& flight, std::ostream* out) {
    *out << fmt::format("battle {}: ({}, {})", flight.battle, flight.from.x, flight.from.y);
}

class SiegeFlights : public SiegeMap, public testing::WithParamInterface<Flight> {};

TEST_P(SiegeFlights, LeadOutOfTheTownByAGate) {
    const Flight& flight = GetParam();
    build(flight.battle);
    UnitMovement& unit = start(player(LC, flight.from));
    game.wait(0.1f);
    ASSERT_TRUE(unit.isInsideWall);
    unit.alreadyRetreatdOnce = true;
    unit.Retreat();
    EXPECT_TRUE(game.runUntil([&] { return !unit.isInsideWall; }, 60))
        << fmt::format("stopped at ({:.2f}, {:.2f})", unit.position().x, unit.position().y);
}

INSTANTIATE_TEST_SUITE_P(FromEveryTown, SiegeFlights,
                         testing::Values(Flight{5, {-13, 4}}, Flight{5, {-4, 4.5f}}, Flight{8, {-17, 6}},
                                         Flight{8, {-4, 6.5f}}, Flight{51, {-15, 7}}, Flight{51, {-4, 7.5f}},
                                         Flight{55, {-18, 7}}, Flight{103, {-16, 5}}, Flight{103, {-3, 5}}));

class SiegeChases : public SiegeMap, public testing::WithParamInterface<Route> {};

// A rider that has seen an enemy on the other side of the walls, or beyond Saguntum's ridge, finds its way to it, and
// keeps out of the town when neither of them is in it.
TEST_P(SiegeChases, ReachTheEnemyWithinAMinute) {
    const Route& chase = GetParam();
    build(chase.battle);
    UnitMovement& quarry = enemy(HI, chase.to);
    UnitMovement& rider = start(player(chase.type, chase.from), MoveMode::Walk);
    game.wait(0.1f);
    ASSERT_EQ(rider.isInsideWall, isInsideWalls(chase.from));
    ASSERT_EQ(quarry.isInsideWall, isInsideWalls(chase.to));
    const bool staysOutside = !rider.isInsideWall && !quarry.isInsideWall;
    bool strayed = false;
    rider.CanFindTarget();
    const bool reached = game.runUntil(
        [&] {
            strayed |= staysOutside && rider.isInsideWall;
            return rider.inCombat;
        },
        60);
    EXPECT_TRUE(reached) << fmt::format("stopped at ({:.2f}, {:.2f})", rider.position().x, rider.position().y);
    EXPECT_FALSE(strayed) << "went into the town";
}

INSTANTIATE_TEST_SUITE_P(RoundTheRidge, SiegeChases,
                         testing::Values(Route{5, LC, {-8, -2}, {-13, 6.4f}}, Route{5, LC, {-12, 7}, {-6, 0}},
                                         Route{5, LC, {-9, 1}, {-8, 8.5f}}, Route{5, LC, {-6, 8}, {-12, -2}},
                                         Route{5, LC, {-17.5f, 4}, {-8, 1.5f}}));

INSTANTIATE_TEST_SUITE_P(AcrossTheWalls, SiegeChases,
                         testing::Values(Route{5, LC, {-10, 0}, {-11, 4.3f}}, Route{5, LC, {-4, 1}, {-6, 4.5f}},
                                         Route{5, LC, {-12, 7.5f}, {-8, 5}}, Route{5, LC, {-16, 7}, {-13, 4}},
                                         Route{8, LC, {-18, 2}, {-12, 6}}, Route{8, LC, {-3, 1.5f}, {-9, 6}},
                                         Route{51, LC, {-18, 4}, {-10, 6.5f}}, Route{51, LC, {-2, 4}, {-9, 6}},
                                         Route{55, LC, {-3, 0}, {-14, 7}}, Route{103, LC, {-17, 1}, {-9, 5}},
                                         Route{103, LC, {-3, 0}, {-14, 5}}, Route{5, LC, {-8, 5}, {-10, 0}},
                                         Route{8, LC, {-5, 6}, {-16, 1}}, Route{51, LC, {-15, 7}, {-17, 2}},
                                         Route{103, LC, {-15, 5}, {-4, 0}}));

}  // namespace
}  // namespace velmora
