/*
 * Works out what a unit costs to refill, upgrade and keep, and carries out the refill. Skills
 * reach the sums through loweredBy.
 */
#include "campaign/screens/army_prices.h"

#include "shell/state/skill_modifier.h"

namespace velmora {

namespace {

float loweredBy(ArmySkill skill, float amount) {
    // Equals amount * (2 - modifier): a modifier of 1 changes nothing, and 1.2 turns 100 into 80.
    return amount - (amount * modifierOf(skill) - amount);
}

float missingSoldiers(const UnitsReference& unit) {
    return unit.unitTemplate->maxHealth - unit.soldiers;
}

void refill(UnitsReference& unit, float experienceLost) {
    unit.exp -= roundHalfEven(experienceLost);
    // Follows the loss of experience at once, so that the level is checked against the new value.
    unit.CheckLVL();
    unit.soldiers = unit.unitTemplate->maxHealth;
}

}  // namespace

bool canRearm(const UnitsReference& unit) {
    return unit.unitType != UnitType::EL && missingSoldiers(unit) > 0;
}

float rearmPrice(const UnitsReference& unit) {
    if (!canRearm(unit)) return 0;
    const float perSoldier = unit.unitTemplate->equipment_hireLocal / unit.unitTemplate->maxHealth;
    // With 200 equipment for 100 soldiers, 30 missing and a modifier of 1.1, this is 2 * 0.9 * 30
    // = 54. Ask before refilling, as a full unit costs 0.
    return loweredBy(ArmySkill::EquipmentRepairs, perSoldier) * missingSoldiers(unit);
}

// Does not test canRearm itself.
void rearmAlone(UnitsReference& unit) {
    refill(unit, missingSoldiers(unit));
}

void rearmWithArmy(UnitsReference& unit) {
    if (canRearm(unit)) refill(unit, loweredBy(ArmySkill::WoundedRecovery, missingSoldiers(unit)));
}

std::optional<UnitType> upgradeOf(UnitType type) {
    switch (type) {
        case UnitType::S: return UnitType::LI;
        case UnitType::LI: return UnitType::HI;
        case UnitType::LC: return UnitType::HC;
        default: return std::nullopt;
    }
}

float upgradePrice(const UnitsReference& unit) {
    return loweredBy(ArmySkill::TroopsUpgrades, unit.unitTemplate->equipment_upgrade);
}

int monthlyGoldOf(const UnitsReference& unit) {
    return roundHalfEven(unit.unitTemplate->gold_time * unit.soldiers);
}

int monthlySuppliesOf(const UnitsReference& unit) {
    return roundHalfEven(loweredBy(ArmySkill::ArmyMaintenance, unit.unitTemplate->supplies_time * unit.soldiers));
}

}  // namespace velmora
