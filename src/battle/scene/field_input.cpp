/*
 * Reads the pointer once a frame while the fight is on and turns it into camera moves or taps. Two
 * fingers zoom and end a pan; a fresh press goes to press(), which gives it to the first taker: a
 * waiting move order, a unit, an open panel, and last the pan. press() only arms isDrag, and
 * onUpdate does the panning from then on.
 */
#include "battle/scene/field_input.h"

#include "battle/scene/army_orders.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/unit_info_panel.h"
#include "platform/input.h"

namespace velmora {

void FieldInput::onUpdate() {
    if (!battle_.battleStarted) return;
    const Input& now = input();
    if (now.touchCount() >= 2) {
        battle_.view->pinch(now.pinch());
        // Whichever finger is lifted first, the other must not jerk the view.
        isDrag = false;
        return;
    }
    if (now.pointerPressed && !now.controlSelected) press();
    if (now.pointerReleased) isDrag = false;
    // The exchange stores the new position and yields the old one, so a pointer that went from x
    // 100 to 104 pans by 4, and by 0 in the frame of the press.
    if (isDrag)
        battle_.view->pan(now.pointerPosition - std::exchange(initialMousePos, now.pointerPosition),
                          unscaledDeltaTime());
}

void FieldInput::press() {
    const Vec2 point = battle_.view->pointerInWorld();
    UnitInfoPanel& unitInfo = *battle_.unitInfo;
    // While the general is steered or the battle is over no unit can be picked, so a tap on one
    // falls through to the branches below.
    UnitMovement* unit = battle_.isControlHQ || registry_.isBattleFinished ? nullptr : unitAt(point);
    battle_.view->stopLifting();

    if (unitInfo.orders->isMoveTo) {
        unitInfo.orders->ClickOn_UnitMoveTo(point);
    } else if (unit) {
        play("SelectUnit2");
        unitInfo.OpenUnitInfo(*unit);
    } else if (battle_.armyOrders->isOpen()) {
        battle_.armyOrders->ExitOrdersBUI();
    } else if (unitInfo.isOpen()) {
        unitInfo.CloseUnitInfo();
    } else {
        isDrag = true;
        initialMousePos = input().pointerPosition;
    }
}

}  // namespace velmora
