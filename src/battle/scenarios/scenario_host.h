#pragma once

#include <vector>

#include "battle/maps/battlefield.h"
#include "battle/scenarios/deploy_cell.h"
#include "battle/units/battle_host.h"
#include "platform/sprite.h"

// What the set-up of a battle needs of the battle scene, which implements both classes.

namespace velmora {

/// The two deployment grids.
class DeployGrid : public Behaviour {
public:
    std::vector<GridCell> list_playerOccupiedGrid;

    virtual Vec2 GetPlayerCellWorldPosition(DeployCell cellIndex) const = 0;
    virtual Vec2 GetEnemyCellWorldPosition(DeployCell cellIndex) const = 0;
    /// Both mark the cell as occupied.
    virtual GridCell AddPlayerCellByIndex(DeployCell index) = 0;
    virtual GridCell AddEnemyCellByIndex(DeployCell index) = 0;
    /// The player's grid is turned when he lies in ambush.
    virtual float playerGridRotation() const = 0;

    virtual void StartDeployment() = 0;
};

/// The battle's controller.
class ScenarioHost : public BattleHost {
public:
    virtual void ShowCurrentSoldiers() = 0;
    /// The last unit of the player's column, or of the enemy's, has set out.
    virtual void StartCheckingMiddlePoint() = 0;
    virtual void StartCheckingEnemyArmyPosWhenAmbush() = 0;

    // The rest is only called in the marathon.

    /// Has MarathonManager raise the level's enemy, and shows that enemy's banner.
    virtual void InstantiateMarathonEnemyReferences(int level) = 0;
    virtual void showDeployScreens(bool shown) = 0;
    /// Turns the trees and the terrain areas about the centre of the field.
    virtual void turnMap(float degrees) = 0;
    /// Draws the trees under the units, or over them again.
    virtual void showUnitsAboveTrees(bool above) = 0;
    virtual void GameSpeed(float speed) = 0;
    /// Hides the result, to make room for the statistics.
    virtual void ShowMarathonStatsScreen() = 0;
    virtual void Mar_RestartScene() = 0;
    virtual void ClickOn_Options() = 0;
    virtual void ClickOn_O_MainMenu() = 0;
};

}  // namespace velmora
