#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "battle/scenarios/deploy_cell.h"
#include "battle/units/orders.h"
#include "platform/math.h"
#include "shell/units/codes.h"

namespace velmora {

/// One enemy unit of a campaign, historical or tutorial battle.
struct EnemyRow {
    UnitType unitType = UnitType::LI;
    /// A cell of the enemy's grid, or an index into the army's ambush points. Unused in a marching column.
    int place = 0;
    float rotation = kFacingPlayer;
    std::array<CombatMode, 3> combatModes{};
    std::array<MoveMode, 3> moveModes{};
    int exp = 0;
    bool isReserve = false;
    bool isSiegeDefender = false;
};

/// Whom the player meets in a battle, and how that enemy behaves.
struct EnemyArmy {
    Faction faction = Faction::Rome;
    int song = 0;
    float secondOrderTimer = 0;
    bool enemyPhaseIIcanFindTarget = false;
    bool canCheckXPositionTactic = false;
    bool eAI_isAdvancedHQ = false;
    bool canRepeatChargeTactic = false;
    std::vector<EnemyRow> rows;
    /// Empty unless the army lies in ambush.
    std::vector<Vec2> ambushPoints;
};

/// The numbers of all the battles in the table, the tutorial's included, in ascending order.
std::vector<int> battleNumbers();

/// The enemy of a battle, or nothing if the table has no such battle. A difficulty out of range gives no rows.
std::optional<EnemyArmy> enemyArmy(int battleNumber, BattleType battleType, Difficulty difficulty);

/// The road along which the ambushed side marches onto the field; empty if the battle has no ambush of that type.
std::span<const Vec2> columnPath(int battleNumber, BattleType battleType);

}  // namespace velmora
