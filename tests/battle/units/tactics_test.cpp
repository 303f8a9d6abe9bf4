/*
 * Plays out how units behave beyond plain fighting: ordered moves, skirmishing, circles, ambushes,
 * flank marches, raging elephants, dismounting and escorts. A test typically places and starts
 * units, gives an order or sets a state, and lets time run until the behaviour shows. Several
 * write fields such as ammo or morale directly, to reach in a moment a state that a battle would
 * take long to produce.
 */
#include "battle/units/battlefield_fixture.h"
#include "battle/units/cantabric_circles.h"
#include "battle/units/missiles.h"

namespace velmora {
namespace {

using Tactics = BattlefieldTest;

TEST_F(Tactics, AnOrderedMoveArrivesAndHoldCutsOneShort) {
    UnitMovement& unit = start(player(LC, {-10, 0}));
    unit.ReceiveMessage(MessengerOrder::MoveTo, {-13, -1});
    ASSERT_TRUE(game.runUntil([&] { return !unit.controledByPlayer; }));
    EXPECT_LT(distance(unit.position(), Vec2{-13, -1}), 0.3f);
    EXPECT_EQ(unit.moveMode, MoveMode::Hold);

    unit.ReceiveMessage(MessengerOrder::MoveTo, {-3, 0});
    // The second phase begins while the march to (-3, 0) is still on. The Hold further down must
    // then clear movingTowardsClick, or the unit would walk on to the point, and must bring the
    // movement's effect on defence back to a neutral 1.
    unit.combatModeII = CombatMode::Aggressive;
    unit.ApplyPhaseII();
    EXPECT_EQ(unit.combatMode, CombatMode::Aggressive);
    EXPECT_EQ(unit.moveMode, MoveMode::Run);
    unit.ChangeMoveMode(MoveMode::Hold);
    EXPECT_FALSE(unit.movingTowardsClick);
    EXPECT_FLOAT_EQ(unit.defenseModMove, 1);
}

TEST_F(Tactics, UnitsSentToOnePointDoNotWedgeEachOtherForEver) {
    UnitMovement& lower = start(player(HI, {-10, -1}));
    UnitMovement& upper = player(HI, {-10, 1});
    // Turned round before it starts, the upper unit meets the lower one head on. They cannot both
    // stand on the point, so each has to settle for a place nearby.
    upper.object().setRotation(180);
    start(upper).MoveAIunitTo({-10, 0}, false, MoveMode::Hold);
    lower.MoveAIunitTo({-10, 0}, false, MoveMode::Hold);
    EXPECT_TRUE(game.runUntil([&] { return !lower.movingTowardsClick && !upper.movingTowardsClick; }, 12));
}

TEST_F(Tactics, TheEdgeTurnsBackAUnitThatIsNotRouting) {
    UnitMovement& unit = start(player(LC, {-6, 9}), MoveMode::Run);
    // Nobody ordered a move, so this flag shows that the edge itself has sent the unit back.
    ASSERT_TRUE(game.runUntil([&] { return unit.movingTowardsClick; }));
    EXPECT_TRUE(game.runUntil([&] { return unit.position().y < 8.6f; }));
}

TEST_F(Tactics, SkirmishersShootBackAwayAndDrawSteelWhenOutOfAmmunition) {
    UnitMovement& archers = start(player(S, {-10, 0}, kBow));
    UnitMovement& foe = start(enemy(HI, {-10, 3.4f}), MoveMode::Walk);
    ASSERT_TRUE(game.runUntil([&] { return archers.isKeepDistance; }));
    EXPECT_LT(foe.health, 1000);
    // Noted at the moment the archers begin to back away. It must be unchanged ten seconds later,
    // since they do not shoot while they withdraw.
    const int ammo = archers.ammo;
    game.wait(10);
    EXPECT_LT(archers.position().y, -1);
    EXPECT_EQ(archers.ammo, ammo);

    // With the enemy standing still the archers can shoot again, and their single remaining volley
    // leaves them without ammunition.
    foe.ChangeMoveMode(MoveMode::Hold);
    archers.ammo = 1;
    ASSERT_TRUE(game.runUntil([&] { return !archers.hasAmmo; }));
    EXPECT_FALSE(archers.isSkirmishMode);
    game.wait(4);
    EXPECT_EQ(registry.partPoolingScript->List_SkirmishersProj[0].size(), 1u) << "one effect serves every volley";
}

TEST_F(Tactics, RidersFormCirclesThatMergeAndEndWithTheLastRider) {
    start(enemy(HI, {-10, 2}));
    std::array riders{&player(LC, {-10.5f, -2}, kJavelins), &player(LC, {-9.5f, -2}, kJavelins)};
    for (UnitMovement* rider : riders) {
        start(*rider, MoveMode::Run).canCantCircle = true;
        // Plenty of ammunition and harmless javelins keep both the riders and their target going
        // until the circles have merged.
        rider->ammo = 100;
        rider->rangeDamage = 0;
    }
    ASSERT_TRUE(game.runUntil(
        [&] { return riders[0]->myCantabricCircle && riders[0]->myCantabricCircle->list_units.size() == 2; }, 90));
    game.wait(0.1f);
    // The circle that was merged into the other must be gone from the active list too.
    EXPECT_EQ(host.cantabricCircles->list_cantCircleActive.size(), 1u);

    // The riders leave in two different ways, one by turning to melee and one by routing. Both
    // must take the rider out of the circle, or it would outlive them.
    riders[0]->SwitchRangeToMeleeMode(false);
    riders[1]->Retreat();
    game.wait(0.1f);
    EXPECT_TRUE(host.cantabricCircles->list_cantCircleActive.empty());
}

TEST_F(Tactics, AmbushersHideInAForestAndSpringWhenThePlayerComesNear) {
    area(BattleTag::Forest, {{-12, 1}, {-8, 3}});
    UnitMovement& ambusher = enemy(LI, {-10, 2});
    game.wait(1.5f);
    start(ambusher);
    game.wait(1.5f);
    EXPECT_EQ(ambusher.object().layer, PhysicsLayer::Hidden);
    EXPECT_EQ(ambusher.visibility, 0);

    // The newcomer stands 3.5 from the ambusher. That one was started on Hold, so its run and its
    // aggressive mode come from the ambush alone.
    player(LI, {-10, -1.5f});
    game.wait(2.2f);
    EXPECT_EQ(ambusher.visibility, 1);
    EXPECT_EQ(ambusher.moveMode, MoveMode::Run);
    EXPECT_EQ(ambusher.combatMode, CombatMode::Aggressive);
}

TEST_F(Tactics, FlankersGetOntoTheFieldEvenThroughAMarsh) {
    area(BattleTag::LowWater, {{-2, -10}, {2, 10}});
    area(BattleTag::Rocks, {{-2, -10}, {2, 10}});
    // The flanker starts beyond the right edge and is turned to face left, so its only way in
    // leads through the marsh laid across that edge.
    UnitMovement& flanker = player(HI, {0.6f, 0});
    flanker.object().setRotation(90);
    flanker.isSurround = true;
    flanker.SetUpSurroundInitial(2);
    game.frame();
    // Until its phase comes, the waiting flanker must not be found by a search for player units
    // around it.
    EXPECT_FALSE(overlapCircle(flanker.position(), 1, layerMask(PhysicsLayer::PlayerUnits)));

    flanker.AssignCombatModes_BP(CombatMode::Aggressive, CombatMode::Balanced, CombatMode::Defensive);
    flanker.ApplyPhaseIII();
    EXPECT_EQ(flanker.combatMode, CombatMode::Aggressive) << "its own battle opens with the first plan";
    EXPECT_FLOAT_EQ(flanker.position().y, 5.7f);
    ASSERT_TRUE(game.runUntil([&] { return !flanker.isSurround; }));
    EXPECT_LT(flanker.position().x, -0.3f);
    EXPECT_EQ(flanker.visibility, 1);
}

TEST_F(Tactics, AFrightenedElephantTramplesItsOwnSideAndThenFlees) {
    // A blow at full morale does not enrage the elephant, but one struck after its morale has gone
    // does.
    UnitMovement& elephant = start(player(EL, {-10, 0}, kSpear, 501));
    UnitMovement& neighbour = start(player(HI, {-10, 0.7f}));
    elephant.ReceiveDamage(1, true, false);
    EXPECT_FALSE(elephant.isRage);
    elephant.morale = 0;
    elephant.ReceiveDamage(1, true, false);
    ASSERT_TRUE(elephant.isRage);
    game.wait(11.5f);
    EXPECT_TRUE(elephant.isRage);
    EXPECT_LT(neighbour.health, 1000);
    // That is 501 less the two blows above, so the neighbour does not strike back at the raging
    // elephant. The rage is still on after 11.5 seconds and has turned into a rout by 12.7.
    EXPECT_FLOAT_EQ(elephant.health, 499);
    game.wait(1.2f);
    EXPECT_TRUE(elephant.isRouting());
}

TEST_F(Tactics, CavalryDismountsAndCanStillFleeIfItRoutsMeanwhile) {
    UnitMovement& unit = start(player(HC, {-10, 0}));
    unit.ReceiveMessage(MessengerOrder::Dismount);
    EXPECT_EQ(unit.unitType, HI);
    EXPECT_TRUE(unit.canDeployLadders);
    EXPECT_FLOAT_EQ(unit.maxRunSpeed, templateOf(HI).maxRunSpeed);
    EXPECT_FLOAT_EQ(unit.rb->mass, 200);
    // The rout comes with no time passed since the order, while the unit still has the mass of 200
    // that roots it to the spot. Unless Retreat brings that down to 1.4, the unit could hardly
    // flee.
    unit.Retreat();
    EXPECT_FLOAT_EQ(unit.rb->mass, 1.4f);
}

TEST_F(Tactics, TheNearestRidersEscortTheGeneralUntilTheyMeetAnEnemy) {
    UnitMovement& general = start(player(HQ, {-10, 0}));
    start(player(HI, {-10, 1}));
    // The heavy infantry is the nearest unit, but it must not be picked, because only riders can
    // keep up the escort.
    general.CheckingCompanions(0);
    EXPECT_FALSE(host.companionFound);

    UnitMovement& riders = start(player(LC, {-13, 0}));
    general.CheckingCompanions(1);
    ASSERT_EQ(host.companionFound, &riders);
    // The host only notes the find, so the test starts the escort itself, with the general's place
    // of the same number.
    riders.startRoutine(riders.StartBeingCompanion(general.companionTransf[1]));
    game.wait(10);
    EXPECT_TRUE(riders.atCompPos);
    enemy(LI, riders.position() - Vec2{0, 1.5f});
    EXPECT_TRUE(game.runUntil([&] { return !riders.isCompanion; }, 5));
    EXPECT_EQ(host.companionsLost, 1);
}

}  // namespace
}  // namespace velmora
