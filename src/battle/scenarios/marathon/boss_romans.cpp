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
    UnitGroup list_hastati, list_principes, list_triarii, list_skirmishers, list_leftCav, list_rightCav,
        list_allInfantry;
};

Legion sortLegion() {
    const UnitGroup army = enemyUnits();
    const UnitGroup mounted = army.ofType(LC) + army.ofType(HC) + army.ofType(EL);
    return {.list_hastati = army.ofType(LI).where([](auto& unit) { return unit.position().y < kSecondLineY; }),
            .list_principes = army.ofType(LI).where([](auto& unit) { return unit.position().y >= kSecondLineY; }),
            .list_triarii = army.ofType(HI),
            .list_skirmishers = army.ofType(S),
            .list_leftCav = mounted.where([](auto& unit) { return unit.position().x < kFieldCentre.x; }),
            .list_rightCav = mounted.where([](auto& unit) { return unit.position().x >= kFieldCentre.x; }),
            .list_allInfantry = army.ofType(LI) + army.ofType(HI) + army.ofType(S) + army.ofType(HQ)};
}

UnitGroup::Test weakerThan(float soldiers) {
    return [soldiers](const UnitMovement& unit) { return unit.health < soldiers; };
}

Routine sendOutSkirmishers(Legion legion) {
    if (legion.list_skirmishers.empty()) co_return;
    co_await legion.list_skirmishers.untilLeaderArrives(kGlanceSeconds);
    co_await seconds(1);
    legion.list_skirmishers.standing().takePlaces().run();
    soundEnemyHorn(AudioIndex::TribalHorn);
}

/// The wing that has withdrawn rides behind the lines to where the other one stands.
void crossOver(const WingSwing& wings) {
    if (wings.intBoolCavBehind == WingSwing::Side::None || wings.staying.present().empty()) return;
    const float gap = std::abs(wings.staying.centre().x - wings.swinging.centre().x);
    wings.swinging.standing().shiftSideways(wings.intBoolCavBehind == WingSwing::Side::Left ? gap : -gap);
}

/// Against a player who waits, the legion closes in one line after the other.
Routine closeIn(Legion legion, WingSwing wings) {
    co_await seconds(4);
    soundEnemyHorn(AudioIndex::RomanHorn);
    legion.list_hastati.standing().advance(2.3f);
    co_await seconds(2.5f);
    legion.list_principes.advance(2);
    co_await seconds(1);
    legion.list_triarii.standing().advance(1.7f);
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
    legion.list_hastati.standing().giveGround();
    legion.list_skirmishers.first(2).standing().each(&UnitMovement::GoToDefendCamp);
    legion.list_principes.standing().takePlaces().walk();
    co_await seconds(3);
    (legion.list_leftCav + legion.list_rightCav).standing().takePlaces().run();
    legion.list_hastati.standing().giveGround();
    co_await seconds(3.5f);
    legion.list_hastati.standing().giveGround();
}

/// It has come to the triarii. Whoever of the hastati is resting becomes the reserve.
void commitTriarii(const Legion& legion) {
    soundEnemyHorn(AudioIndex::TribalHorn);
    legion.list_principes.standing().giveGround();
    legion.list_triarii.standing().run();
    const auto isFree = [](const UnitMovement& unit) { return !(unit.isDefendingCamp && unit.isGoingToDefendCamp); };
    legion.list_skirmishers.standing().where(isFree).walk();
    const auto isResting = [](const UnitMovement& unit) { return unit.moveMode == MoveMode::Hold; };
    legion.list_hastati.standing().notInMelee().where(isResting).each(&UnitMovement::AddMeToReserve);
}

}  // namespace

/// The legion feeds its three lines into the fight, each as the one before it is worn down.
Routine BossEvents::BossTrigger_Romans() {
    const Legion legion = sortLegion();
    co_await announce(BossEvent::Romans);

    const WingSwing wings(legion.list_leftCav, legion.list_rightCav);
    if (wings.intBoolCavBehind != WingSwing::Side::None) {
        wings.withdraw();
        wings.lineUp(legion.list_allInfantry);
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
    co_await recallSkirmishersWhenPressed(legion.list_skirmishers);

    legion.list_hastati.standing().takePlaces().go(playerAdvances ? MoveMode::Run : MoveMode::Walk);
    legion.list_principes.standing().advance(1);
    legion.list_triarii.standing().advance(0.8f);

    co_await legion.list_hastati.untilAny(weakerThan(kHastatiWorn), kGlanceSeconds);
    co_await relieveHastati(legion);
    co_await legion.list_principes.untilAny(weakerThan(kPrincipesWorn), kGlanceSeconds);
    commitTriarii(legion);
}

}  // namespace velmora
