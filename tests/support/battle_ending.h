#pragma once

#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "driver/driver.h"

namespace velmora {

/// Decides the running battle against one side, and waits for the result screen.
inline void destroyAll(Driver& game, const UnitList& side) {
    for (UnitMovement* unit : UnitList(side)) unit->ReceiveDamage(1e6f, false, false);
    game.until("UI_B_EndBattleScreen");
    game.wait(0.5f);
}

}  // namespace velmora
