/*
 * Moves the army's token along the road and keeps every record of its whereabouts in step.
 * CallMovement starts the march, onUpdate walks it frame by frame, and arrive ends it, saves the
 * place and lets the settlement's events begin. Arriving, loading and returning from a battle all
 * go through standAt, which alone sets the current and next settlement here and in the shared
 * campaign record.
 */
#include "campaign/world/unit_campaign.h"

#include "campaign/world/army_resources.h"
#include "campaign/world/camera_script.h"
#include "campaign/world/campaign_map.h"
#include "campaign/world/map_pictures.h"
#include "campaign/world/map_sounds.h"
#include "campaign/world/regions_manager.h"
#include "platform/log.h"
#include "platform/record.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/mm_animation_position.h"
#include "shell/state/scout_manager.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

constexpr float kMarchSpeed = 0.2f;
constexpr float kTurnSpeed = 100;
// Looser than Traveller's default, so the army may halt up to this far short of a waypoint.
constexpr float kWaypointReach = 0.005f;
// At a march speed of 0.2, a road of 3 map units takes about 15 days.
constexpr float kDaysPerSecondOfMarch = 1;
constexpr float kFarthestFromHalt = 1;
constexpr float kTokenSize = 0.26f;
constexpr float kTutorialHeading = -104;

/// The main menu's backdrop follows the army through five stages of the road.
int menuBackdropAt(int settlement) {
    constexpr int kStageStarts[] = {8, 17, 29, 38};
    // Counts the stages already begun: settlement 7 gives 0, 8 gives 1, 20 gives 2, and 38 or more
    // gives 4.
    return int(std::count_if(std::begin(kStageStarts), std::end(kStageStarts),
                             [&](int start) { return settlement >= start; }));
}

/// What a save keeps of the army's settlement, in either direction.
template <class From, class To>
void copyLocalState(const From& from, To& to) {
    to.hasLocalBattle = from.hasLocalBattle;
    to.alreadyRaided = from.alreadyRaided;
    to.availableMerc_LI = from.availableMerc_LI;
    to.availableMerc_LC = from.availableMerc_LC;
    to.availableMerc_S = from.availableMerc_S;
}

}  // namespace

Unit_Campaign::Unit_Campaign(CampaignHost& host, CampaignMap& map, CameraScript& camera, ArmyResources& treasury)
    : campaignUIscript(host), campaign_Icons(map), mainCamera(camera), armyResourcesScript(treasury) {
    movementSpeed = kMarchSpeed;
    rotationSpeed = kTurnSpeed;
}

void Unit_Campaign::onStart() {
    addCounter(object(), UnitType::HQ, record<UnitsSpritesReferences>().playerColor, kTokenSize, MapOrder::Army);
}

void Unit_Campaign::CallMovement() {
    campaignUIscript->EmptyLeftScreen();
    startRoutine(mainCamera->FollowPlayer());
    playMapSound("ArmyMarching");
    armyResourcesScript->StartTime(kDaysPerSecondOfMarch);
    canMove = isMoving = true;
    CallFollowers();
    campaignUIscript->HideUI();
    record<ScoutManager>().WhenMoveToNewSettlement();
    // The road's last waypoint stands for the destination, as the army has not yet changed its
    // current settlement.
    mainCamera->onCurrentSett = CameraScript::viewOf(stepDir.back());
}

void Unit_Campaign::onUpdate() {
    if (!canMove) return;
    if (walk(stepDir, kWaypointReach)) arrive();
    turn();
}

void Unit_Campaign::arrive() {
    fadeOutMapSound("ArmyMarching");
    mainCamera->followPlayer = false;
    // Comes before the lines below, which read currentIcon and the object's position: standAt sets
    // the one and may change the other.
    standAt(playerIconTarget);
    // Settlements numbered beyond the last one of the road leave the menu's backdrop as it was.
    if (playerIconPosition <= kLastSettlement)
        record<MManimationPosition>().MManimationPositionInt = menuBackdropAt(playerIconPosition);
    record<RegionsManager>().currentSettlementCaptured = false;

    auto& campaign = record<LocalCampaignSave>();
    campaign.playerPosition = object().position();
    campaign.convoyAmbienceDensity = float(currentIcon->convoyDensity);
    campaignUIscript->AssignCurrentSettlement();
    // The march has to be switched off here. The walk has reset pathPosition to 0, so another
    // frame would send the army back towards the start of stepDir.
    canMove = isMoving = false;
    armyResourcesScript->EndTime();
    campaignUIscript->CheckEnemyAttackInRegion();
}

void Unit_Campaign::standAt(int settlement) {
    // An unknown number is logged and replaced by settlement 1, and only then is the token moved.
    // With a known number the position is left to the caller.
    if (!campaign_Icons->settlement(settlement)) {
        logError("there is no settlement " + std::to_string(settlement) + ": the army returns to the first");
        settlement = 1;
        object().setPosition(campaign_Icons->settlement(settlement)->haltingPlace);
    }
    auto& campaign = record<LocalCampaignSave>();
    playerIconPosition = campaign.playerIconPosition = record<RegionsManager>().currentSettlement = settlement;
    currentIcon = campaign.currectIconScript = campaign_Icons->settlement(settlement);
    nextSett = campaign.nextIconScript = campaign_Icons->settlementAfter(settlement);
    campaign_Icons->showMapOf(settlement);
}

void Unit_Campaign::LoadData(const GameData& data) {
    auto& campaign = record<LocalCampaignSave>();
    // Either source is enough: a tutorial already set in the record is not cleared by a save that
    // says otherwise.
    campaign.isTutorial = campaign.isTutorial || data.isTutorial;
    campaign.capturedPrisoners = 0;
    if (campaign.isTutorial && record<AssignSceneToLoad>().isNewGame) {
        standAt(kFirstTutorialSettlement);
        object().setPosition(currentIcon->haltingPlace);
        object().setRotation(kTutorialHeading);
    } else {
        // The position is set before standAt, so that its return to the first settlement, should
        // the saved number be unknown, is not overwritten.
        object().setPosition(data.playerPosition);
        standAt(data.playerIconPosition);
        // From anywhere else the next march would cross half the map, or come from beyond its edge.
        if (distance(data.playerPosition, currentIcon->haltingPlace) > kFarthestFromHalt)
            object().setPosition(currentIcon->haltingPlace);
    }
    // Needs the currentIcon that standAt has just set, since the saved state belongs to that
    // settlement.
    copyLocalState(data, *currentIcon);
    // A damaged save may promise a battle where there is neither an army nor a field for one.
    if (currentIcon->terrainTriggerNumber == 0) currentIcon->hasLocalBattle = false;
    // Has to follow the copy, which restores the flag it tests.
    if (currentIcon->alreadyRaided) currentIcon->RaidEffectsOnRegionWealth();
    campaignUIscript->QuickMenuSetUp();
}

void Unit_Campaign::SaveData(GameData& data) {
    data.isTutorial = record<LocalCampaignSave>().isTutorial;
    data.playerPosition = object().position();
    data.playerIconPosition = playerIconPosition;
    // Reads through currentIcon, so the army must have been placed by standAt before a save is
    // made.
    copyLocalState(*currentIcon, data);
}

void Unit_Campaign::ReceiveLocalCampaignData() {
    const auto& campaign = record<LocalCampaignSave>();
    // As in LoadData, the position goes first, so that standAt can still correct it.
    object().setPosition(campaign.playerPosition);
    standAt(campaign.playerIconPosition);
}

void Unit_Campaign::AssignStepsAfterLoad() {
    // Gives the road by which the army came, not the one ahead. It needs currentIcon, so the
    // army's place has to be restored first.
    stepDir = currentIcon->path_P1;
}

}  // namespace velmora
