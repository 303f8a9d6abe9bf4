/*
 * Plays whole campaign sieges at several time scales: first the garrison has to take its posts,
 * then the player's army storms the town until the battle is finished. The time limits are divided
 * by the time scale, so that every run gets the same span of battle time.
 */
#include <algorithm>

#include "battle/maps/map_positions.h"
#include "battle/scene/battle_scene_fixture.h"
#include "battle/units/tower_shoter.h"

namespace velmora {
namespace {

struct Siege {
    int number, map;
};

/// The campaign's sieges on their own maps, with their own garrisons.
class SiegeSlow : public BattleSceneTest, public testing::WithParamInterface<std::tuple<Siege, float>> {};

TEST_P(SiegeSlow, TheGarrisonMansItsPostsAndTheWallsAreStormed) {
    const Siege siege = std::get<Siege>(GetParam());
    std::vector<UnitType> army(20, UnitType::HI);
    army.insert(army.end(), 6, UnitType::HC);
    army.push_back(UnitType::HQ);
    openCampaignBattle(army, siege.number, siege.map);
    game.wait(1);
    game.tap("ClickOn_StartBattle");
    setTimeScale(std::get<float>(GetParam()));

    const auto posts = dic_defendersPos(siege.number);
    const UnitList& garrison = registry.enemyUnitsList;
    const auto defenders = std::count_if(garrison.begin(), garrison.end(),
                                         [](UnitMovement* unit) { return unit->isSiegeDefender && !unit->isSurround; });
    // A post counts as manned when some unit has it as its start position. The comparison is exact
    // and does not look at where the unit stands at the moment.
    const auto isManned = [&](const MapPoint& post) {
        return std::any_of(garrison.begin(), garrison.end(),
                           [&](UnitMovement* unit) { return unit->myStartPos == post.position(); });
    };
    // With more defenders than posts, every post must be taken; with fewer, each defender needs a
    // post of its own. Five defenders for eight posts must give five manned posts.
    const auto allAtPosts = [&] {
        return std::count_if(posts.begin(), posts.end(), isManned) == std::min(defenders, std::ssize(posts));
    };
    ASSERT_GT(defenders, 0);
    EXPECT_TRUE(game.runUntil(allAtPosts, 45 / timeScale()));

    game.tap("ClickOn_B_SelectOrders");
    game.tap("ClickOn_ActivateArmyOrder:10");
    const std::size_t towers = findAll<TowerShoter>().size();
    // These latch with |=, because climbing is a passing state and a unit that did it may have
    // left the list before the battle ends.
    bool footClimbed = false, horseGotIn = false, towerFell = false;
    EXPECT_TRUE(game.runUntil(
        [&] {
            for (UnitMovement* unit : registry.playerUnitsList) {
                footClimbed |= unit->isClimbingWall;
                horseGotIn |= unit->isCav && unit->isInsideWall;
            }
            towerFell |= findAll<TowerShoter>().size() < towers;
            return registry.isBattleFinished;
        },
        900 / timeScale()));
    EXPECT_TRUE(footClimbed);
    EXPECT_TRUE(horseGotIn);
    EXPECT_TRUE(towerFell);
    // If the player's whole army is gone, the garrison may have had no reason to run, so nothing
    // is asked of it.
    if (!registry.playerUnitsList.empty()) EXPECT_GT(registry.enemySoldiers_Fled, 0) << "routers get out";
}

// Four sieges at three time scales make twelve runs.
INSTANTIATE_TEST_SUITE_P(Towns, SiegeSlow,
                         testing::Combine(testing::Values(Siege{5, 6}, Siege{8, 19}, Siege{51, 16}, Siege{55, 8}),
                                          testing::Values(0.5f, 1.0f, 2.0f)));

}  // namespace
}  // namespace velmora
