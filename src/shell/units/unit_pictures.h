#pragma once

#include "platform/sprite.h"
#include "shell/units/codes.h"

// Where the pictures of counters, equipment and banners are found.
//
// A counter is two square pictures of one size that face up (+y): the base, tinted with the side's colour, and
// the untinted soldiers over it. The base fills about 0.85 of the square's width.

namespace velmora {

/// A unit wears down through four stages, from 0 at full strength.
constexpr int kStrengthStages = 4;

Sprite soldiersPicture(UnitStyle style, UnitType type, int stage = 0);
/// The two layers of a pictogram.
Sprite frontPicture(UnitType type, int stage);
Sprite emblemPicture(UnitType type, int stage);

/// Skirmishers stand on a looser base than the other types.
Sprite basePicture(UnitType type, int stage = 0);

/// Item 0 of the shield, ranged and armour slots shows the empty slot.
Sprite equipmentPicture(EquipmentSlot slot, int item);

/// A hanging banner in full colour, 3 wide by 4 tall.
Sprite factionBanner(Faction faction);

/// The square insignia of a level from 1 to 8; none for level 0.
Sprite levelInsignia(int level);

}  // namespace velmora
