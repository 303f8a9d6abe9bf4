#pragma once

#include "battle/scene/battle_duty.h"

namespace velmora {

/// The gestures of the fight: a tap chooses a unit or a place, or closes what is open; a drag pans and a pinch zooms.
class FieldInput : public BattleDuty {
public:
    explicit FieldInput(BattleAndDeploy& battle) : BattleDuty(battle) {}

private:
    void onUpdate() override;
    void press();

    bool isDrag = false;
    /// Where the pointer was at the last step of the pan.
    Vec2 initialMousePos;
};

}  // namespace velmora
