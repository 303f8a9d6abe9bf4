#include <cmath>

#include "battle/scenarios/marathon/boss_events.h"
#include "battle/scenarios/muster.h"
#include "battle/units/unit_movement.h"

namespace velmora {
namespace {

using enum UnitType;

/// Light infantry in front of this line are the hastati, and behind it the principes.
constexpr float kSecondLineY = 4.5f;
constexpr float kGlanceSeconds = 0.5f;

// The strengths at which a line is relieved.
constexpr float kSkirmishersWorn = 500;
constexpr float kHastatiWorn = 600;
constexpr float kPrincipesWorn = 700;

/// The triple line, with its screen and its wings.
struct Legion {
    UnitGroup hastati, principes, triarii, skirmishers, leftCav, rightCav, allInfantry;
};

Legion sortLegion() {
    const UnitGroup army = enemyUnits();
    const UnitGroup mounted = army.ofType(LC) + army.ofType(HC) + army.ofType(EL);
    return {.hastati = army.ofType(LI).where([](auto& unit) { return unit.position().y < kSecondLineY; }),
            .principes = army.ofType(LI).where([](auto& unit) { return unit.position().y >= kSecondLineY; }),
            .triarii = army.ofType(HI),
            .skirmishers = army.ofType(S),
            .leftCav = mounted.where([](auto& unit) { return unit.position().x < kFieldCentre.x; }),
            .rightCav = mounted.where([](auto& unit) { return unit.position().x >= kFieldCentre.x; }),
            .allInfantry = army.ofType(LI) + army.ofType(HI) + army.ofType(S) + army.ofType(HQ)};
}

UnitGroup::Test weakerThan(float soldiers) {
    return [soldiers](const UnitMovement& unit) { return unit.health < soldiers; };
}

Routine sendOutSkirmishers(Legion legion) {
    if (legion.skirmishers.empty()) co_return;
    co_await legion.skirmishers.untilLeaderArrives(kGlanceSeconds);
    co_await seconds(1);
    legion.skirmishers.standing().takePlaces().run();
    soundEnemyHorn(AudioIndex::TribalHorn);
}

/// The wing that has withdrawn rides behind the lines to where the other one stands.
void crossOver(const WingSwing& wings) {
    if (wings.side == WingSwing::Side::None || wings.staying.present().empty()) return;
    const float gap = std::abs(wings.staying.centre().x - wings.swinging.centre().x);
    wings.swinging.standing().shiftSideways(wings.side == WingSwing::Side::Left ? gap : -gap);
}

/// Against a player who waits, the legion closes in one line after the other.
Routine closeIn(Legion legion, WingSwing wings) {
    co_await seconds(4);
    soundEnemyHorn(AudioIndex::RomanHorn);
    legion.hastati.standing().advance(2.3f);
    co_await seconds(2.5f);
    legion.principes.advance(2);
    co_await seconds(1);
    legion.triarii.standing().advance(1.7f);
    co_await seconds(1);
    enemyGeneral().advance(1.7f);
    wings.staying.standing().advance(2.2f);
}

Routine recallSkirmishersWhenPressed(UnitGroup skirmishers) {
    if (skirmishers.empty()) co_return;
    const auto isPressed = [](const UnitMovement& unit) {
        return unit.health < kSkirmishersWorn || unit.isKeepDistance;
    };
    co_await skirmishers.untilAny(isPressed, kGlanceSeconds);
    soundEnemyHorn(AudioIndex::TribalHorn);
    skirmishers.standing().each([](UnitMovement& unit) { unit.isKeepDistance = false; }).returnToPlaces();
    co_await seconds(1);
}

/// The hastati fall back through the principes in three steps, and the cavalry charges to cover them.
Routine relieveHastati(Legion legion) {
    soundEnemyHorn(AudioIndex::RomanHorn);
    legion.hastati.standing().giveGround();
    legion.skirmishers.first(2).standing().each(&UnitMovement::GoToDefendCamp);
    legion.principes.standing().takePlaces().walk();
    co_await seconds(3);
    (legion.leftCav + legion.rightCav).standing().takePlaces().run();
    legion.hastati.standing().giveGround();
    co_await seconds(3.5f);
    legion.hastati.standing().giveGround();
}

/// It has come to the triarii. Whoever of the hastati is resting becomes the reserve.
void commitTriarii(const Legion& legion) {
    soundEnemyHorn(AudioIndex::TribalHorn);
    legion.principes.standing().giveGround();
    legion.triarii.standing().run();
    legion.skirmishers.standing().walk();
    const auto isResting = [](const UnitMovement& unit) { return unit.moveMode == MoveMode::Hold; };
    legion.hastati.standing().notInMelee().where(isResting).each(&UnitMovement::AddMeToReserve);
}

}  // namespace

/// The legion feeds its three lines into the fight, each as the one before it is worn down.
Routine BossEvents::BossTrigger_Romans() {
    const Legion legion = sortLegion();
    co_await announce(BossEvent::Romans);

    const WingSwing wings(legion.leftCav, legion.rightCav);
    if (wings.side != WingSwing::Side::None) {
        wings.withdraw();
        wings.lineUp(legion.allInfantry);
        co_await seconds(5);
    }
    co_await sendOutSkirmishers(legion);
    crossOver(wings);

    const bool playerAdvances = playerIsMove();
    if (playerAdvances) {
        wings.staying.standing().walk();
        wings.swinging.standing().planToRun();
    } else {
        co_await closeIn(legion, wings);
    }
    co_await recallSkirmishersWhenPressed(legion.skirmishers);

    legion.hastati.standing().takePlaces().go(playerAdvances ? MoveMode::Run : MoveMode::Walk);
    legion.principes.standing().advance(1);
    legion.triarii.standing().advance(0.8f);

    co_await legion.hastati.untilAny(weakerThan(kHastatiWorn), kGlanceSeconds);
    co_await relieveHastati(legion);
    co_await legion.principes.untilAny(weakerThan(kPrincipesWorn), kGlanceSeconds);
    commitTriarii(legion);
}

}  // namespace velmora
