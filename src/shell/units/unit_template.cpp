/*
 * Keeps the base values of the unit types in one constant table and lends out its rows by
 * reference. A row is found by its position alone, so the rows must follow the order of UnitType
 * (LI, HI, LC, HC, S, HQ, EL), which is neither RosterOrder nor the march order. The unitType
 * field inside a row repeats that position and must be kept in step by hand. A field that a row
 * leaves out takes the default from the struct: full strength of 1000, stamina of 100, the shared
 * combat pace, or a price of 0. Designated initializers must also follow the order in which
 * UnitTemplate declares its fields, so moving a field there means moving it in the rows that set
 * it.
 */
#include "shell/units/unit_template.h"

#include "platform/enum_array.h"

namespace velmora {
namespace {

// Mounted types accelerate harder, so their walking limit is lower: every type then keeps one pace.
constexpr EnumArray<UnitType, UnitTemplate> kTemplates{
    UnitTemplate{.name = "Light infantry",
                 .unitType = UnitType::LI,
                 .defaultDamage = 14,
                 .defaultDefense = 2.0f,
                 .maxMorale = 85,
                 .maxDefaultSpeed = 0.16f,
                 .acceleration = 4.5f,
                 .maxRunSpeed = 0.23f,
                 .gold_hireMerc = 170,
                 .equipment_hireLocal = 340,
                 .equipment_upgrade = 300,
                 .gold_time = 0.018f,
                 .supplies_time = 0.05f},
    UnitTemplate{.name = "Heavy infantry",
                 .unitType = UnitType::HI,
                 .defaultDamage = 18,
                 .defaultDefense = 2.4f,
                 .maxMorale = 100,
                 .maxDefaultSpeed = 0.16f,
                 .acceleration = 4.5f,
                 .maxRunSpeed = 0.225f,
                 .gold_hireMerc = 300,
                 .equipment_hireLocal = 620,
                 .gold_time = 0.03f,
                 .supplies_time = 0.06f},
    UnitTemplate{.name = "Light cavalry",
                 .unitType = UnitType::LC,
                 .defaultDamage = 13,
                 .defaultDefense = 1.8f,
                 .maxMorale = 80,
                 .maxDefaultSpeed = 0.138f,
                 .acceleration = 8.5f,
                 .maxRunSpeed = 0.38f,
                 .gold_hireMerc = 230,
                 .equipment_hireLocal = 440,
                 .equipment_upgrade = 380,
                 .gold_time = 0.024f,
                 .supplies_time = 0.075f},
    UnitTemplate{.name = "Heavy cavalry",
                 .unitType = UnitType::HC,
                 .defaultDamage = 18,
                 .defaultDefense = 2.3f,
                 .maxMorale = 100,
                 .maxDefaultSpeed = 0.138f,
                 .acceleration = 8.5f,
                 .maxRunSpeed = 0.35f,
                 .gold_hireMerc = 380,
                 .equipment_hireLocal = 780,
                 .gold_time = 0.038f,
                 .supplies_time = 0.095f},
    UnitTemplate{.name = "Skirmishers",
                 .unitType = UnitType::S,
                 .defaultDamage = 8,
                 .defaultDefense = 1.6f,
                 .maxMorale = 75,
                 .maxDefaultSpeed = 0.16f,
                 .acceleration = 4.5f,
                 .maxRunSpeed = 0.24f,
                 .gold_hireMerc = 120,
                 .equipment_hireLocal = 220,
                 .equipment_upgrade = 140,
                 .gold_time = 0.013f,
                 .supplies_time = 0.045f},
    // Steady, but not beyond breaking: a general caught in the flank can give way.
    UnitTemplate{.name = "Bodyguard",
                 .unitType = UnitType::HQ,
                 .defaultDamage = 22,
                 .defaultDefense = 2.8f,
                 .maxMorale = 115,
                 .maxDefaultSpeed = 0.138f,
                 .acceleration = 8.5f,
                 .maxRunSpeed = 0.335f,
                 .equipment_hireLocal = 650,
                 .gold_time = 0.025f,
                 .supplies_time = 0.065f},
    // Thick-skinned: the herd lives through the press it is sent into.
    UnitTemplate{.name = "War elephants",
                 .unitType = UnitType::EL,
                 .defaultDamage = 30,
                 .defaultDefense = 3.4f,
                 .maxMorale = 70,
                 .maxDefaultSpeed = 0.138f,
                 .acceleration = 8.5f,
                 .maxRunSpeed = 0.29f,
                 .gold_time = 0.035f,
                 .supplies_time = 0.13f},
};

}  // namespace

// The caller must pass a real type, since Count is only a bound and has no row. The row is
// constant, shared by all callers and lives as long as the program, so a reference to it may be
// kept; copy it to work out the values of a single unit.
const UnitTemplate& templateOf(UnitType type) {
    // The enum value is the index: LC is 2 and picks the third row, with damage 13 and an upgrade
    // price of 380.
    return kTemplates[type];
}

}  // namespace velmora
