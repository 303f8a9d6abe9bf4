#pragma once

#include <functional>

#include "battle/units/units_list_battle.h"
#include "platform/routine.h"

namespace velmora {

/// Units that a boss commands as one: `hastati.standing().takePlaces().run()`. A unit that has died or fled stays a
/// member, but takes no orders and is never waited for.
class UnitGroup {
public:
    using Test = std::function<bool(const UnitMovement&)>;

    UnitGroup() = default;
    explicit UnitGroup(UnitList units) : units_(std::move(units)) {}

    std::size_t size() const { return units_.size(); }
    bool empty() const { return units_.empty(); }
    /// The members that are still on the field.
    UnitList present() const;
    Vec2 centre() const;

    // Parts of the group.
    UnitGroup operator+(const UnitGroup& other) const;
    UnitGroup where(const Test& test) const;
    UnitGroup ofType(UnitType type) const;
    UnitGroup first(std::size_t count) const;
    /// Neither routing nor as good as dead.
    UnitGroup standing() const;
    UnitGroup notInMelee() const;

    // Orders.
    const UnitGroup& each(const std::function<void(UnitMovement&)>& order) const;
    /// Makes where they stand the place to which they return.
    const UnitGroup& takePlaces() const;
    void returnToPlaces() const;
    const UnitGroup& walk() const { return go(MoveMode::Walk); }
    const UnitGroup& run() const { return go(MoveMode::Run); }
    const UnitGroup& hold() const { return go(MoveMode::Hold); }
    const UnitGroup& go(MoveMode pace) const;
    /// They hold on arrival.
    void moveBy(Vec2 offset) const;
    /// Towards the player's side.
    void advance(float distance) const { moveBy({0, -distance}); }
    void shiftSideways(float distance) const;
    /// A few steps backwards, facing the enemy.
    void giveGround() const;
    /// For all three plans.
    void planToFight(CombatMode mode) const;
    void planToRun() const;

    // Waits.
    /// Looks at the first member every `interval` seconds until it passes the test.
    Routine untilLeader(Test test, float interval) const;
    Routine untilLeaderArrives(float interval) const;
    /// Looks at one member after the other, `interval` seconds apart, until one passes the test.
    Routine untilAny(Test test, float interval) const;

private:
    UnitList units_;
};

}  // namespace velmora
