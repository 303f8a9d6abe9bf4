/*
 * Hands the campaign over to a battle and takes it back, with LocalCampaignSave as the carrier
 * between the scenes. On the way out, StartBattleTransition fills that record and starts the fade
 * and the camera's zoom, and LoadBattleScene changes the scene when the zoom is over. On the way
 * back, ReceiveCampaignLocalDataFromBattle restores the roster, the settlement and the treasury,
 * and ComeBackFromBattle grants the rewards and takes the settlement.
 */
#include "campaign/screens/battle_bridge.h"

#include "battle/units/units_list_battle.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/recruitment_screen.h"
#include "campaign/screens/roster.h"
#include "campaign/screens/settlement_actions.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/camera_script.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/enemy_army_markers.h"
#include "campaign/world/unit_campaign.h"
#include "platform/log.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/loader/scene_services.h"
#include "shell/state/army_skills.h"
#include "shell/state/campaign_statistics.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

namespace {

constexpr float kFadeDuration = 3;
constexpr float kRetryDelay = 2;
constexpr int kSkillPointsForVictory = 2;
constexpr float kSupportForVictory = 6;
constexpr int kSupportForStorming = 6;
/// The step at which the tutorial has nothing more to say.
constexpr int kTutorialFinished = 101;

/// The resources and the date go by the same names in the treasury and in the hand-over.
template <class From, class To>
void copyTreasury(const From& from, To& to) {
    to.gold = from.gold;
    to.supplies = from.supplies;
    to.equipment = from.equipment;
    to.dayFloat = from.dayFloat;
    to.day = from.day;
    to.month = from.month;
    to.year = from.year;
}

// Works in both directions. It overwrites the counts in `to`, so whatever is to be added to them
// has to follow the call.
template <class From, class To>
void copySettlement(const From& from, To& to) {
    to.alreadyRaided = from.alreadyRaided;
    to.availableMerc_LI = from.availableMerc_LI;
    to.availableMerc_LC = from.availableMerc_LC;
    to.availableMerc_S = from.availableMerc_S;
}

}  // namespace

void BattleBridge::onCreate() {
    ui.canvas->append(BIND(fadeScreen, stack()).blocking().hidden());
}

void BattleBridge::StartBattleTransition() {
    auto& campaign = record<LocalCampaignSave>();
    startRoutine(FadeScreen());
    record<AssignSceneToLoad>().isReturnFromBattle = false;
    if (ui.playerScript->playerIconPosition == kLastTutorialSettlement) campaign.tutorialStep = kTutorialFinished;
    ui.enemyMarkers->advanceOn(ui.playerScript->object().position());
    play("battleZoom");
    // Comes before SendCampaignLocalDataToBattle, so that the reset cannot undo the hand-over.
    campaign.ResetLocalCampaignData();
    ui.mapInterface->UI_DownScreen->setActive(false);
    ui.mapInterface->UI_Options->setActive(false);
    ui.mapInterface->UI_QuickMenu->setActive(false);
    SendCampaignLocalDataToBattle();
    ui.audioManager->WhenBattleZoom();
    ui.mainCamera->StartZoomingToBattle();
}

// Not a coroutine itself: the screen is switched on at the call, and the animation it returns then
// darkens it from frame to frame.
Routine BattleBridge::FadeScreen() {
    fadeScreen->setActive(true);
    return animate(kFadeDuration, [this](float t) { fadeScreen->backgroundColor = kBlack.withAlpha(CustomEaseIn(t)); });
}

// Needs a current settlement, which is dereferenced for its terrain, its mercenaries and its
// banner.
void BattleBridge::SendCampaignLocalDataToBattle() {
    auto& campaign = record<LocalCampaignSave>();
    const CampaignIconsInteractions& here = currentSettlement();
    campaign.inBattle = true;
    campaign.LCS_list_PlayerArmy = ui.roster->units();
    campaign.spriteBattleMapNumber = here.terrainTriggerNumber;
    campaign.terrainTriggerNumber = here.terrainTriggerNumber;
    campaign.playerPosition = ui.playerScript->object().position();
    campaign.playerIconPosition = ui.playerScript->playerIconPosition;
    copyTreasury(treasury(), campaign);
    copySettlement(here, campaign);
    // Offers not yet hired go back into the settlement's counts: 2 left there and 1 on offer are
    // handed over as 3.
    campaign.availableMerc_LI += ui.recruitment->unhiredOffers(UnitType::LI);
    campaign.availableMerc_LC += ui.recruitment->unhiredOffers(UnitType::LC);
    campaign.availableMerc_S += ui.recruitment->unhiredOffers(UnitType::S);
    record<UnitsListBattle>().enemyBanner = here.iconFlag->sprite;
}

void BattleBridge::LoadBattleScene() {
    ui.adressablesLoader->UnloadEverythingCampaign();
    requestScene(record<LocalCampaignSave>().isTutorial ? SceneIndex::TutorialBattle : SceneIndex::Battle);
}

void BattleBridge::ReceiveCampaignLocalDataFromBattle() {
    auto& campaign = record<LocalCampaignSave>();
    // The exchange empties the record's list while its units are walked, so a second call would
    // add nobody twice. Units are appended, so whatever the roster already holds stays in it.
    for (const UnitPtr& survivor : std::exchange(campaign.LCS_list_PlayerArmy, {})) {
        UnitPtr unit = survivor->handedOver();
        unit->isFlanking = false;
        ui.roster->units().push_back(unit);
    }

    CampaignIconsInteractions& here = currentSettlement();
    here.hasLocalBattle = false;
    here.ambushPlayer = false;
    // Has to precede the test below, which reads the alreadyRaided flag that this copies.
    copySettlement(campaign, here);
    // The settlement has been made anew, at its full yields.
    if (here.alreadyRaided) here.RaidEffectsOnRegionWealth();
    copyTreasury(campaign, treasury());
}

// The points and the support are granted once even if the settlement is not ready, because only
// ComeBackFromBattleSecurity is repeated.
void BattleBridge::ComeBackFromBattle() {
    auto& skills = record<ArmySkills>();
    skills.aSkills_points += kSkillPointsForVictory;
    record<UnitsListBattle>().ResetUnitsBattleInfo();
    ComeBackFromBattleSecurity();
    // The support grows with the skill's modifier and is then rounded: 6 at a modifier of 1.25 is
    // 7.5, which gives 8.
    record<LocalCampaignSave>().SenateSupportMod(
        roundHalfEven(kSupportForVictory * skills.armySkillsModifiers[ArmySkill::HeroesOfVelmora]));
    treasury().ShowResourcesMain();
}

// Looks for the current settlement and, while there is none, tries again every two seconds,
// without a limit.
void BattleBridge::ComeBackFromBattleSecurity() {
    if (record<LocalCampaignSave>().currectIconScript) return ui.settlementActions->takeSettlement(kSupportForStorming);
    logInfo("security check was needed");
    callAfter(kRetryDelay, &BattleBridge::ComeBackFromBattleSecurity);
}

}  // namespace velmora
