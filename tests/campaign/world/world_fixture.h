/*
 * Builds a campaign world whose screens are replaced by a recording host, with the army standing
 * at settlement 1. The member initialisers create the host and the world; the constructor body
 * then resets the regions and loads a position through the token and the camera. A test acts
 * through the protected references and reads what reached the host from its public lists and
 * counters.
 */
#pragma once

#include "campaign/world/army_resources.h"
#include "campaign/world/camera_script.h"
#include "campaign/world/campaign_map.h"
#include "campaign/world/campaign_world.h"
#include "campaign/world/regions_manager.h"
#include "campaign/world/unit_campaign.h"
#include "platform/record.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {

/// Takes the place of the campaign's screens and notes what the world tells them.
class ListeningHost : public CampaignHost {
public:
    std::vector<Resources> tributes;
    /// Soldiers and whole units.
    std::vector<std::pair<int, int>> desertions;
    int monthEnds = 0;
    int arrivals = 0;
    int battleLoads = 0;

private:
    void announceConvoys(Resources tribute) override { tributes.push_back(tribute); }
    void PrepareDesertionWarning(int soldiers, int units) override { desertions.emplace_back(soldiers, units); }
    void CallRegionsWarningsCheck() override { ++monthEnds; }
    void CheckEnemyAttackInRegion() override { ++arrivals; }
    void LoadBattleScene() override { ++battleLoads; }
    void showResources() override {}
    void showDate() override {}
    void ShowLogisticStats() override {}
    void EmptyLeftScreen() override {}
    void HideUI() override {}
    void QuickMenuSetUp() override {}
    void AssignCurrentSettlement() override {}
};

/// The world of a new campaign without its screens, and with an empty roster and treasury.
class WorldTest : public EmptySceneTest {
protected:
    WorldTest() {
        regions.loadFrom({});
        regions.NewCampaignStats();
        standAt(1);
    }

    /// Loads a save in which the army stands at that settlement.
    void standAt(int settlement) {
        record<AssignSceneToLoad>().isNewGame = false;
        token.LoadData({.playerPosition = map.settlement(settlement)->haltingPlace,
                        .playerIconPosition = settlement,
                        .alreadyRaided = false});
        token.AssignStepsAfterLoad();
        camera.CampaignCamera();
    }

    // The loop uses up the count, so 3 adds three units and zero or less adds none. Strength is
    // written after makeUnit returns and replaces what it had set.
    void enlist(UnitType type, int count = 1, float soldiers = kFullStrength) {
        while (count-- > 0) treasury.playerArmy.emplace_back(makeUnit(type, true))->soldiers = soldiers;
    }

    // Hands out a reference into the shared record, so assigning to the result changes the
    // modifier itself.
    static float& modifier(ArmySkill skill) { return record<ArmySkills>().armySkillsModifiers[skill]; }

    // Members are initialised in the order they are declared: a frame runs, the host is created,
    // the world is built on it, and the references below are taken from that world. Moving one of
    // them above its source would read a member that does not exist yet.
    ListeningHost& host = (game.frame(), createObject("Host").add<ListeningHost>());
    CampaignWorld world = buildCampaignWorld(host);
    CampaignMap& map = *world.map;
    ArmyResources& treasury = *world.armyResourcesScript;
    Unit_Campaign& token = *world.playerScript;
    CameraScript& camera = *world.mainCamera;
    RegionsManager& regions = record<RegionsManager>();
    LocalCampaignSave& campaign = record<LocalCampaignSave>();
};

}  // namespace velmora
