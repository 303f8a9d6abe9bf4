/*
 * Marches the army token along the road and checks what travels with it: the campaign state,
 * saves, followers, ambient traffic and enemy markers. A march needs a current settlement, from
 * which the helper takes the path and the target before the token moves. Objects are found by
 * searching the scene, so a test must let old ones vanish or destroy them before it counts new
 * ones.
 */
#include "campaign/world/convoys_ambience.h"
#include "campaign/world/enemy_army_markers.h"
#include "campaign/world/followers.h"
#include "campaign/world/traffic.h"
#include "campaign/world/world_fixture.h"
#include "shell/state/mm_animation_position.h"
#include "shell/state/scout_manager.h"

namespace velmora {
namespace {

using enum UnitType;
using Loads = std::vector<FollowerLoad>;

class MarchTest : public WorldTest {
protected:
    void setOut() {
        token.stepDir = token.currentIcon->path_N1;
        // Path and target are set before the movement starts, and the enemy markers are told of
        // the march in between.
        token.playerIconTarget = token.playerIconPosition + 1;
        world.enemyMarkers->SetEnemyArmyWhenMove();
        token.CallMovement();
    }
    bool arrives() {
        return game.runUntil([&] { return !token.isMoving; });
    }
    // Waits for the ships as well as the followers, because followers who come by sea are not
    // there yet while their ship is still sailing.
    bool followersVanish() {
        return game.runUntil([] { return !findFirst<UnitFollower_Campaign>() && !findFirst<Trirreme_Campaign>(); });
    }
    static Loads followers() {
        Loads loads;
        for (const auto* follower : findAll<UnitFollower_Campaign>()) loads.push_back(follower->load);
        return loads;
    }
};

TEST_F(MarchTest, TheArmyReachesTheNextSettlementADayEachSecond) {
    standAt(7);
    const PathTransformers& road = token.currentIcon->path_N1;
    float length = 0;
    for (std::size_t i = 1; i < road.size(); ++i) length += distance(road[i - 1], road[i]);
    setOut();
    ASSERT_TRUE(arrives());
    game.wait(1);

    EXPECT_EQ(host.arrivals, 1);
    // The token covers 0.2 units a day, and the calendar starts at day 1, hence the subtraction.
    // Half a day of tolerance absorbs the steps between the points of the path.
    EXPECT_NEAR(treasury.dayFloat - 1, length / 0.2f, 0.5f);
    EXPECT_EQ(campaign.currectIconScript->iconNumber, 8);
    EXPECT_EQ(campaign.nextIconScript->iconNumber, 9);
    EXPECT_EQ(regions.currentSettlement, 8);
    EXPECT_FALSE(regions.currentSettlementCaptured);
    EXPECT_EQ(record<MManimationPosition>().MManimationPositionInt, 1);
    EXPECT_LE(distance(campaign.playerPosition, road.back()), 0.005f);
    EXPECT_EQ(camera.object().position(), CameraScript::viewOf(campaign.playerPosition));
}

TEST_F(MarchTest, NoSettlementFollowsRome) {
    standAt(54);
    setOut();
    ASSERT_TRUE(arrives());
    EXPECT_FALSE(campaign.nextIconScript);
    EXPECT_EQ(record<MManimationPosition>().MManimationPositionInt, 4);
}

TEST_F(MarchTest, TheTutorialHasItsOwnRoadAndItsSaveLoadsThere) {
    // Both flags are needed for a new tutorial: the empty save holds no tutorial position, yet the
    // token has to start at settlement 100.
    campaign.isTutorial = record<AssignSceneToLoad>().isNewGame = true;
    token.LoadData({});
    EXPECT_EQ(token.playerIconPosition, 100);
    EXPECT_EQ(token.object().position(), Vec2(12.184f, -24.138f));
    EXPECT_EQ(token.object().rotation(), -104);
    setOut();
    ASSERT_TRUE(arrives());
    GameData saved;
    token.SaveData(saved);

    campaign.isTutorial = false;
    // Puts the game back on the main road first, so that the save alone must bring back the
    // tutorial. Afterwards only the settlement of the road in use may be live.
    standAt(1);
    token.LoadData(saved);
    EXPECT_TRUE(campaign.isTutorial);
    EXPECT_EQ(token.playerIconPosition, 101);
    EXPECT_TRUE(token.currentIcon->hasLocalBattle);
    EXPECT_FALSE(campaign.nextIconScript);
    EXPECT_TRUE(token.currentIcon->isLive());
    EXPECT_FALSE(map.settlement(1)->isLive());
}

TEST_F(MarchTest, ARaidedSettlementLoadsWithItsYieldsCut) {
    map.settlement(4)->defaultLocalGold = 37;
    // The map still has the full yield, so the cut is applied during loading: 37 x 0.6 = 22.2,
    // kept as 22.
    token.LoadData({.playerIconPosition = 4, .alreadyRaided = true, .availableMerc_LC = 5});
    EXPECT_EQ(token.currentIcon->defaultLocalGold, 22);
    EXPECT_EQ(token.currentIcon->availableMerc_LC, 5);
}

TEST_F(MarchTest, ASaveCannotStrandTheArmyOrInventABattle) {
    // The position lies far from the settlement and the battle does not belong to it. Loading must
    // fall back to the halting place and drop the battle.
    token.LoadData({.playerPosition = {900, 900}, .playerIconPosition = 4, .hasLocalBattle = true});
    EXPECT_EQ(token.object().position(), token.currentIcon->haltingPlace);
    EXPECT_FALSE(token.currentIcon->hasLocalBattle);
}

TEST_F(MarchTest, TwoFollowersStandForThreeUnitsInTheMarchOrder) {
    enlist(HQ);
    enlist(LI, 6);
    enlist(LC, 2);
    enlist(EL);
    enlist(S, 3);
    campaign.unitsOrder = {EL, HQ, S, LI, HI, LC, HC};
    setOut();
    // Two thirds of each count, rounded: 6 LI give 4, 3 S give 2, 2 LC give 1 and a single EL
    // still gives 1. HQ has no follower, and the order is that of the march, not of enlistment.
    EXPECT_EQ(followers(), (Loads{EL, S, S, LI, LI, LI, LI, LC}));
    EXPECT_TRUE(followersVanish());
}

TEST_F(MarchTest, RidersMarkFiveSpotsAndComeBack) {
    standAt(3);
    token.CallFollowersToRaid();
    EXPECT_EQ(followers(), Loads(5, LC));
    game.wait(7);
    // The raid takes a little over four days from day 1. It leaves smoke but no flag, which would
    // mean a capture.
    EXPECT_NEAR(treasury.dayFloat, 5.2f, 0.1f);
    EXPECT_NE(findObject("RaidSmoke"), nullptr);
    EXPECT_EQ(findObject("RisingFlag"), nullptr);
    EXPECT_TRUE(followersVanish());
}

TEST_F(MarchTest, ReinforcementsComeByLandOrBySea) {
    // Wagons depend on the load: 3500 supplies fill two, and 499 equipment is one short of the 500
    // that gets a wagon below. Likewise 999 supplies send none.
    campaign._RFTconvoy = RFTconvoy{.supplies = 3500, .equipment = 499, .HI = 1, .HC = 1};
    token.CallFollowersRFTland();
    EXPECT_EQ(followers(), (Loads{HI, HC, Wagon::Supplies, Wagon::Supplies}));
    // The land party has to be gone before the sea party is called, or its followers would be
    // counted with the new ones.
    ASSERT_TRUE(followersVanish());

    campaign._RFTconvoy = RFTconvoy{.supplies = 999, .equipment = 500};
    token.CallFollowersRFTsea();
    ASSERT_TRUE(game.runUntil([] { return !followers().empty(); }));
    EXPECT_EQ(followers(), Loads{Wagon::Equipment});
    EXPECT_TRUE(followersVanish());
}

TEST_F(MarchTest, TrafficFollowsTheArmy) {
    const struct {
        int settlement;
        std::size_t cartsPerBatch;
        std::size_t ships;
    } cases[] = {{1, 2, 1}, {17, 3, 1}, {21, 1, 0}, {23, 0, 0}, {55, 2, 1}, {100, 1, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.settlement);
        campaign.playerIconPosition = each.settlement;
        campaign.isTutorial = each.settlement == kFirstTutorialSettlement;
        campaign.convoyAmbienceDensity = 0.2f;
        world.convoysAmbienceScript->CallConvoyAmbience();
        // Long enough for five batches 0.2 seconds apart, at 0, 0.2, 0.4, 0.6 and 0.8, and just
        // short of a sixth. Carts are counted per batch, ships only once.
        game.wait(0.97f);
        EXPECT_EQ(findAll<ConvoyAmbienceMovement>().size(), 5 * each.cartsPerBatch);
        EXPECT_EQ(findAll<TrirremeAmbienceMovement>().size(), each.ships);
        // Pending calls are cancelled first so that no new batch appears, and the frame lets the
        // destroyed movers disappear before the next row counts.
        world.convoysAmbienceScript->cancelAllCalls();
        for (auto* mover : findAll<AmbienceMovement>()) mover->object().destroy();
        game.frame();
    }
}

TEST_F(MarchTest, AScoutedAmbushIsShownOnceAndClosesInAtTheBattle) {
    standAt(9);
    record<ScoutManager>().infoStatus[ScoutManager::kNext] = ScoutInfo::EnemyFound;
    world.enemyMarkers->LoadEnemyArmy();
    setOut();
    ASSERT_TRUE(arrives());

    const Vec2 army = token.object().position();
    const Object& flank = world.enemyMarkers->enemyArmyRefCurrent[1]->object();
    // Measured before the advance, to compare with the distance afterwards. Two tokens in total
    // also show that the battle did not place the scouted enemy a second time.
    const float gap = distance(flank.position(), army);
    world.enemyMarkers->advanceOn(army);
    game.wait(3.6f);
    EXPECT_EQ(findAll<EnemyArmyCampaign>().size(), 2u);
    EXPECT_NEAR(gap - distance(flank.position(), army), 0.145f, 0.005f);
}

TEST_F(MarchTest, ASecondTokenWithoutAFirstStaysPut) {
    standAt(9);
    record<ScoutManager>().infoStatus[ScoutManager::kCurrent] = ScoutInfo::EnemyFound;
    world.enemyMarkers->CampaignEnemyArmyAppear(10, ScoutManager::kCurrent);
    // The second token must cope with the first being gone: it keeps its exact position instead of
    // advancing.
    world.enemyMarkers->enemyArmyRefCurrent[0]->object().destroy();
    game.frame();
    const Vec2 flank = world.enemyMarkers->enemyArmyRefCurrent[1]->object().position();
    world.enemyMarkers->advanceOn(token.object().position());
    game.wait(1);
    EXPECT_EQ(world.enemyMarkers->enemyArmyRefCurrent[1]->object().position(), flank);
}

TEST_F(MarchTest, AnUnscoutedGarrisonAppearsAtTheBattleAndKeepsToItsWalls) {
    standAt(5);
    // No marker was placed beforehand, so the advance itself has to create one. The exact position
    // a second later shows that this enemy does not close in.
    world.enemyMarkers->advanceOn(token.object().position());
    game.wait(1);
    EXPECT_EQ(world.enemyMarkers->enemyArmyRefCurrent[0]->object().position(), Vec2(15.788f, -20.593f));
}

}  // namespace
}  // namespace velmora
