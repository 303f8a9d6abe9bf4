/*
 * Compares the colliders raised for a battle map with the map's description, and checks the
 * generated ground and the parser of descriptions. The collider tests fill a scene through
 * makeTerrainAreas and then question it with physics queries, where the tags found at a point tell
 * what lies there. The ground and parser tests work on plain data and need no scene.
 */
#include "battle/maps/battle_map_objects.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/maps/battle_layers.h"
#include "battle/maps/battlefield.h"
#include "battle/maps/generated_ground.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using Tags = std::set<std::string>;

// The tiny radius makes this almost a point query. Overlapping colliders with the same tag count
// once.
Tags tagsAt(Vec2 point) {
    Tags tags;
    for (const Collider* collider : overlapCircleAll(point, 0.01f)) tags.insert(collider->object().tag);
    return tags;
}

using BattleMapObjects = EmptySceneTest;

TEST_F(BattleMapObjects, CollidersLieWhereTheRiverAndTheWoodsArePainted) {
    constexpr int kAreeate = 11;
    const MapDescription map = loadMapDescription(kAreeate);
    makeTerrainAreas(kAreeate);
    const std::pair<ShapeKind, const char*> kinds[]{{ShapeKind::Ford, BattleTag::LowWater},
                                                    {ShapeKind::DeepWater, BattleTag::DeepWater},
                                                    {ShapeKind::Forest, BattleTag::Forest}};
    Random random;
    for (int i = 0; i < 500; ++i) {
        const Vec2 point = kField.min + kField.size() * Vec2{random.value(), random.value()};
        for (const auto& [kind, tag] : kinds) {
            const bool clearlyIn = map.touches(kind, point, -0.1f);
            // Points within 0.1 of an edge are skipped, because there the shrunken and the grown
            // shape disagree. A point 0.05 outside a wood is passed over, while one 0.5 inside it
            // must carry the tag.
            if (clearlyIn == map.touches(kind, point, 0.1f)) EXPECT_EQ(tagsAt(point).contains(tag), clearlyIn) << tag;
        }
    }
}

TEST_F(BattleMapObjects, AWallStopsAChargeExceptAtItsGate) {
    makeTerrainAreas(7);
    EXPECT_TRUE(lineCast({-12, 3}, {-12, 6}, layerMask(PhysicsLayer::Walls)));
    // The same line as before, moved sideways to the gate.
    EXPECT_FALSE(lineCast({-9.866f, 3}, {-9.866f, 6}, layerMask(PhysicsLayer::Walls)));
    EXPECT_EQ(tagsAt({-12, 6}), Tags{BattleTag::InsideWall});
}

TEST_F(BattleMapObjects, GeneratedGroundKeepsOnlyForestsWhichTurnAboutTheCentre) {
    Object& areas = makeTerrainAreas(17, TerrainSet::ForestsOnly);
    const Vec2 marsh{-16, 0};
    const Vec2 wood{-18.5f, 7};
    EXPECT_EQ(tagsAt(marsh), Tags{});
    EXPECT_EQ(tagsAt(wood), Tags{BattleTag::Forest});
    areas.setRotation(180);
    // Half a turn about the centre c takes a point p to 2c - p.
    EXPECT_EQ(tagsAt(kFieldCentre * 2.0f - wood), Tags{BattleTag::Forest});
}

TEST(GeneratedGround, EachParameterChangesItVisibly) {
    const GroundParameters usual{80, 10, 20, 5};
    const auto pixels = generateGroundPixels(usual, 42);
    // Each case differs from the usual parameters in one value, and the seed stays the same, so
    // any difference comes from that value.
    const GroundParameters others[]{{81, 10, 20, 5},
                                    {80, 20, 20, 5},
                                    {80, 10, 40, 5},
                                    {80, 10, 20, 10},
                                    {80, 10, 20, 5, {0.86f, 0.86f, 0.86f, 0.86f}}};
    for (const GroundParameters& other : others) {
        const auto changed = generateGroundPixels(other, 42);
        int differing = 0;
        // Differences of up to 4 are too faint to count. More than a twentieth of all values must
        // differ by more than that.
        for (std::size_t i = 0; i < pixels.size(); ++i) differing += std::abs(pixels[i] - changed[i]) > 4;
        EXPECT_GT(differing, int(pixels.size()) / 20) << "case " << &other - others;
    }
}

TEST(MapDescription, RejectsFaultyLines) {
    // Each line is parsed alone, so one fault cannot hide behind another.
    for (const char* text : {"swamp 0,0 1,0 1,1", "forest 0,0 1,0", "road wide=1 0,0 1,1", "ford 0,0 1,x 1,1",
                             "ground 808080", "wall 0,0 5,0 5,5"}) {
        EXPECT_THROW(parseMapDescription(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace velmora
