#pragma once

#include "platform/math.h"

// The battlefield's effects. Each function plays or places a new copy; none of them changes the rules.

namespace velmora {

class Object;

/// A ring that spreads until it is `size` across: a horn call.
void ringOutPref(Vec2 position, Color color, float size);
/// A ring that closes on a point.
void ringInPref(Vec2 position, Color color, float size);

// Children of a unit, inactive until they are wanted.

Object& addContactDust(Object& unit, Vec2 side);
Object& addChargeDust(Object& unit);
Object& addChargeStreaks(Object& unit);
Object& addRaidSparks(Object& unit);

/// The red shock waves and the dust round a raging elephant, which last that long.
void playFury(Object& elephant, float duration);

/// Flames under a column of smoke, as a child. `size` is about the width of what burns.
Object& addFire(Object& parent, Vec2 localPosition, float size);

// What is left behind.

/// The dead of a mauled unit.
void afterFightPref(Vec2 position, float angle);
/// The pikes that a routing phalanx throws away.
void sarissaDropPref(Vec2 position, float angle);
/// A counter bursting apart.
void unitDeathPart(Vec2 position, Color sideColor);
/// A collapse, and a fire that burns down.
void destructionPref(Vec2 position);
/// Wagons leaving by the nearest way off the field.
void fleeingCaravansPart(Vec2 position);

}  // namespace velmora
