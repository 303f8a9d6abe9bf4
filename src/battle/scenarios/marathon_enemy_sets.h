#pragma once

#include <array>

#include "battle/scenarios/formations.h"
#include "battle/scenarios/marathon_levels.h"
#include "battle/units/orders.h"

namespace velmora {

constexpr int kEnemySetCount = 7;

/// One of the layouts among which an ordinary level chooses.
const CellLayout& GetEnemySet(int randomValue);

/// The layout that a boss's script expects.
const CellLayout& GetEnemySet_MarathonBoss(BossEvent boss);

/// What every enemy unit of a level is told before the fight.
struct MarathonOrders {
    std::array<MoveMode, 3> moveModes;
    SpecialMovement MMMI = SpecialMovement::None;
    bool isSiegeDefender = false;
};

MarathonOrders marathonOrders(BossEvent boss);

}  // namespace velmora
