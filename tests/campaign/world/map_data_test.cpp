/*
 * Checks the map data against the coast outlines, the battle tables and the defaults of a new
 * campaign. Coast outlines are loaded as closed rings of edges, and a route passes if its first
 * point lies on the right ground and none of its segments crosses an edge. The main map and the
 * tutorial map each have their own coasts.
 */
#include "campaign/world/map_data.h"

#include "battle/scenarios/battle_table.h"
#include "campaign/world/enemy_marker_table.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/record.h"
#include "shell/saves/game_data.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

enum class Ground { Land, Water };

/// The coasts of one of the two maps.
class Coasts {
public:
    explicit Coasts(const std::string& file) {
        const Json geography = *parseJson(readAssetText("data/campaign/" + file));
        for (const Json& outline : geography.at("land")) {
            const auto corner = [&](std::size_t i) {
                return Vec2(outline[i][0].get<float>(), outline[i][1].get<float>());
            };
            // The modulo joins the last corner to the first. An open ring would upset the count of
            // crossings that tells land from water.
            for (std::size_t i = 0; i < outline.size(); ++i)
                edges_.push_back({corner(i), corner((i + 1) % outline.size())});
        }
    }

    /// Whether the line starts on that ground and crosses no coast.
    bool keepsTo(Ground ground, const Route& line) const {
        // A line from the start to far outside the map crosses the coasts an odd number of times
        // if the start is on land. One crossing means land; two, as inside a ring within a ring,
        // mean water. The small shift in x keeps the line from being exactly vertical.
        const Vec2 farSouth{line[0].x + 0.001f, -200};
        if (crossings(line[0], farSouth) % 2 != (ground == Ground::Land)) return false;
        // With a single point this loop is skipped and only the ground under it is tested, which
        // is how landing areas and enemy markers are checked. The line must hold at least one
        // point.
        for (std::size_t i = 1; i < line.size(); ++i)
            if (crossings(line[i - 1], line[i]) > 0) return false;
        return true;
    }

private:
    static bool isLeftOf(Vec2 a, Vec2 b, Vec2 p) {
        // The sign of the cross product, with the products taken in double to lose less precision.
        // A point exactly on the line counts as not left.
        return double(b.x - a.x) * (p.y - a.y) > double(b.y - a.y) * (p.x - a.x);
    }

    // Two segments cross when the ends of each lie on different sides of the other. Neighbouring
    // edges judge their shared corner alike, so a line passing through a corner is counted once,
    // not twice.
    int crossings(Vec2 from, Vec2 to) const {
        int count = 0;
        for (const auto& [a, b] : edges_)
            count += isLeftOf(from, to, a) != isLeftOf(from, to, b) && isLeftOf(a, b, from) != isLeftOf(a, b, to);
        return count;
    }

    std::vector<std::pair<Vec2, Vec2>> edges_;
};

class MapDataTest : public EmptySceneTest {
protected:
    const MapData& data = record<MapData>();
};

void expectSoundRoad(const std::vector<SettlementData>& road, const Coasts& coasts) {
    for (const SettlementData& place : road) {
        SCOPED_TRACE(place.iconName.str());
        EXPECT_TRUE(coasts.keepsTo(Ground::Land, {place.path_P1.begin(), place.path_P1.end()}));
        // The road in must end, and the road out must start, exactly at the halting place, or the
        // army would jump there. Both paths must have points.
        EXPECT_EQ(place.path_P1.back(), place.haltingPlace);
        EXPECT_EQ(place.path_N1.front(), place.haltingPlace);
        for (Vec2 spot : place.raidSpots) EXPECT_TRUE(coasts.keepsTo(Ground::Land, {place.haltingPlace, spot}));
        if (place.RFT_sea) {
            EXPECT_TRUE(coasts.keepsTo(Ground::Water, {place.RFT_seaPath.openSea, place.RFT_seaPath.landing}));
            EXPECT_TRUE(coasts.keepsTo(Ground::Land, {place.RFT_seaPath.inland}));
        }
        // The battle flag and the marker table have to agree in both directions: a battle without
        // markers fails, and so do markers without a battle.
        EXPECT_EQ(place.hasLocalBattle, !enemyMarkerRows(place.iconNumber).empty());
        for (const EnemyMarkerRow& row : enemyMarkerRows(place.iconNumber))
            EXPECT_TRUE(coasts.keepsTo(Ground::Land, {row.position}));
    }
}

TEST_F(MapDataTest, RoadsKeepToTheLandAndShipsToTheWater) {
    const Coasts coasts("geography.json");
    expectSoundRoad(data.settlements, coasts);
    int carts = 0, ships = 0;
    for (const auto& routes : data.ambienceConvoyPaths)
        for (const Route& route : routes) {
            EXPECT_TRUE(coasts.keepsTo(Ground::Land, route)) << "cart route " << carts;
            ++carts;
        }
    for (const auto& routes : data.ambienceShipsPaths)
        for (const Route& route : routes) {
            EXPECT_TRUE(coasts.keepsTo(Ground::Water, route)) << "ship route " << ships;
            ++ships;
        }
    // The totals guard against routes that get lost, since empty lists would pass the loops above
    // unnoticed.
    EXPECT_EQ(carts, 79);
    EXPECT_EQ(ships, 18);

    const Coasts tutorialCoasts("tutorial_geography.json");
    expectSoundRoad(data.tutorialSettlements, tutorialCoasts);
    for (const Route& route : data.ambienceConvoyPathsTutorial)
        EXPECT_TRUE(tutorialCoasts.keepsTo(Ground::Land, route));
}

TEST_F(MapDataTest, SettlementsAgreeWithANewCampaign) {
    PerRegion<int> settlements{};
    int number = 0;
    for (const SettlementData& place : data.settlements) {
        // Numbers run from 1 without gaps in list order, so the settlement at index 0 is number 1.
        EXPECT_EQ(place.iconNumber, ++number);
        ++settlements[place.iconRegionNumber];
    }
    EXPECT_EQ(settlements, GameData().totalSettlements);
    EXPECT_EQ(data.settlements[0].haltingPlace, GameData().playerPosition);
}

TEST_F(MapDataTest, ScoutsCountTheArmyThatIsMetOnNormal) {
    for (const auto* road : {&data.settlements, &data.tutorialSettlements})
        for (const SettlementData& place : *road) {
            // Stays all zero where the table has no army, so a settlement without a battle must
            // promise no enemies either. Each row of the table counts as one unit.
            decltype(place.enemyArmyNumbers) units{};
            if (const auto army = enemyArmy(place.iconNumber, BattleType::Normal, Difficulty::Normal)) {
                for (const EnemyRow& row : army->rows) ++units[row.unitType];
                EXPECT_EQ(place.banner, army->faction) << place.iconName.str();
            }
            EXPECT_EQ(place.enemyArmyNumbers, units) << place.iconName.str();
        }
}

}  // namespace
}  // namespace velmora
