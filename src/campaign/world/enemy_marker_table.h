#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "shell/units/codes.h"

namespace velmora {

/// The units that an enemy army's token shows: its front rank of five, then its rear rank.
using EnemySlots = std::array<std::optional<UnitType>, 10>;

/// How one token of a settlement's army stands on the map.
struct EnemyMarkerRow {
    int settlement = 0;
    EnemySlots slots;
    Faction colour = Faction::Rome;
    Vec2 position;
    /// The token's lower side is its front.
    float rotation = 0;
    /// Closes in on the player when the battle begins.
    bool marches = false;
};

/// One row, two for an army drawn up in two bodies, or none where there is no army.
std::vector<EnemyMarkerRow> enemyMarkerRows(int settlement);

}  // namespace velmora
