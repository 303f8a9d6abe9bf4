/*
 * Creates the objects of the campaign map and wires them together, each after those it takes in
 * its constructor: the treasury before the map, whose markers refer to it, and the army's token
 * after the host, map, camera and treasury.
 */
#include "campaign/world/campaign_world.h"

#include "campaign/world/army_resources.h"
#include "campaign/world/camera_script.h"
#include "campaign/world/campaign_map.h"
#include "campaign/world/cienamtic_camera.h"
#include "campaign/world/convoys_ambience.h"
#include "campaign/world/enemy_army_markers.h"
#include "campaign/world/unit_campaign.h"

namespace velmora {

CampaignWorld buildCampaignWorld(CampaignHost& host) {
    Camera& camera = createCamera({}, CameraScript::defaultZoom);
    auto& cameraScript = camera.object().add<CameraScript>(host);
    // Works on the same Camera as CameraScript, so both can change its position and size.
    camera.object().add<CienamticCamera>(camera);

    auto& treasury = createObject("ArmyResourcesManager").add<ArmyResources>(host);
    auto& map = createObject("CampaignMap").add<CampaignMap>(treasury);
    auto& army = createObject("Army").add<Unit_Campaign>(host, map, cameraScript, treasury);
    // The token needs the camera script to be built, so the link back can only be set afterwards.
    // CameraScript reads the player's position without a null check.
    cameraScript.player = army.object();

    return {.map = map,
            .mainCamera = cameraScript,
            .armyResourcesScript = treasury,
            .playerScript = army,
            .convoysAmbienceScript = createObject("ConvoysAmbience").add<ConvoysAmbience>(),
            .enemyMarkers = createObject("EnemyArmyMarkers").add<EnemyArmyMarkers>()};
}

}  // namespace velmora
