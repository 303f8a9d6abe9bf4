/*
 * Reads the pointer and the touches once a frame and turns them into selections, group drags,
 * boxes, pans and pinches. A press decides what may begin, a delayed call or a flag begins it,
 * followPointer shows it while it lasts, and release hands the result to the grid manager. The
 * three drag flags and the starting positions carry a gesture from frame to frame.
 */
#include "battle/scene/deploy_input.h"

#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/deploy_grid_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

constexpr Color boxColor{0.8f, 0.8f, 0.95f, 0.25f};
constexpr float kDoubleTapSeconds = 1;
// A tap shorter than this ends before the box begins, because release cancels the waiting call.
constexpr float kHoldForBoxSeconds = 0.1f;

}  // namespace

// The grid manager must exist by now, since it is dereferenced here and kept as a reference.
DeployInput::DeployInput(BattleAndDeploy& battle) : BattleDuty(battle), grids_(*battle.deployGridManager) {}

void DeployInput::onUpdate() {
    const Input& now = input();
    if (now.touchCount() == 2) {
        battle_.view->pinch(now.pinch());
        // What the first finger began was the start of the pinch, and neither a pan nor a box.
        isDragScreen = isDragSelection = false;
        cancelCall(&DeployInput::StartDragSelection);
    } else if (now.pointerPressed && !now.controlSelected) {
        press();
    } else if (now.pointerReleased || now.touches.empty()) {
        // This also runs on frames without any touch, so a drag ends even if no release was
        // reported. With no flag set it has nothing to hand over.
        release();
    }
    followPointer();
}

// A unit of the side that is not being deployed counts as bare ground.
void DeployInput::press() {
    const Vec2 point = battle_.view->pointerInWorld();
    UnitMovement* unit = unitUnder(point);
    if (unit && unit->myTeam == grids_.team())
        pressUnit(*unit, point);
    else
        pressGround(point);
}

void DeployInput::pressUnit(UnitMovement& unit, Vec2 point) {
    const UnitList& selection = grids_.list_selectedUnit;
    const bool isTheSelection = selection.size() == 1 && selection.front() == &unit;
    // A second tap counts within a second of the tap that selected the unit, and it returns before
    // a drag can be prepared.
    if (isTheSelection && doubleClickCheck) {
        play("SelectUnit2");
        grids_.isEnemyDeploy ? grids_.SelectSameTypeUnitsEnemy(unit.unitType)
                             : grids_.SelectSameTypeUnitsPlayer(unit.unitType);
        return;
    }
    // A group of two or more is kept, so that pressing a unit can drag the whole group instead of
    // replacing it.
    if (selection.size() < 2 && !isTheSelection) {
        play("SelectUnit2");
        grids_.SelectUnit(unit);
        doubleClickCheck = true;
        callAfter(kDoubleTapSeconds, &DeployInput::EndDoubleClick);
    }
    grids_.selectedUnitCellReference = grids_.cellAt(unit.position());
    // With the unit at (10, 4) and the finger at (10.75, 4) in the next cell, the grip is (-0.75,
    // 0). Release adds it to the pointer, so letting go without moving finds the unit's own cell
    // and an offset of zero.
    grip_ = grids_.cellAt(point) == grids_.selectedUnitCellReference ? Vec2{} : unit.position() - point;
    callAfter(0, &DeployInput::StartDragMultiple);
}

// With a selection, the press merely drops it and starts neither box nor pan. Otherwise a press on
// a tile waits for a box, and one outside the grid pans at once.
void DeployInput::pressGround(Vec2 point) {
    if (!grids_.list_selectedUnit.empty()) {
        play("SelectUnit2");
        grids_.UnselectUnits();
    } else if (grids_.hasTile(grids_.cellAt(point))) {
        callAfter(kHoldForBoxSeconds, &DeployInput::StartDragSelection);
    } else {
        isDragScreen = true;
        initialMousePosition = input().pointerPosition;
    }
}

void DeployInput::release() {
    if (isDragSelection) {
        const Rect box = Utils::GetScreenRect(initialMousePosition, input().pointerPosition);
        grids_.isEnemyDeploy ? grids_.SelectObjectsInBoxEnemy(box) : grids_.SelectObjectsInBox(box);
    }
    if (isDragMultiple) {
        const GridCell cell = grids_.cellAt(battle_.view->pointerInWorld() + grip_);
        grids_.isEnemyDeploy ? grids_.MultipleSelectedPosition_Enemy(cell)
                             : grids_.MultipleSelectedPosition_Player(cell);
    }
    isDragSelection = isDragMultiple = isDragScreen = false;
    cancelCall(&DeployInput::StartDragSelection);
    cancelCall(&DeployInput::StartDragMultiple);
}

// The positions are stored in the order of the selection, because followPointer pairs the two by
// index.
void DeployInput::StartDragMultiple() {
    isDragMultiple = true;
    initialMousePosition = input().pointerPosition;
    initialObjectPositions.clear();
    for (const UnitMovement* unit : grids_.list_selectedUnit) initialObjectPositions.push_back(unit->position());
}

void DeployInput::StartDragSelection() {
    isDragSelection = true;
    initialMousePosition = input().pointerPosition;
}

void DeployInput::followPointer() {
    const Vec2 pointer = input().pointerPosition;
    BattleCamera& view = *battle_.view;
    const UnitList& selection = grids_.list_selectedUnit;

    // If the selection has changed size since the drag began, the stored positions no longer match
    // it and could be read past their end.
    if (selection.size() != initialObjectPositions.size()) isDragMultiple = false;
    if (isDragMultiple) {
        // The shift is taken from the start of the drag and added to the stored positions, so no
        // error builds up from frame to frame.
        const Vec2 shift = view.pointerInWorld() - view.camera().screenToWorld(initialMousePosition);
        for (std::size_t i = 0; i < selection.size(); ++i)
            selection[i]->object().setPosition(initialObjectPositions[i] + shift);
    }
    if (isDragScreen && !view.isCamRotating)
        view.pan(pointer - std::exchange(initialMousePosition, pointer), deltaTime());
    if (isDragSelection) Utils::DrawScreenRect(Utils::GetScreenRect(initialMousePosition, pointer), boxColor);
}

}  // namespace velmora
