#pragma once

#include <array>
#include <string_view>

#include "shell/units/codes.h"

namespace velmora {

constexpr int kFullStrength = 1000;

/// The order in which an army is listed, saved and shown.
constexpr std::array<UnitType, 7> RosterOrder{UnitType::HQ, UnitType::LI, UnitType::HI, UnitType::LC,
                                              UnitType::HC, UnitType::EL, UnitType::S};

/// The order in which the unit types follow one another on the march.
using MarchOrder = std::array<UnitType, 7>;
constexpr MarchOrder kDefaultMarchOrder{UnitType::HQ, UnitType::LI, UnitType::HI, UnitType::LC,
                                        UnitType::HC, UnitType::S,  UnitType::EL};

/// The base values of one unit type, before level, equipment, officers and skills.
struct UnitTemplate {
    std::string_view name;
    UnitType unitType = UnitType::LI;
    float defaultDamage = 0;
    float defaultDefense = 0;
    float maxHealth = kFullStrength;
    float maxMorale = 0;
    float maxStamina = 100;
    float maxDefaultSpeed = 0;
    float acceleration = 0;
    float maxCombatDefaultSpeed = 0.06f;
    float combatDefaultAcceleration = 2.4f;
    float maxRunSpeed = 0;
    float gold_hireMerc = 0;
    float equipment_hireLocal = 0;
    float equipment_upgrade = 0;
    /// Monthly upkeep of one soldier.
    float gold_time = 0;
    float supplies_time = 0;
    float complianceWhenGarrison = 0;
};

const UnitTemplate& templateOf(UnitType type);

}  // namespace velmora
