#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

enum class PrisonersFate { Execute, Sell, SendHome, Count };

/// The compliance, gold or senate support that so many prisoners bring.
int prisonersReward(PrisonersFate fate, int prisoners);

/// What happens at a settlement that is not yet the player's: its attack on the arriving army, its capture with the
/// fate of the prisoners, and the raid.
class SettlementActions : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// Shows the quick menu, with the orders that apply here.
    void QuickMenuSetUp();
    /// The army has arrived: starts a battle, or gives the map back to the player.
    void CheckEnemyAttackInRegion();

    /// Makes the settlement the player's and books its spoils.
    void takeSettlement(int senateSupport);
    void ShowCapturedSettlementScreen();

private:
    void onCreate() override;
    Box& buildPrisoners();
    void startBattle(BattleType type);

    void ClickOn_CaptureRegion_QM();
    void CaptureSettlementSound();
    void CaptureSettlement();
    void ClickOn_PrisonersDecision(PrisonersFate whatDec);
    void ClickOn_AcceptCapturedRegion();

    void ClickOn_RaidRegion();
    void RaidSound() { play("RaidSound"); }
    void RaidRegion();
    void ShowRaidInfo(Resources loot);
    void ClickOn_RaidResultsAccept();

    Ref<Button> Button_QM_CaptureRegion, Button_QM_RaidRegion;
    Ref<Box> UI_CaptureRegionInfo, UI_PrisonersParent, grid_risonersButtons;
    Ref<Label> text_PrisonersMsg;
    Ref<Button> button_AcceptCapturedSettScreen;
    ResourceLabels text_capturedResources;
    Ref<Box> UI_RaidResults;
    ResourceLabels raidLoot;
};

}  // namespace velmora
