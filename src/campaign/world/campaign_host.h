#pragma once

#include "campaign/world/convoys.h"
#include "platform/behaviour.h"

namespace velmora {

/// What the campaign world asks of the screens that stand over it.
class CampaignHost : public Behaviour {
public:
    // From the treasury and its calendar.
    virtual void showResources() = 0;
    virtual void showDate() = 0;
    virtual void ShowLogisticStats() = 0;
    /// RegionsManager::convoysArrived have brought this much: add their notification and fill their message.
    virtual void announceConvoys(Resources tribute) = 0;
    virtual void PrepareDesertionWarning(int soldiers, int disbandedUnits) = 0;
    virtual void CallRegionsWarningsCheck() = 0;

    // From the army's token.
    virtual void EmptyLeftScreen() = 0;
    virtual void HideUI() = 0;
    virtual void QuickMenuSetUp() = 0;
    virtual void AssignCurrentSettlement() = 0;
    virtual void CheckEnemyAttackInRegion() = 0;

    // From the camera.
    virtual void LoadBattleScene() = 0;
};

}  // namespace velmora
