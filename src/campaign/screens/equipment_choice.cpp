#include "campaign/screens/equipment_choice.h"

#include <fmt/format.h>
#include "platform/math.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

bool canCarry(UnitType type, WeaponItem weapon) {
    if (type == UnitType::S) return weapon == WeaponItem::Dagger;
    if (type == UnitType::EL) return weapon == WeaponItem::Spear;
    return weapon == WeaponItem::Sarissa ? type == UnitType::HI : weapon != WeaponItem::Dagger;
}

bool canCarry(UnitType type, ShieldItem shield) {
    if (type == UnitType::EL) return false;
    return isInfantry(type) || shield == ShieldItem::None || shield == ShieldItem::Buckler;
}

bool canCarry(UnitType type, RangedItem missiles) {
    if (missiles == RangedItem::Javelins) return true;
    return (type == UnitType::S) != (missiles == RangedItem::None);
}

bool canCarry(UnitType type, ArmourItem armour) {
    const bool isHeavy = type == UnitType::HI || type == UnitType::HC || type == UnitType::HQ;
    return isHeavy == (armour >= ArmourItem::GaulishMail);
}

bool canCarry(UnitType type, EquipmentSlot slot, int item) {
    switch (slot) {
        case EquipmentSlot::Weapon: return canCarry(type, WeaponItem(item));
        case EquipmentSlot::Shield: return canCarry(type, ShieldItem(item));
        case EquipmentSlot::Ranged: return canCarry(type, RangedItem(item));
        default: return canCarry(type, ArmourItem(item));
    }
}

bool isPercentage(EquipmentModifier column) {
    using enum EquipmentModifier;
    return column == Defence || column == Speed || column == HardTerrain || column == ChargeDamage;
}

}  // namespace

std::vector<int> availableItems(UnitType type, EquipmentSlot slot) {
    const std::vector<bool>& unlocked = record<ArmySkills>().unlockedEquipment[slot];
    std::vector<int> items;
    for (int item = 0; item < itemCount(slot); ++item)
        if (canCarry(type, slot, item) && unlocked[item]) items.push_back(item);
    return items;
}

void takeItem(Equipment& choice, EquipmentSlot slot, int item) {
    choice[slot] = item;
    int& weapon = choice[EquipmentSlot::Weapon];
    int& missiles = choice[EquipmentSlot::Ranged];
    if (weapon != toInt(WeaponItem::Sarissa) || missiles != toInt(RangedItem::Javelins)) return;
    if (slot == EquipmentSlot::Ranged) weapon = toInt(WeaponItem::Falcata);
    if (slot == EquipmentSlot::Weapon) missiles = toInt(RangedItem::None);
}

EquipmentModifiers totalModifiers(const Equipment& choice) {
    EquipmentModifiers total{};
    for (EquipmentSlot slot : choice.codes()) {
        const EquipmentModifiers item = GetEquipmentModifiers(slot, choice[slot]);
        for (EquipmentModifier column : item.codes()) total[column] += item[column];
    }
    return total;
}

std::string GetEquipmentStringInfo(const EquipmentModifiers& equipMod) {
    // Modifiers that cancel out leave a trace in single precision, which must not be printed.
    constexpr float kPrecision = 1000;
    std::string text;
    for (EquipmentModifier column : equipMod.codes()) {
        const float scaled = equipMod[column] * (isPercentage(column) ? 100.0f : 1.0f);
        const float value = float(roundHalfEven(scaled * kPrecision)) / kPrecision;
        if (value == 0) continue;
        text += fmt::format("{}{} <color={}>{:+g}{}</color>", text.empty() ? "" : ", ",
                            TextManager::string_equipment[column].str(), value > 0 ? "green" : "red", value,
                            isPercentage(column) ? "%" : "");
    }
    return text;
}

std::string GetEquipmentStringInfo(EquipmentSlot equipType, int equipIndex) {
    return TextManager::string_EquipmentNames[equipType][equipIndex].str() + ": " +
           GetEquipmentStringInfo(GetEquipmentModifiers(equipType, equipIndex));
}

}  // namespace velmora
