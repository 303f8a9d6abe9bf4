#pragma once

#include <array>

#include "campaign/world/enemy_marker_table.h"
#include "platform/behaviour.h"

namespace velmora {

/// An enemy army's token: up to ten unit symbols in two ranks.
class EnemyArmyCampaign : public Behaviour {
public:
    bool moveToPlayer = false;
    Color enemyArmyColor;

    /// Draws the units in enemyArmyColor.
    void AssignEnemyArmy(const EnemySlots& slots);
    /// Creeps towards the player and turns to face him, for as long as moveToPlayer is set.
    Routine MoveToPlayer(Vec2 playerPos);
};

/// The enemy armies' tokens at the army's settlement and at the next.
class EnemyArmyMarkers : public Behaviour {
public:
    using Tokens = std::array<Ref<EnemyArmyCampaign>, 2>;
    Tokens enemyArmyRefCurrent;
    Tokens enemyArmyRefNext;

    /// Puts a settlement's one or two tokens on the map, as those of ScoutManager::kCurrent or kNext.
    void CampaignEnemyArmyAppear(int settIndex, int index);
    /// Puts back the tokens of the armies that scouts have found.
    void LoadEnemyArmy();
    /// The next settlement's tokens become the current ones.
    void SetEnemyArmyWhenMove();
    /// As a battle begins: reveals the current settlement's army unless scouts have, and lets it close in.
    void advanceOn(Vec2 playerPos);
};

}  // namespace velmora
