#pragma once

#include <string>
#include <vector>

#include "shell/units/equipment.h"

// Which items a unit may take, and how their effects are told.

namespace velmora {

/// The items of a slot that the type can carry and the army has unlocked.
std::vector<int> availableItems(UnitType type, EquipmentSlot slot);

/// Puts an item into its slot. Nobody has hands for both the sarissa and javelins: the other one is given up.
void takeItem(Equipment& choice, EquipmentSlot slot, int item);

EquipmentModifiers totalModifiers(const Equipment& choice);

/// The modifiers that are not 0, as coloured text.
std::string GetEquipmentStringInfo(const EquipmentModifiers& equipMod);
/// An item's name, and then its modifiers.
std::string GetEquipmentStringInfo(EquipmentSlot equipType, int equipIndex);

}  // namespace velmora
