#pragma once

#include <optional>

#include "shell/state/units_reference.h"

// What it costs to keep, refill and improve a unit, with the army's skills taken into account. Prices are unrounded.

namespace velmora {

/// Elephants cannot be replaced on the road.
bool canRearm(const UnitsReference& unit);
/// In equipment; 0 for a unit that cannot be rearmed.
float rearmPrice(const UnitsReference& unit);
/// Fills the ranks with raw men, each of whom costs a point of experience.
void rearmAlone(UnitsReference& unit);
/// The same in a general refit, which gives wounded veterans the time to come back.
void rearmWithArmy(UnitsReference& unit);

std::optional<UnitType> upgradeOf(UnitType type);
/// In equipment.
float upgradePrice(const UnitsReference& unit);

int monthlyGoldOf(const UnitsReference& unit);
int monthlySuppliesOf(const UnitsReference& unit);

}  // namespace velmora
