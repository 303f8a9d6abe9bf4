/*
 * Gives orders to a list of units and waits on them. The parts of a group are new groups with
 * lists of their own, which is what lets calls be chained, but they refer to the same units. The
 * orders all pass through `each`, which skips members that are null or gone. The waits copy what
 * they need when they are asked for, so later changes to the group don't reach them.
 */
#include "battle/scenarios/marathon/unit_group.h"

#include <algorithm>

#include "battle/units/unit_movement.h"
#include "platform/record.h"

namespace velmora {
namespace {

constexpr float kGiveGroundSeconds = 3;

bool isPresent(const UnitMovement* unit) {
    return unit && !unit->isGone;
}

// The waits take their units by value, since the group that they were asked of may be a temporary.

Routine watchOne(Ref<UnitMovement> unit, UnitGroup::Test test, float interval) {
    while (isPresent(unit) && !test(*unit)) co_await seconds(interval);
}

// The interval passes before each look, so a round over 10 members at 0.5 seconds takes about 5
// seconds. A member that is gone ends the wait just as a passed test does, and an empty list ends
// it at once.
Routine watchInTurn(UnitList units, UnitGroup::Test test, float interval) {
    for (bool found = units.empty(); !found;) {
        for (std::size_t i = 0; i < units.size() && !found; ++i) {
            co_await seconds(interval);
            found = !isPresent(units[i]) || test(*units[i]);
        }
        // Gives up a frame after a full round without a find, whatever the interval is.
        co_await nextFrame();
    }
}

}  // namespace

// Works on a copy, so the group itself keeps its lost members and `size` still counts them.
UnitList UnitGroup::present() const {
    UnitList units = units_;
    std::erase_if(units, [](const UnitMovement* unit) { return !isPresent(unit); });
    return units;
}

Vec2 UnitGroup::centre() const {
    return record<UnitsListBattle>().GetCentralPosition_Army(present());
}

// Nothing is merged: a unit that is in both groups is entered twice and gets each order twice.
UnitGroup UnitGroup::operator+(const UnitGroup& other) const {
    UnitList units = units_;
    units.insert(units.end(), other.units_.begin(), other.units_.end());
    return UnitGroup(std::move(units));
}

// Starts from the present members, so the test can rely on getting a unit that exists.
UnitGroup UnitGroup::where(const Test& test) const {
    UnitList units = present();
    std::erase_if(units, [&](const UnitMovement* unit) { return !test(*unit); });
    return UnitGroup(std::move(units));
}

UnitGroup UnitGroup::ofType(UnitType type) const {
    return where([type](const UnitMovement& unit) { return unit.unitType == type; });
}

// Counts stored members, gone ones included. The cap keeps `resize` from padding the list with
// empty entries: `first(5)` of three units gives three.
UnitGroup UnitGroup::first(std::size_t count) const {
    UnitList units = units_;
    units.resize(std::min(count, size()));
    return UnitGroup(std::move(units));
}

UnitGroup UnitGroup::standing() const {
    return where([](const UnitMovement& unit) { return !unit.isRouting() && unit.health > 1; });
}

UnitGroup UnitGroup::notInMelee() const {
    return where([](const UnitMovement& unit) { return !unit.inCombat; });
}

// The list is settled before the first order, so a unit that goes because of an earlier order in
// the loop still gets its own. The return value is the whole group, not just those that were
// reached.
const UnitGroup& UnitGroup::each(const std::function<void(UnitMovement&)>& order) const {
    for (UnitMovement* unit : present()) order(*unit);
    return *this;
}

const UnitGroup& UnitGroup::takePlaces() const {
    return each(&UnitMovement::AssignStartPos);
}

void UnitGroup::returnToPlaces() const {
    each(&UnitMovement::GoBackToStartPos);
}

const UnitGroup& UnitGroup::go(MoveMode pace) const {
    return each([pace](UnitMovement& unit) { unit.ChangeMoveMode(pace); });
}

// Each unit counts the offset from its own position, so the group keeps its shape.
void UnitGroup::moveBy(Vec2 offset) const {
    each([offset](UnitMovement& unit) { unit.MoveAIunitTo(unit.position() + offset, false, MoveMode::Hold); });
}

void UnitGroup::shiftSideways(float distance) const {
    each([distance](UnitMovement& unit) { unit.XposTactic(distance); });
}

void UnitGroup::giveGround() const {
    each([](UnitMovement& unit) { unit.ApplyMMM(SpecialMovement::Back, kGiveGroundSeconds); });
}

void UnitGroup::planToFight(CombatMode mode) const {
    each([mode](UnitMovement& unit) { unit.AssignCombatModes_BP(mode, mode, mode); });
}

void UnitGroup::planToRun() const {
    each([](UnitMovement& unit) { unit.moveModeII = MoveMode::Run; });
}

// The leader is the first stored member, picked at the call; nobody takes over if it goes, and the
// wait then ends. An empty group passes null, which ends it at once.
Routine UnitGroup::untilLeader(Test test, float interval) const {
    return watchOne(empty() ? nullptr : units_.front(), std::move(test), interval);
}

// The first look comes before the first pause, so a leader that isn't moving when the wait begins
// counts as arrived.
Routine UnitGroup::untilLeaderArrives(float interval) const {
    return untilLeader([](const UnitMovement& unit) { return !unit.movingTowardsClick; }, interval);
}

Routine UnitGroup::untilAny(Test test, float interval) const {
    return watchInTurn(units_, std::move(test), interval);
}

}  // namespace velmora
