#include <cmath>

#include "battle/scenarios/marathon/boss_events.h"
#include "battle/units/unit_movement.h"

namespace velmora {
namespace {

using enum UnitType;
using Side = WingSwing::Side;

// The infantry between these two is the centre, and that part of it behind the line the rear group.
constexpr float kCentreLeftX = -13.6f;
constexpr float kCentreRightX = -6.5f;
constexpr float kRearGroupY = 5.5f;

/// A swinging wing rides as far as it stands from here.
constexpr float kRightFlankX = -1.5f;
constexpr float kGlanceSeconds = 0.5f;
constexpr int kCentreWithdrawals = 4;

struct Mercenaries {
    UnitGroup list_infCenter, list_infReserve, list_infLeft, list_infRight, list_leftCav, list_rightCav, list_elephants,
        list_skirmishers, list_allInfantry;

    UnitGroup infantryWings() const { return list_infLeft + list_infRight; }
    UnitGroup mountedWings() const { return list_leftCav + list_rightCav; }
};

Mercenaries sortMercenaries() {
    const UnitGroup army = enemyUnits();
    const UnitGroup foot = army.ofType(LI) + army.ofType(HI);
    const UnitGroup middle =
        foot.where([](auto& unit) { return unit.position().x >= kCentreLeftX && unit.position().x <= kCentreRightX; });
    return {.list_infCenter = middle.where([](auto& unit) { return unit.position().y < kRearGroupY; }),
            .list_infReserve = middle.where([](auto& unit) { return unit.position().y >= kRearGroupY; }),
            .list_infLeft = foot.where([](auto& unit) { return unit.position().x < kCentreLeftX; }),
            .list_infRight = foot.where([](auto& unit) { return unit.position().x > kCentreRightX; }),
            .list_leftCav = army.ofType(LC),
            .list_rightCav = army.ofType(HC),
            .list_elephants = army.ofType(EL),
            .list_skirmishers = army.ofType(S),
            .list_allInfantry = foot + army.ofType(S) + army.ofType(HQ) + army.ofType(EL)};
}

bool isShooting(const UnitMovement& unit) {
    return unit.isRangeAttacking;
}

/// Faces the player, and makes the infantry wing that is to strike the aggressive one.
Routine manoeuvre(Mercenaries army, WingSwing wings) {
    if (wings.intBoolCavBehind == Side::None) {
        army.list_skirmishers.standing().takePlaces();
        army.infantryWings().standing().planToFight(CombatMode::Aggressive);
        co_return;
    }
    wings.withdraw();
    co_await seconds(1);
    wings.lineUp(army.list_allInfantry);
    co_await seconds(4);

    co_await wings.swinging.untilLeaderArrives(1);
    const float ride = std::abs(wings.swinging.centre().x - kRightFlankX);
    wings.swinging.standing().shiftSideways(wings.intBoolCavBehind == Side::Left ? ride : -ride);
    (wings.intBoolCavBehind == Side::Left ? army.list_infRight : army.list_infLeft)
        .standing()
        .planToFight(CombatMode::Aggressive);
}

/// Against a player who waits, the army sets off from the middle outwards, and halts when its skirmishers are in range.
Routine advanceInStages(Mercenaries army) {
    army.list_skirmishers.standing().takePlaces().walk();
    co_await seconds(5);
    (army.list_infCenter + army.list_infReserve + army.list_elephants + enemyGeneral()).standing().takePlaces().walk();
    co_await seconds(3);
    army.infantryWings().standing().takePlaces().walk();
    co_await seconds(2);
    army.mountedWings().standing().takePlaces().walk();

    co_await army.list_skirmishers.untilLeader(isShooting, kGlanceSeconds);
    army.list_allInfantry.standing().hold().takePlaces();
    army.mountedWings().standing().hold();
}

/// The centre opens two lanes, lets the elephants through and closes up again.
Routine looseElephants(Mercenaries army) {
    const UnitList elephants = army.list_elephants.present();
    if (elephants.size() < 2) co_return;
    army.list_infCenter.standing().takePlaces();
    const bool firstIsLeft = elephants[0]->position().x < elephants[1]->position().x;
    elephants[0]->MakeUnitInFrontGiveSpace(firstIsLeft);
    elephants[1]->MakeUnitInFrontGiveSpace(!firstIsLeft);
    co_await seconds(1);

    army.list_elephants.standing().run();
    if (!army.list_infCenter.present().empty()) {
        const auto isThrough = [cenInfCenPos = army.list_infCenter.centre()](auto& unit) {
            return unit.position().y <= cenInfCenPos.y;
        };
        co_await army.list_elephants.untilLeader(isThrough, kGlanceSeconds);
    }
    co_await seconds(3);
    army.list_infCenter.standing().returnToPlaces();
    army.list_skirmishers.standing().notInMelee().returnToPlaces();
}

Routine attack(Mercenaries army) {
    army.list_infCenter.standing().run();
    co_await seconds(3);
    army.infantryWings().standing().walk();
    army.list_leftCav.standing().run().planToRun();
    co_await seconds(5);
    (army.list_infReserve + enemyGeneral()).standing().walk();
    co_await seconds(5);
    army.list_rightCav.standing().walk();

    co_await army.list_infCenter.untilAny(&UnitMovement::inCombat, 1);
    army.list_rightCav.standing().run();
}

/// The centre yields step by step and draws the player in between the wings.
Routine closeTheTrap(Mercenaries army) {
    enemyGeneral().returnToPlaces();
    for (int i = 0; i < kCentreWithdrawals; ++i) {
        army.list_infCenter.standing().giveGround();
        co_await seconds(7);
    }
    army.list_infLeft.standing().notInMelee().moveBy({-0.6f, -2});
    army.list_infRight.standing().notInMelee().moveBy({0.6f, -2});
}

}  // namespace

/// The master of manoeuvre: elephants first, then a weak centre that gives way while the wings close round.
Routine BossEvents::BossTrigger_Velmora() {
    const Mercenaries army = sortMercenaries();
    (army.list_infCenter + army.list_infReserve + army.list_leftCav + army.list_skirmishers + enemyGeneral())
        .planToFight(CombatMode::Defensive);
    army.list_elephants.planToFight(CombatMode::Aggressive);
    co_await announce(BossEvent::Velmora);

    const WingSwing wings(army.list_leftCav, army.list_rightCav);
    co_await manoeuvre(army, wings);

    // A player who stands is given a little longer to make up his mind.
    if (!playerIsMove()) {
        co_await wings.swinging.untilLeaderArrives(1);
        co_await seconds(5);
    }
    if (playerIsMove())
        army.list_skirmishers.standing().takePlaces().walk();
    else
        co_await advanceInStages(army);

    co_await army.list_skirmishers.untilAny(isShooting, kGlanceSeconds);
    co_await looseElephants(army);
    co_await seconds(10);
    co_await attack(army);
    co_await seconds(10);
    co_await closeTheTrap(army);
}

}  // namespace velmora
