#pragma once

#include "campaign/world/campaign_host.h"
#include "campaign/world/campaign_world.h"

namespace velmora {

class AdressablesLoader;
class ArmyScreen;
class AudioManager;
class BattleBridge;
class CampaignSave;
class CampaignStart;
class Canvas;
class ConvoyMessage;
class FlankingScreen;
class LogisticsScreen;
class MapInterface;
class MapView;
class NextSettlementMarker;
class Notifications;
class OptionsMenu;
class RandomEvents;
class RecruitmentScreen;
class RegionsScreen;
class Reinforcements;
class Roster;
class SenateScreen;
class SettlementActions;
class SettlementScreen;
class SkillsScreen;

/// The campaign scene's controller. It builds the world and one part for each screen or duty, lets the parts reach one
/// another, and passes the world's calls on to them.
class CampaignUI : public CampaignHost, public CampaignWorld {
public:
    CampaignUI(AudioManager& audio, AdressablesLoader& loader);

    Ref<AudioManager> audioManager;
    Ref<AdressablesLoader> adressablesLoader;
    Ref<Canvas> canvas;

    // The road.
    Ref<MapInterface> mapInterface;
    Ref<Roster> roster;
    Ref<Notifications> notifications;
    Ref<ConvoyMessage> convoyMessage;
    Ref<NextSettlementMarker> nextMarker;
    Ref<SettlementActions> settlementActions;
    Ref<SettlementScreen> settlementScreen;
    Ref<FlankingScreen> flanking;
    Ref<BattleBridge> battleBridge;
    Ref<MapView> mapView;
    Ref<OptionsMenu> options;
    Ref<CampaignSave> save;
    Ref<CampaignStart> start;

    // Running the army and its conquests.
    Ref<ArmyScreen> army;
    Ref<RecruitmentScreen> recruitment;
    Ref<SkillsScreen> skills;
    Ref<RegionsScreen> regions;
    Ref<LogisticsScreen> logistics;
    Ref<SenateScreen> senate;
    Ref<Reinforcements> reinforcements;
    Ref<RandomEvents> randomEvents;

    /// Clears the map of its controls while an action or a message takes over, and brings them back.
    void HideUI() override;
    void ShowUI();

    void QuickMenuSetUp() override;

private:
    void onCreate() override;
    void onUpdate() override;
    template <class Part>
    Part& addPart();

    void showResources() override;
    void showDate() override;
    void ShowLogisticStats() override;
    void announceConvoys(Resources tribute) override;
    void PrepareDesertionWarning(int soldiers, int disbandedUnits) override;
    void CallRegionsWarningsCheck() override;
    void EmptyLeftScreen() override;
    void AssignCurrentSettlement() override;
    void CheckEnemyAttackInRegion() override;
    void LoadBattleScene() override;
};

}  // namespace velmora
