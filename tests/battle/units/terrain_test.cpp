/*
 * Plays short battles on a shared fixture and checks what water, woods, walls and camps do to the
 * units near them. The usual path is to lay out the ground, create units for a side, put them in
 * play through start, and run the clock by a fixed wait or until a condition holds. The results
 * are then read straight from the units, the camps and the registry. Ground and Camps are two
 * names for one fixture class, so the tests share their set-up but are reported as two suites.
 */
#include "battle/units/battlefield_fixture.h"

namespace velmora {
namespace {

using Ground = BattlefieldTest;
using Camps = BattlefieldTest;

TEST_F(Ground, WaterAndWoodsSlowAndWeakenAUnitOnlyWhileItIsInThem) {
    // Both areas cover the same rectangle around the unit's starting point, so the two effects
    // must multiply: mass goes from 1.4 to 1.4 * 2 * 1.2 = 3.36.
    area(BattleTag::LowWater, {{-12, -1}, {-8, 1}});
    area(BattleTag::Forest, {{-12, -1}, {-8, 1}});
    UnitMovement& unit = start(player(HC, {-10, 0}), MoveMode::Run);
    game.wait(0.1f);
    EXPECT_FLOAT_EQ(unit.rb->mass, 1.4f * 2 * 1.2f);
    EXPECT_FLOAT_EQ(unit.terrainBonus, unit.forestMod * unit.waterMod);
    // By now the unit should have run out of both areas. Leaving has to restore the exact starting
    // values, not values near them.
    game.wait(8);
    EXPECT_FLOAT_EQ(unit.rb->mass, 1.4f);
    EXPECT_FLOAT_EQ(unit.terrainBonus, 1);
}

TEST_F(Ground, DeepWaterTurnsUnitsBackAndDrownsThoseThatRout) {
    // The pool starts at y = 0. The walker begins just below it at -0.6 and must not get in, while
    // the swimmer already stands in it at y = 2.
    area(BattleTag::DeepWater, {{-15, 0}, {-5, 4}});
    UnitMovement& walker = start(player(LI, {-13, -0.6f}), MoveMode::Run);
    UnitMovement& swimmer = start(player(HQ, {-8, 2}));
    swimmer.Retreat();
    game.wait(6.5f);
    // The figure belongs to the 6.5 second wait: a longer or shorter one gives the water a
    // different time to act.
    EXPECT_FLOAT_EQ(swimmer.health, 940);
    EXPECT_LT(walker.position().y, -0.4f);
}

TEST_F(Ground, InfantryClimbsAWallAndTakesItsTowerWhileCavalryFindsTheGate) {
    // The settlement and the siege flag are set before the areas, gate, tower and units are made,
    // and 55 is also the number used to look up the gate.
    record<LocalCampaignSave>().playerIconPosition = 55;
    host.isSiege = true;
    const MapPoint gate = dic_siegeGates(55)[0];
    makeTerrainAreas(7);
    _gatesPref(GateStyle::Rome, gate);
    // The handle is tested again at the end, where it must read false because the tower is gone.
    const Ref<Object> tower = towerPrefab({-15.7f, 4.47f});
    UnitMovement& foot = start(player(HI, {-15, -1.5f}), MoveMode::Run);
    UnitMovement& horse = start(player(LC, {-5, 2}));
    horse.ReceiveMessage(MessengerOrder::MoveTo, {-7, 7});

    // Later checks hold only while the unit is on the wall, so the test stops here if it never
    // climbs.
    ASSERT_TRUE(game.runUntil([&] { return foot.isClimbingWall; }));
    EXPECT_FLOAT_EQ(foot.terrainBonus, 0.6f);
    EXPECT_LT(foot.health, 1000) << "the tower shoots";
    // Routed where it was sent, it flees back out by the gate.
    ASSERT_TRUE(game.runUntil([&] { return horse.isInsideWall && distance(horse.position(), Vec2{-7, 7}) < 0.5f; }));
    // Set before Retreat, so that the call sees a unit already marked as having retreated.
    horse.alreadyRetreatdOnce = true;
    horse.Retreat();
    EXPECT_TRUE(game.runUntil([&] { return !horse.isInsideWall; }, 60));
    EXPECT_TRUE(game.runUntil([&] { return foot.isInsideWall && !foot.isClimbingWall; }, 60));
    EXPECT_FALSE(tower);
}

TEST_F(Ground, DefendersReachTheirPostsAtEveryGameSpeed) {
    for (float speed : {0.5f, 1.0f, 2.0f}) {
        setTimeScale(speed);
        // The post moves with the speed, to x = -13, -11 and -7, so defenders from earlier passes
        // do not stand in the way.
        const Vec2 post{-15 + 4 * speed, 3};
        UnitMovement& defender = start(enemy(HC, post + Vec2{0.3f, 1.5f}));
        defender.CallDefendersPositions(post, 180);
        // Arrival needs both flags cleared, isCav too, although the defender is HC. The time
        // allowed shrinks as the game runs faster: 10, 5 and 2.5.
        EXPECT_TRUE(game.runUntil([&] { return !defender.movingTowardsClick && !defender.isCav; }, 5 / speed)) << speed;
        EXPECT_EQ(defender.myStartPos, post);
    }
}

TEST_F(Camps, ARaidBurnsTheCampInFortyHitsAndShakesItsArmy) {
    CampManager& camp = *registry._campScripts[kEnemyTeam];
    // It sets out from inside the camp.
    UnitMovement& raider = start(player(HQ, {-10, 7.2f}));
    game.wait(0.1f);
    raider.ReceiveMessage(MessengerOrder::AttackCamp);
    // The hits are running totals, not hits per level: 10 more are not enough for the second
    // level, which needs 15 more.
    for (const auto& [level, hits] : {std::pair{CampDamageLevel::Damaged, 10},
                                      {CampDamageLevel::BadlyDamaged, 25},
                                      {CampDamageLevel::Destroyed, 40}}) {
        // The wait ends as soon as the level changes, before another hit lands, which is why the
        // counter can be compared exactly.
        ASSERT_TRUE(game.runUntil([&camp, wanted = level] { return camp.destructionLvl == wanted; }, 40));
        EXPECT_EQ(camp.campDmgReceiver, hits);
    }
    EXPECT_TRUE(raider.isFree());
    // Attackers are listed under their own team, whereas _campScripts is indexed by the team that
    // owns the camp.
    EXPECT_TRUE(registry.list_campAttackers[kPlayerTeam].empty());
    EXPECT_FLOAT_EQ(registry.enemyUnitsList[0]->moraleCamp, 0.85f);
}

TEST_F(Camps, OnlyTheEnemysOwnCampCallsItsReserve) {
    UnitMovement& reserve = enemy(HC, {-16, 5});
    reserve.isReserve = true;
    start(reserve);
    UnitMovement& raider = start(enemy(LI, {-10, -7.2f}));
    game.wait(0.1f);
    raider.GoToAttackCamp();
    CampManager& ours = *registry._campScripts[kPlayerTeam];
    // The player's camp takes real damage here, up to the first level, and the enemy's reserve
    // must still not stir.
    ASSERT_TRUE(game.runUntil([&] { return ours.destructionLvl == CampDamageLevel::Damaged; }, 40));
    EXPECT_TRUE(reserve.isReserve);
    EXPECT_EQ(registry.list_enemyReserve, UnitList{reserve});

    CampManager& theirs = *registry._campScripts[kEnemyTeam];
    // Ten direct hits are just enough for the first damage level, as in the raid above, and that
    // calls the reserve to a point 0.8 from the camp.
    for (int hit = 0; hit < 10; ++hit) theirs.Camp_ReceiveDmg();
    EXPECT_FALSE(reserve.isReserve);
    EXPECT_NEAR(distance(reserve.arrowEndPoint, theirs.object().position()), 0.8f, 1e-3f);
}

TEST_F(Camps, AbandonmentCostsMoreTheNearerTheEnemyIs) {
    UnitMovement& raider = player(LI, {-10, 0});
    for (const auto& [gap, level] : {std::pair{3.0f, CampDamageLevel::Intact},
                                     {1.9f, CampDamageLevel::Damaged},
                                     {1.0f, CampDamageLevel::Destroyed}}) {
        // The camp shares the raider's x, so gap is the whole distance between them. Even the camp
        // left intact can no longer be raided.
        CampManager& camp = _campPrefab(CampStyle::Tribal, {raider.position().x, gap}, kEnemyTeam);
        camp.StartAbandonCamp();
        EXPECT_EQ(camp.destructionLvl, level);
        EXPECT_FALSE(camp.canBeRaided());
    }
}

TEST_F(Camps, DefendersRestockAndEachPostIsGivenOutOnce) {
    UnitMovement& archers = start(player(S, {-10, -5}, kBow));
    archers.ammo = 0;
    archers.ReceiveMessage(MessengerOrder::DefendCamp);
    ASSERT_TRUE(game.runUntil([&] { return archers.isDefendingCamp; }));
    game.wait(0.5f);
    EXPECT_EQ(archers.ammo, 18);

    // Counting starts at 2 because the order above took the first post. Orders 2 to 8 still find
    // one and the ninth does not, so there are eight posts and none is handed out again.
    for (int order = 2; order <= 9; ++order) {
        archers.ReceiveMessage(MessengerOrder::DefendCamp);
        archers.ReceiveMessage(MessengerOrder::DefendCamp);
        EXPECT_EQ(archers.defendsCamp(), order <= 8) << order;
    }
}

}  // namespace
}  // namespace velmora
