/*
 * Lays two cell grids under one parent object, and keeps the selection and its movement over them.
 * Selecting runs through select, which drops the former selection before it marks the new one and
 * opens its orders panel; moving runs through moveSelection, which works in whole cells and then
 * puts the units on the cells' centres. StartDeployment hangs DeployInput on the grids' parent, so
 * the gestures begin there and end with removeGrids. The flag isEnemyDeploy decides which grid,
 * bounds and team the shared operations answer for.
 */
#include "battle/scene/deploy_grid_manager.h"

#include "battle/maps/battle_layers.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/battle_set_up.h"
#include "battle/scene/deploy_input.h"
#include "battle/scene/deploy_screen.h"
#include "platform/camera.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

Object& addTiles(Object& parent, std::string name, const GridFrame& frame, const GridBounds& bounds) {
    Object& tiles = parent.createChild(std::move(name), frame.origin, frame.angle);
    auto& grid = tiles.add<CellGrid>(kGridCellSize, Cell{bounds.first.column, bounds.first.row},
                                     Cell{bounds.last.column, bounds.last.row}, Sprite("command/cell"));
    grid.sortingOrder = BattleOrder::DeployGrid;
    return tiles;
}

// The frame is read back from the tile object rather than stored beside it, so cell positions
// worked out after movePlayerGrid follow the grid to its new place and angle.
GridFrame frameOf(const Object& tiles) {
    return {tiles.position(), tiles.rotation()};
}

// Serves for comparing distances, so the root is left out: cells (0, 0) and (3, 4) give 9 + 16 =
// 25.
int squaredDistance(GridCell a, GridCell b) {
    return (a.column - b.column) * (a.column - b.column) + (a.row - b.row) * (a.row - b.row);
}

}  // namespace

// The grids exist from creation on, because StartDeployment and the cell position getters
// dereference these objects.
void DeployGridManager::onCreate() {
    deployGridsParent = createObject("deployGridsParent");
    tile_Player = addTiles(*deployGridsParent, "tile_Player", kPlayerGrid, kPlayerBounds);
    tile_Enemy = addTiles(*deployGridsParent, "tile_Enemy", kEnemyGrid, kEnemyBounds);
}

void DeployGridManager::onStart() {
    // In a marathon nothing starts here: StartDeployment has to be called from outside, and it
    // then runs the set-up's StartDeploy first.
    if (!record<LocalCampaignSave>().isMarathon) StartDeployment();
}

void DeployGridManager::StartDeployment() {
    if (record<LocalCampaignSave>().isMarathon) battleMainScript.setUp->StartDeploy();
    battleMainScript.deployScreen->AssignBannerForSwitchButton(isEnemyDeploy);
    deployGridsParent->add<DeployInput>(battleMainScript);
}

Vec2 DeployGridManager::GetPlayerCellWorldPosition(DeployCell cellIndex) const {
    return frameOf(*tile_Player).centreOf(playerDefaultCells[cellIndex]);
}

Vec2 DeployGridManager::GetEnemyCellWorldPosition(DeployCell cellIndex) const {
    return frameOf(*tile_Enemy).centreOf(enemyDefaultCells[cellIndex]);
}

// Records the cell as taken and returns a copy of it. Nothing here looks for duplicates, so
// calling twice with one index lists that cell twice.
GridCell DeployGridManager::AddPlayerCellByIndex(DeployCell index) {
    return list_playerOccupiedGrid.emplace_back(playerDefaultCells[index]);
}

GridCell DeployGridManager::AddEnemyCellByIndex(DeployCell index) {
    return list_enemyOccupiedGrid.emplace_back(enemyDefaultCells[index]);
}

void DeployGridManager::movePlayerGrid(const GridFrame& frame) {
    tile_Player->setLocalPosition(frame.origin);
    tile_Player->setLocalRotation(frame.angle);
}

void DeployGridManager::removeGrids() {
    if (!deployGridsParent) return;
    // UnselectUnits is not used here, since it would also close the orders screen, which can bring
    // up the start button.
    for (UnitMovement* unit : std::exchange(list_selectedUnit, {})) unit->selectionSprite->setActive(false);
    deployGridsParent->setActive(false);
    deployGridsParent->destroy();
}

GridFrame DeployGridManager::frame() const {
    return frameOf(isEnemyDeploy ? *tile_Enemy : *tile_Player);
}

GridCell DeployGridManager::cellAt(Vec2 worldPoint) const {
    return frame().cellAt(worldPoint);
}

// Takes the middle cell of the foremost row and averages its centre with that of the next cell
// ahead, which gives the edge between them. With 5 columns and 15 cells, for instance, the
// player's cell is index 2 and the enemy's 15 - 1 - 2 = 12, the middle of the last row.
Vec2 DeployGridManager::frontEdge() const {
    const GridCell front =
        isEnemyDeploy ? enemyDefaultCells[kGridCells - 1 - kGridColumns / 2] : playerDefaultCells[kGridColumns / 2];
    // The player's rows count up towards the enemy and the enemy's count down towards the player,
    // hence the opposite signs.
    const GridCell beyond{front.column, front.row + (isEnemyDeploy ? -1 : 1)};
    return (frame().centreOf(front) + frame().centreOf(beyond)) / 2.0f;
}

void DeployGridManager::MultipleSelectedPosition_Player(GridCell targetCell) {
    moveSelection(targetCell, *tile_Player, kPlayerBounds, list_playerOccupiedGrid);
}

void DeployGridManager::MultipleSelectedPosition_Enemy(GridCell targetCell) {
    moveSelection(targetCell, *tile_Enemy, kEnemyBounds, list_enemyOccupiedGrid);
}

// The tiles, bounds and occupied list must belong to the same side as the selection. The positions
// are written from the final cells even for a zero offset, so units that were dragged freely
// settle on cell centres again.
void DeployGridManager::moveSelection(GridCell targetCell, const Object& tiles, const GridBounds& bounds,
                                      std::vector<GridCell>& occupied) {
    battleMainScript.audioManager->PlayAudio("SelectUnit1");
    // The units nearest the target come first, and ties keep their order. The list itself is
    // sorted, before the cells are copied, so that both share one order.
    std::stable_sort(list_selectedUnit.begin(), list_selectedUnit.end(), [&](const auto& a, const auto& b) {
        return squaredDistance(a->unitCell, targetCell) < squaredDistance(b->unitCell, targetCell);
    });

    std::vector<GridCell> cells;
    for (const UnitMovement* unit : list_selectedUnit) cells.push_back(unit->unitCell);
    // From reference cell (4, 2) to target (6, 1) the offset is (2, -1), and the group is moved by
    // that one offset.
    const GridCell offset{targetCell.column - selectedUnitCellReference.column,
                          targetCell.row - selectedUnitCellReference.row};
    moveGroup(cells, offset, bounds, occupied);

    // Units and cells are paired by index, so neither list may be reordered between the copy above
    // and this loop.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        list_selectedUnit[i]->unitCell = cells[i];
        list_selectedUnit[i]->object().setPosition(frameOf(tiles).centreOf(cells[i]));
    }
    // A further move is measured from here until a press on a unit sets the reference anew.
    selectedUnitCellReference = targetCell;
}

// Units marked isSurround are passed over whatever the predicate says, so they can be neither
// picked nor dragged. If nobody qualifies, the old selection is still gone and its panel stays
// closed.
void DeployGridManager::select(int side, const std::function<bool(const UnitMovement&)>& wanted, bool isSameType) {
    // This must come first: the loop below appends to the list, and the old units' markers would
    // otherwise stay lit.
    UnselectUnits();
    for (UnitMovement* unit : record<UnitsListBattle>().unitsOf(side)) {
        if (unit->isSurround || !wanted(*unit)) continue;
        list_selectedUnit.push_back(unit);
        unit->selectionSprite->setActive(true);
    }
    if (!list_selectedUnit.empty())
        battleMainScript.deployScreen->OpenUnitsOrdersScreen(list_selectedUnit, isSameType, side == kPlayerTeam);
}

// With nothing selected this still closes the orders screen, and so may offer the start button.
void DeployGridManager::UnselectUnits() {
    for (UnitMovement* unit : std::exchange(list_selectedUnit, {})) unit->selectionSprite->setActive(false);
    battleMainScript.deployScreen->CloseUnitsOrdersScreen();
}

// Units are compared by address, so one unit at most is selected, and it counts as being of one
// type.
void DeployGridManager::SelectUnit(UnitMovement& unit) {
    select(
        team(), [&](const UnitMovement& other) { return &other == &unit; }, true);
}

void DeployGridManager::selectType(int side, UnitType type) {
    select(
        side, [&](const UnitMovement& unit) { return unit.unitType == type; }, true);
}

void DeployGridManager::selectBox(int side, Rect screenBox) {
    select(
        side, [&](const UnitMovement& unit) { return IsWithinSelectionBounds(unit, screenBox); }, false);
    // A box that caught nobody is answered too, so that the player sees that it was drawn.
    if (list_selectedUnit.empty()) battleMainScript.deployScreen->offerDeselect();
}

// Tests the unit's position as a single point in screen coordinates; a picture that merely
// overlaps the box is not caught.
bool DeployGridManager::IsWithinSelectionBounds(const UnitMovement& unit, Rect screenBox) const {
    return screenBox.contains(battleMainScript.view->camera().worldToScreen(unit.position()));
}

void DeployGridManager::ClickOn_SelectAll() {
    select(
        team(), [](const UnitMovement&) { return true; }, false);
}

void DeployGridManager::ClickOn_SelectAllInfantry() {
    select(
        team(), [](const UnitMovement& unit) { return isInfantry(unit.unitType); }, false);
}

void DeployGridManager::ClickOn_SelectAllCavalry() {
    // HQ is left out by name, even where isCavalry would accept it.
    select(
        team(), [](const UnitMovement& unit) { return isCavalry(unit.unitType) && unit.unitType != UnitType::HQ; },
        false);
}

void DeployGridManager::ClickOn_SelectAllSkirmishers() {
    select(
        team(), [](const UnitMovement& unit) { return unit.unitType == UnitType::S; }, false);
}

void DeployGridManager::ClickOn_SwitchPlayerEnemyDeploy() {
    battleMainScript.audioManager->PlayAudio("SelectSmallUI");
    // The selection has to go before the side changes, because afterwards the frame, bounds and
    // team belong to the other army, and a selection left over would be moved on the wrong grid.
    UnselectUnits();
    isEnemyDeploy = !isEnemyDeploy;
    battleMainScript.deployScreen->AssignBannerForSwitchButton(isEnemyDeploy);
}

}  // namespace velmora
