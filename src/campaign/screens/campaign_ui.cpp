#include "campaign/screens/campaign_ui.h"

#include "campaign/screens/army_screen.h"
#include "campaign/screens/battle_bridge.h"
#include "campaign/screens/campaign_save.h"
#include "campaign/screens/campaign_start.h"
#include "campaign/screens/convoy_message.h"
#include "campaign/screens/flanking_screen.h"
#include "campaign/screens/logistics_screen.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/map_view.h"
#include "campaign/screens/next_settlement_marker.h"
#include "campaign/screens/notifications.h"
#include "campaign/screens/options_menu.h"
#include "campaign/screens/random_events.h"
#include "campaign/screens/recruitment_screen.h"
#include "campaign/screens/regions_screen.h"
#include "campaign/screens/reinforcements.h"
#include "campaign/screens/roster.h"
#include "campaign/screens/senate_screen.h"
#include "campaign/screens/settlement_actions.h"
#include "campaign/screens/settlement_screen.h"
#include "campaign/screens/skills_screen.h"
#include "platform/input.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"
#include "shell/loader/adressables_loader.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

namespace {

/// While the tutorial speaks of recruitment, a unit's details stay open.
constexpr int kRecruitmentLesson = 32;

}  // namespace

CampaignUI::CampaignUI(AudioManager& audio, AdressablesLoader& loader)
    : audioManager(audio), adressablesLoader(loader) {}

template <class Part>
Part& CampaignUI::addPart() {
    return canvas->add<Part>(*this);
}

void CampaignUI::onCreate() {
    // The world comes first: the army's token must fill a save before CampaignSave adds to it.
    static_cast<CampaignWorld&>(*this) = buildCampaignWorld(*this);
    canvas = createCanvas("Canvas_CampaignUI");

    // The parts' panels lie on top of one another in this order.
    mapInterface = addPart<MapInterface>();
    roster = addPart<Roster>();
    notifications = addPart<Notifications>();
    convoyMessage = addPart<ConvoyMessage>();
    nextMarker = addPart<NextSettlementMarker>();
    settlementScreen = addPart<SettlementScreen>();
    flanking = addPart<FlankingScreen>();
    army = addPart<ArmyScreen>();
    recruitment = addPart<RecruitmentScreen>();
    skills = addPart<SkillsScreen>();
    senate = addPart<SenateScreen>();
    regions = addPart<RegionsScreen>();
    logistics = addPart<LogisticsScreen>();
    settlementActions = addPart<SettlementActions>();
    randomEvents = addPart<RandomEvents>();
    reinforcements = addPart<Reinforcements>();

    mapView = addPart<MapView>();
    options = addPart<OptionsMenu>();
    battleBridge = addPart<BattleBridge>();
    save = addPart<CampaignSave>();
    start = addPart<CampaignStart>();
}

void CampaignUI::onUpdate() {
    const bool mapTapped = input().pointerPressed && !input().controlSelected;
    if (!mapTapped) return;
    if (record<LocalCampaignSave>().tutorialStep != kRecruitmentLesson && army->leaveUnitDetails()) return;
    nextMarker->closeMenu();
}

void CampaignUI::HideUI() {
    mapInterface->UI_QuickMenu->setActive(false);
    notifications->UI_LeftScreen->setActive(false);
    mapInterface->UI_DownButtons->setActive(false);
    mapInterface->UI_Options->setActive(false);
    nextMarker->DissableSettlementIcon();
}

void CampaignUI::ShowUI() {
    mapInterface->UI_DownButtons->setActive(true);
    notifications->UI_LeftScreen->setActive(true);
    mapInterface->UI_Options->setActive(true);
    QuickMenuSetUp();
    nextMarker->CheckNextSettlementIcon();
}

void CampaignUI::QuickMenuSetUp() {
    settlementActions->QuickMenuSetUp();
}

void CampaignUI::showResources() {
    mapInterface->showResources();
}

void CampaignUI::showDate() {
    mapInterface->showDate();
}

void CampaignUI::ShowLogisticStats() {
    logistics->ShowLogisticStats();
}

void CampaignUI::announceConvoys(Resources tribute) {
    convoyMessage->announce(tribute);
}

void CampaignUI::PrepareDesertionWarning(int soldiers, int disbandedUnits) {
    notifications->PrepareDesertionWarning(soldiers, disbandedUnits);
}

void CampaignUI::CallRegionsWarningsCheck() {
    notifications->CallRegionsWarningsCheck();
}

void CampaignUI::EmptyLeftScreen() {
    notifications->EmptyLeftScreen();
}

void CampaignUI::AssignCurrentSettlement() {
    nextMarker->AssignCurrentSettlement();
}

void CampaignUI::CheckEnemyAttackInRegion() {
    settlementActions->CheckEnemyAttackInRegion();
}

void CampaignUI::LoadBattleScene() {
    battleBridge->LoadBattleScene();
}

}  // namespace velmora
