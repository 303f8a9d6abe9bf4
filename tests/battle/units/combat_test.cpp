/*
 * Checks the rules of fighting: blows, missiles, morale, losses, routs, rallies and charges. Some
 * tests call the damage methods directly and read the result at once, while others let the battle
 * run until units have met or fled. Expected values are mostly built from a unit's own default
 * values and the factors of the rule, so they hold when the templates are rebalanced. Who stands
 * ahead of whom follows from the fixture's facings.
 */
#include "battle/units/battlefield_fixture.h"
#include "battle/units/missiles.h"
#include "platform/renderers.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

using Combat = BattlefieldTest;

TEST_F(Combat, MeleeDamageFollowsArmsMountsAndCharges) {
    struct Case {
        UnitType attacker, victim;
        bool front, charging;
        // The expected blow is multiplier * (defaultDamage + bonus), so a charge multiplies the
        // spear's bonus too: HC charging HQ strikes for 2 * 2.6 * (defaultDamage + 7).
        float multiplier, bonus;
    };
    // Every attacker carries a spear: 7 against cavalry, and with no shield 1.3 on a charge.
    for (const Case& c :
         {Case{LI, HC, true, false, 1, 7}, Case{LI, HC, false, false, 1, 0}, Case{LI, LI, true, false, 1, 0},
          Case{LC, LC, true, false, 1, 0}, Case{LC, HC, true, false, 1, 7}, Case{LC, S, true, true, 8 * 2.4f, 0},
          Case{HC, HQ, true, true, 2 * 2.6f, 7}, Case{LC, EL, true, true, 1, 7}}) {
        // No frame runs between the cases, so units piled onto the same spot do not disturb each
        // other. The spear's 7 is lost when the blow is not from the front, and a charge into an
        // elephant keeps the 7 but gains no multiplier.
        UnitMovement& attacker = start(player(c.attacker, {-10, 0}, kSpear));
        attacker.isCharging = c.charging;
        EXPECT_NEAR(attacker.CalculateDamage(start(enemy(c.victim, {-10, 1})), c.front),
                    c.multiplier * (attacker.defaultDamage + c.bonus), 0.01f)
            << toInt(c.attacker) << " on " << toInt(c.victim);
    }
}

TEST_F(Combat, PikesHalveBlowsFromTheFrontAndInviteThemFromBehind) {
    UnitMovement& phalanx = start(enemy(HI, {-10, 0}, kPike));
    UnitMovement& ahead = start(player(HI, {-10, -1}));
    EXPECT_FLOAT_EQ(ahead.CalculateDamage(phalanx, true), 0.5f * ahead.defaultDamage);
    // The flag passed is the same as above, so the difference comes from where the attacker
    // stands: the enemy phalanx faces down, which puts y = 1 behind it.
    EXPECT_FLOAT_EQ(start(player(HI, {-10, 1})).CalculateDamage(phalanx, true), 1.5f * ahead.defaultDamage);
}

TEST_F(Combat, ShieldsStopMissilesOnlyFromTheFrontAndSides) {
    UnitMovement& legion = enemy(HI, {-10, 0}, {4, 4, 0, 4});
    // The shield's 0.55 counts at 0 and -90 degrees and is gone at -170, while 0.6 applies all
    // round. That makes 0.33 from the front, 0.495 from the side and 1.8 from behind. Being in
    // combat halves the factor, to 0.165 from the front.
    EXPECT_FLOAT_EQ(missileFactor(legion, 0), 0.55f * 0.6f);
    EXPECT_FLOAT_EQ(missileFactor(legion, -90), 0.55f * 0.6f * 1.5f);
    EXPECT_FLOAT_EQ(missileFactor(legion, -170), 0.6f * 3);
    legion.inCombat = true;
    EXPECT_FLOAT_EQ(missileFactor(legion, 0), 0.55f * 0.6f * 0.5f);
}

TEST_F(Combat, ASurroundedUnitSplitsItsBlowsAndLosesHeart) {
    UnitMovement& victim = start(enemy(HI, {-10, 0}));
    std::vector<UnitMovement*> ring;
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        ring.push_back(&player(HI, Vec2{-10, 0} + 0.61f * directionOf(angle)));
    game.wait(0.2f);
    EXPECT_EQ(victim.enemiesCounter, 4);
    EXPECT_FLOAT_EQ(victim.damage, victim.defaultDamage / 4);
    EXPECT_EQ(victim.combatMode, CombatMode::Defensive);
    // The two factors together leave 0.65 of its usual defence, although it has gone over to the
    // defensive.
    EXPECT_FLOAT_EQ(victim.defense, victim.defaultDefense * 0.5f * 1.3f);
    EXPECT_FLOAT_EQ(victim.morale, victim.maxMorale - 70);
    // They are struck before their own first tick.
    for (const UnitMovement* unit : ring)
        EXPECT_FLOAT_EQ(unit->health, 1000 - victim.defaultDamage / unit->defaultDefense);
}

TEST_F(Combat, LossesAreCountedAsDeadOrCaptured) {
    UnitMovement& unit = start(enemy(LI, {-10, 0}));
    unit.Retreat();
    const float nerve = unit.comeBackChanse;
    EXPECT_FLOAT_EQ(nerve, 12 + 3) << "12 for its numbers, 3 for being unpursued";
    // With a defence of 1, damage equals men lost.
    unit.defense = 1;
    // While the unit routs, the blow passed with false takes captives and the one with true kills.
    // The halves have to come out as 40 and 42, together the 82 men lost, so that nobody is missed
    // or counted twice.
    unit.ReceiveDamage(40.5f, false, false);
    unit.ReceiveDamage(41.5f, true, false);
    EXPECT_EQ(registry.emprisonedEnemy, 40);
    EXPECT_EQ(registry.enemySoldiers_Dead, 42);
    EXPECT_FLOAT_EQ(unit.comeBackChanse, nerve - 0.5f);

    // This leaves 10.5 health, at which the unit still exists. The next half point brings it to
    // 10, where it is written off: its health becomes 0 and it leaves the list of the fleeing.
    unit.ReceiveDamage(unit.health - 10.5f, true, false);
    EXPECT_FALSE(unit.isGone);
    unit.ReceiveDamage(0.5f, true, false);
    EXPECT_EQ(unit.health, 0);
    EXPECT_TRUE(registry.fleeingUnits_E.empty());
}

TEST_F(Combat, AWeakenedUnitNeverLooksStrongerForBeingHit) {
    // At 551 the first blow sets the second broken flag while the first is still unset. The next
    // blow sets the first one as well, and the sprite must stay at index 2, or the unit would look
    // fuller after losing men.
    UnitMovement& unit = start(enemy(HI, {-10, 0}, kSword, 551));
    EXPECT_FLOAT_EQ(unit.dmgHealthMod, 0.6f);
    unit.ReceiveDamage(1, true, false);
    EXPECT_FLOAT_EQ(unit.dmgHealthMod, 0.75f);
    EXPECT_FLOAT_EQ(unit.moraleMod_health, 45);
    EXPECT_TRUE(unit.changedSpriteBroken2 && !unit.changedSpriteBroken1);
    unit.ReceiveDamage(1, true, false);
    EXPECT_TRUE(unit.changedSpriteBroken1);
    EXPECT_EQ(unit.sprRend->sprite, record<UnitsSpritesReferences>().unitsSprites[HI][2]);
}

TEST_F(Combat, LinesMeetAndTheWeakerRoutsOffTheField) {
    UnitMovement& strong = start(player(HI, {-6, 2}), MoveMode::Walk);
    UnitMovement& weak = start(enemy(LI, {-6, 4}, kSword, 400), MoveMode::Walk);
    // Each stage is asserted, because the next one cannot come about without it.
    ASSERT_TRUE(game.runUntil([&] { return strong.inCombat && weak.inCombat; }));
    ASSERT_TRUE(game.runUntil([&] { return weak.isRouting(); }, 60));
    EXPECT_TRUE(weak.whiteFlag->activeSelf());
    ASSERT_TRUE(game.runUntil([&] { return weak.isGone; }, 90));
    EXPECT_NEAR(registry.enemySoldiers_Dead + registry.emprisonedEnemy + registry.enemySoldiers_Fled, 400, 20);
    EXPECT_GT(strong.unitReference->battleObtainedExp, 0);
}

TEST_F(Combat, AUnitRalliesOnceAndAPhalanxComesBackWithoutItsPikes) {
    UnitMovement& unit = start(player(HI, {-10, 0}, kPike));
    unit.ReceiveMessage(MessengerOrder::MoveTo, {-10, 5});
    const float baseMorale = unit.maxMorale;
    unit.Retreat();
    ASSERT_TRUE(game.runUntil([&] { return !unit.isRouting(); }));
    EXPECT_EQ(unit.combatMode, CombatMode::Defensive);
    EXPECT_FLOAT_EQ(unit.maxMorale, baseMorale + 20);
    EXPECT_EQ(unit.unitReference->weapon(), WeaponItem::Dagger);
    EXPECT_FALSE(unit.movingTowardsClick) << "the order that the rout cut short lingers";
    EXPECT_EQ(registry.playerUnitsList.back(), &unit);
    // A second rout is final, since a unit rallies only once.
    unit.Retreat();
    EXPECT_FALSE(unit.mightComeBack);
}

TEST_F(Combat, CavalryChargesAndPikesBreakTheCharge) {
    UnitMovement& horse = start(player(HC, {-10, -5}), MoveMode::Run);
    UnitMovement& phalanx = start(enemy(HI, {-10, 1}, kPike));
    // The pikes are not down yet; the approaching charge is what lowers them.
    EXPECT_FALSE(phalanx.isSarissaDown);
    ASSERT_TRUE(game.runUntil([&] { return horse.isCharging; }));
    ASSERT_TRUE(game.runUntil([&] { return horse.isReducingMomentum; }, 5));
    EXPECT_TRUE(phalanx.isSarissaDown);
    EXPECT_FLOAT_EQ(horse.chargeVSphalanx, 0.25f);
    game.wait(5);
    EXPECT_FALSE(horse.isCharging);
    // The factor has to return to 1 once the charge is over, or the next charge would still strike
    // at a quarter.
    EXPECT_FLOAT_EQ(horse.chargeVSphalanx, 1);
}

TEST_F(Combat, NewsOfTheGeneralsDeathTravelsDownTheLine) {
    UnitMovement& general = start(enemy(HQ, {-18, 0}));
    UnitMovement& far = start(enemy(HI, {-8, 0}));
    general.ReceiveDamage(1000, true, false);
    EXPECT_FALSE(registry.HQenemyScript);
    // The two stand 10 apart. After 14.5 seconds the news has not arrived, and by 16.5 it has,
    // cutting morale to 0.3 of its maximum.
    game.wait(14.5f);
    EXPECT_FLOAT_EQ(far.morale, far.maxMorale);
    game.wait(2);
    EXPECT_FLOAT_EQ(far.morale, 0.3f * far.maxMorale);
}

}  // namespace
}  // namespace velmora
