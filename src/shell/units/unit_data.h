#pragma once

#include "shell/units/codes.h"

namespace velmora {

/// A marathon unit as it is kept between levels and in the settings file.
struct UnitData {
    UnitData() = default;
    constexpr UnitData(UnitType type, int unitHealth, int unitExp) : unitType(type), health(unitHealth), exp(unitExp) {}
    bool operator==(const UnitData&) const = default;

    UnitType unitType = UnitType::LI;
    int health = 0;
    int exp = 0;
};

}  // namespace velmora
