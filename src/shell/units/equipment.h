#pragma once

#include <optional>

#include "platform/enum_array.h"
#include "shell/units/codes.h"

namespace velmora {

/// The item that a unit carries in each slot: a WeaponItem, ShieldItem, RangedItem and ArmourItem by number.
using Equipment = EnumArray<EquipmentSlot, int>;
using EquipmentModifiers = EnumArray<EquipmentModifier, float>;

int itemCount(EquipmentSlot slot);

/// What one item adds to a unit's values; all zero for an item that does not exist.
EquipmentModifiers GetEquipmentModifiers(EquipmentSlot slot, int item);

enum class EquipmentIssue { Standard, Marathon, MarathonBoss };

/// What a faction hands to a unit of this type; nothing for a code out of range.
std::optional<Equipment> defaultEquipment(EquipmentIssue issue, UnitType type, Faction faction);

}  // namespace velmora
