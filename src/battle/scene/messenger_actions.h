#pragma once

#include "battle/scene/battle_duty.h"
#include "battle/units/orders.h"

namespace velmora {

/// A rider who carries one order from the general to a unit, and is free again only when he is back.
class MessengerActions : public BattleDuty {
public:
    MessengerActions(BattleAndDeploy& battle, UnitMovement& target, MessengerOrder order, Vec2 destination);

private:
    void onCreate() override;
    void onStart() override { startRoutine(GoingToUnit()); }
    Routine GoingToUnit();
    Routine GoingToHQ();
    /// Rides for one frame, and tells whether he is within earshot.
    bool rideTo(Vec2 targetPos);

    Ref<UnitMovement> targetScript;
    Ref<UnitMovement> HQscript;
    MessengerOrder messageToDeliver;
    Vec2 moveToOrderPos;
    float moveSpeed;
    bool returningToHQ = false;
};

/// Sets a messenger off from the general, who must be alive.
void messengerPref(BattleAndDeploy& battle, UnitMovement& target, MessengerOrder order, Vec2 destination);

}  // namespace velmora
