#pragma once

#include "platform/math.h"

// The battlefield's effects. None of them changes the rules.

namespace velmora {

class Object;

/// A ring that spreads until it is `size` across: a horn call.
void ringOut(Vec2 position, Color color, float size);
/// A ring that closes on a point.
void ringIn(Vec2 position, Color color, float size);

// Children of a unit, inactive until they are wanted.

Object& addContactDust(Object& unit, Vec2 side);
Object& addChargeDust(Object& unit);
Object& addChargeStreaks(Object& unit);
Object& addRaidSparks(Object& unit);

/// Flames under a column of smoke, as a child. `size` is about the width of what burns.
Object& addFire(Object& parent, Vec2 localPosition, float size);

// What is left behind.

void leaveCorpses(Vec2 position, float angle);
void leaveDroppedPikes(Vec2 position, float angle);
void showUnitDeath(Vec2 position, Color sideColor);
/// A collapse, and a fire that burns down.
void showDestruction(Vec2 position);
/// Wagons leaving by the nearest way off the field.
void showFleeingCaravans(Vec2 position);

}  // namespace velmora
