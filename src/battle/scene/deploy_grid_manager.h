#pragma once

#include <functional>

#include "battle/scenarios/scenario_host.h"
#include "battle/scene/group_move.h"
#include "battle/units/units_list_battle.h"

namespace velmora {

class BattleAndDeploy;

/// The two deployment grids: which cells are taken, which units are selected, and how a selection is moved.
/// DeployInput turns the player's gestures into its operations.
class DeployGridManager : public DeployGrid {
public:
    explicit DeployGridManager(BattleAndDeploy& battle) : battleMainScript(battle) {}

    std::vector<GridCell> list_enemyOccupiedGrid;
    /// All of the side that is being deployed.
    UnitList list_selectedUnit;
    /// The cell from which the present drag is measured.
    GridCell selectedUnitCellReference;
    /// In a custom battle the player may draw up the enemy as well.
    bool isEnemyDeploy = false;
    /// Destroyed when deployment ends.
    Ref<Object> deployGridsParent;

    Vec2 GetPlayerCellWorldPosition(DeployCell cellIndex) const override;
    Vec2 GetEnemyCellWorldPosition(DeployCell cellIndex) const override;
    GridCell AddPlayerCellByIndex(DeployCell index) override;
    GridCell AddEnemyCellByIndex(DeployCell index) override;
    float playerGridRotation() const override { return tile_Player->rotation(); }
    void StartDeployment() override;

    void showEnemyGrid(bool shown) { tile_Enemy->setActive(shown); }
    void movePlayerGrid(const GridFrame& frame);
    void removeGrids();

    // These concern the side that is being deployed.
    int team() const { return isEnemyDeploy ? kEnemyTeam : kPlayerTeam; }
    GridCell cellAt(Vec2 worldPoint) const;
    bool hasTile(GridCell cell) const { return (isEnemyDeploy ? kEnemyBounds : kPlayerBounds).contains(cell); }
    /// The middle of the grid's edge that faces the other army.
    Vec2 frontEdge() const;
    /// These move the selection by the way from the reference cell to the target.
    void MultipleSelectedPosition_Player(GridCell targetCell);
    void MultipleSelectedPosition_Enemy(GridCell targetCell);

    void SelectUnit(UnitMovement& unit);
    void SelectSameTypeUnitsPlayer(UnitType type) { selectType(kPlayerTeam, type); }
    void SelectSameTypeUnitsEnemy(UnitType type) { selectType(kEnemyTeam, type); }
    void SelectObjectsInBox(Rect screenBox) { selectBox(kPlayerTeam, screenBox); }
    void SelectObjectsInBoxEnemy(Rect screenBox) { selectBox(kEnemyTeam, screenBox); }
    void UnselectUnits();

    void ClickOn_Deselect() { UnselectUnits(); }
    void ClickOn_SelectAll();
    void ClickOn_SelectAllInfantry();
    void ClickOn_SelectAllCavalry();
    void ClickOn_SelectAllSkirmishers();
    void ClickOn_SwitchPlayerEnemyDeploy();

private:
    void onCreate() override;
    void onStart() override;
    GridFrame frame() const;
    /// Replaces the selection, and opens its panel if it holds anyone.
    void select(int side, const std::function<bool(const UnitMovement&)>& wanted, bool isSameType);
    void selectType(int side, UnitType type);
    void selectBox(int side, Rect screenBox);
    bool IsWithinSelectionBounds(const UnitMovement& unit, Rect screenBox) const;
    void moveSelection(GridCell targetCell, const Object& tiles, const GridBounds& bounds,
                       std::vector<GridCell>& occupied);

    BattleAndDeploy& battleMainScript;
    Ref<Object> tile_Player;
    Ref<Object> tile_Enemy;
};

}  // namespace velmora
