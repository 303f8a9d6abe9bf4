#include "campaign/screens/campaign_start.h"

#include "campaign/screens/battle_bridge.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/map_view.h"
#include "campaign/screens/next_settlement_marker.h"
#include "campaign/screens/notifications.h"
#include "campaign/screens/officer_traits.h"
#include "campaign/screens/random_events.h"
#include "campaign/screens/reinforcements.h"
#include "campaign/screens/settlement_actions.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/camera_script.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/campaign_map.h"
#include "campaign/world/convoys_ambience.h"
#include "campaign/world/enemy_army_markers.h"
#include "campaign/world/regions_manager.h"
#include "campaign/world/unit_campaign.h"
#include "platform/record.h"
#include "shell/loader/adressables_loader.h"
#include "shell/saves/persistence_managers.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/scout_manager.h"

namespace velmora {

namespace {

constexpr float kStageDelay = 3;
constexpr float kMusicDelay = 1;
/// How many of the settlements behind the army get their flags back.
constexpr int kFlagsRestored = 10;

/// Equipment that the army learns to make from the enemy beaten at a settlement.
struct Trophy {
    int settlement;
    EquipmentSlot slot;
    int item;
};

constexpr Trophy kTrophies[] = {
    {2, EquipmentSlot::Ranged, toInt(RangedItem::Sling)},
    {10, EquipmentSlot::Weapon, toInt(WeaponItem::GaulishAxe)},
    {14, EquipmentSlot::Shield, toInt(ShieldItem::GaulishShield)},
    {16, EquipmentSlot::Armour, toInt(ArmourItem::GaulishMail)},
    {22, EquipmentSlot::Weapon, toInt(WeaponItem::GaulishSword)},
    {31, EquipmentSlot::Weapon, toInt(WeaponItem::Gladius)},
    {37, EquipmentSlot::Shield, toInt(ShieldItem::Scutum)},
    {44, EquipmentSlot::Armour, toInt(ArmourItem::LoricaHamata)},
};

bool isWindswept(int settlement) {
    return settlement == 3 || settlement == 12 || (settlement >= 21 && settlement <= 26);
}

bool isTutorial() {
    return record<LocalCampaignSave>().isTutorial;
}

}  // namespace

void CampaignStart::onStart() {
    record<LocalCampaignSave>().isArmyElated = false;
    const auto& request = record<AssignSceneToLoad>();
    if (request.isReturnFromBattle)
        startAfterBattle();
    else if (request.isNewGame)
        StartNewCampaign();
    else
        startLoadedCampaign();
    ui.nextMarker->AssignNextIconPosition();
}

void CampaignStart::startAfterBattle() {
    DataPersistenceManager::instance()->LoadGameAfterBattle();
    ui.playerScript->ReceiveLocalCampaignData();
    ui.battleBridge->ReceiveCampaignLocalDataFromBattle();
    ui.battleBridge->ComeBackFromBattle();
    treasury().LoadCampaignInfo();
    ui.enemyMarkers->LoadEnemyArmy();
    AssignFlags();
    showCountry();
    ui.playerScript->AssignStepsAfterLoad();
    callAfter(kStageDelay, &CampaignStart::LateStartAfterBattle);
}

void CampaignStart::StartNewCampaign() {
    DataPersistenceManager::instance()->NewGame();
    record<LocalCampaignSave>().NewCampaignReset();

    CampaignIconsInteractions& home = currentSettlement();
    auto& regions = record<RegionsManager>();
    regions.AssignResources(Region::Iberia, home.defaultLocalGold, home.defaultLocalSupplies,
                            home.defaultLocalEquipment);
    regions.CalculateCaptured(Region::Iberia);
    regions.NewCampaignStats();
    treasury().StartCampaignInfo();
    if (!isTutorial()) {
        home.AssignSettlementFlags();
        AssignFlags();
    }
    record<ScoutManager>().NewCampaignStats();

    showCountry();
    record<LocalCampaignSave>().AssignDifficultyMod();
    callAfter(kStageDelay, &CampaignStart::LateStartNewCampaign);
}

void CampaignStart::startLoadedCampaign() {
    DataPersistenceManager& saves = *DataPersistenceManager::instance();
    saves.selectedProfileId = record<AssignSceneToLoad>().loaderId;
    saves.LoadGame();
    record<RegionsManager>().LoadCampaignStats();
    treasury().LoadCampaignInfo();
    AssignFlags();
    ui.enemyMarkers->LoadEnemyArmy();
    showCountry();
    ui.playerScript->AssignStepsAfterLoad();
    callAfter(kStageDelay, &CampaignStart::LateStartLoadCampaign);
}

void CampaignStart::AssignFlags() {
    const auto& regions = record<RegionsManager>();
    const int here = regions.currentSettlement;
    for (int number = here - kFlagsRestored; number < here; ++number)
        if (CampaignIconsInteractions* passed = ui.map->settlement(number)) passed->AssignSettlementFlags();
    if (regions.currentSettlementCaptured) currentSettlement().AssignSettlementFlags();
}

void CampaignStart::showCountry() {
    ui.mainCamera->CampaignCamera();
    ui.mapInterface->showSettlementName();
    ui.mapView->SetWarFogMaskPosition();
    if (!isTutorial()) ui.adressablesLoader->InstantiateCampaignMaps();
    ui.HideUI();
}

void CampaignStart::LateStartAfterBattle() {
    beginSounds();
    callAfter(kStageDelay, &CampaignStart::LateStartAfterBattle2);
}

void CampaignStart::LateStartNewCampaign() {
    beginSounds();
    callAfter(kStageDelay, &CampaignStart::LateStartNewCampaign2);
    ApplyOfficerMods();
}

void CampaignStart::LateStartLoadCampaign() {
    beginSounds();
    callAfter(kStageDelay, &CampaignStart::LateStartLoadCampaign2);
    ApplyOfficerMods();
}

void CampaignStart::beginSounds() {
    AmbienceSoundsSetUp();
    callAfter(kMusicDelay, &CampaignStart::CallCampaignAudioAndAmbience);
}

void CampaignStart::AmbienceSoundsSetUp() {
    ui.audioManager->PlayAmbienceSounds(isWindswept(ui.playerScript->playerIconPosition) ? 1 : 0);
}

void CampaignStart::CallCampaignAudioAndAmbience() {
    ui.convoysAmbienceScript->CallConvoyAmbience();
    ui.audioManager->MusicController(MusicType::Campaign);
}

void CampaignStart::LateStartAfterBattle2() {
    ui.nextMarker->CheckNextSettlementIcon();
    ui.QuickMenuSetUp();
    ui.notifications->CreateLeftScreenButtons(NotificationKind::SkillPoints);
    ui.reinforcements->CheckIfRFT();
    treasury().CheckIfEndMonthPending();
    ui.randomEvents->CheckIfRandomEvent(EventSituation::AfterBattle);
    for (const Trophy& trophy : kTrophies)
        if (trophy.settlement == currentSettlement().iconNumber)
            ui.notifications->UnlockNewEquipment(trophy.slot, trophy.item);
    ui.settlementActions->ShowCapturedSettlementScreen();
}

void CampaignStart::LateStartNewCampaign2() {
    ui.ShowUI();
    ui.notifications->Event_Message(StoryMoment::Capture);
    // The tutorial's messages lead straight into its first battle.
    if (isTutorial()) ui.HideUI();
}

void CampaignStart::LateStartLoadCampaign2() {
    ui.ShowUI();
}

}  // namespace velmora
