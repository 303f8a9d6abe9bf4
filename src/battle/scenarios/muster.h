#pragma once

#include "platform/math.h"
#include "shell/audio/sound_tables.h"
#include "shell/state/units_reference.h"

namespace velmora {

class UnitMovement;

/// Puts a unit on the field, enters it in its side's list and counts its soldiers into the side's starting strength.
UnitMovement& musterUnit(const UnitPtr& unit, Vec2 position, float angle);

/// Sounds from where the enemy's general stands. Without him there is nobody to blow it.
void soundEnemyHorn(AudioIndex horn);

}  // namespace velmora
