#pragma once

#include "campaign/screens/campaign_part.h"

namespace velmora {

class Box;

/// Carries the campaign into a battle, and back from it. Only a won battle leads back.
class BattleBridge : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// Set LocalCampaignSave::battleType first, and isEnemyAttacking where it applies.
    void StartBattleTransition();
    /// The camera's zoom has ended.
    void LoadBattleScene();

    void ReceiveCampaignLocalDataFromBattle();
    /// Grants the rewards of the victory. The battle itself was counted where it ended.
    void ComeBackFromBattle();

private:
    void onCreate() override;
    Routine FadeScreen();
    void SendCampaignLocalDataToBattle();
    void ComeBackFromBattleSecurity();

    Ref<Box> fadeScreen;
};

}  // namespace velmora
