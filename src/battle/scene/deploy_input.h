#pragma once

#include <vector>

#include "battle/scene/battle_duty.h"

namespace velmora {

class DeployGridManager;

/// The gestures of deployment: tap, double tap and box to select, drag to move the selection or the view, and pinch.
/// It sits on the grids' object, and ends with it.
class DeployInput : public BattleDuty {
public:
    explicit DeployInput(BattleAndDeploy& battle);

private:
    void onUpdate() override;
    void press();
    void pressUnit(UnitMovement& unit, Vec2 point);
    void pressGround(Vec2 point);
    void release();
    void followPointer();

    void StartDragMultiple();
    void StartDragSelection();
    void EndDoubleClick() { doubleClickCheck = false; }

    DeployGridManager& grids_;
    bool doubleClickCheck = false;
    bool isDragMultiple = false;
    bool isDragSelection = false;
    bool isDragScreen = false;
    /// Where the drag or the box began; while panning, where the pointer was a frame ago.
    Vec2 initialMousePosition;
    std::vector<Vec2> initialObjectPositions;
    /// From the finger to the unit, when a fingertip has caught one from beside its cell.
    Vec2 grip_;
};

}  // namespace velmora
