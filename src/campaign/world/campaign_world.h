#pragma once

#include "platform/ref.h"

namespace velmora {

class ArmyResources;
class CameraScript;
class CampaignHost;
class CampaignMap;
class ConvoysAmbience;
class EnemyArmyMarkers;
class Unit_Campaign;

/// All that lives on the campaign map.
struct CampaignWorld {
    Ref<CampaignMap> map;
    Ref<CameraScript> mainCamera;
    Ref<ArmyResources> armyResourcesScript;
    Ref<Unit_Campaign> playerScript;
    Ref<ConvoysAmbience> convoysAmbienceScript;
    Ref<EnemyArmyMarkers> enemyMarkers;
};

/// Builds the world into the running scene, for the campaign and the tutorial alike: the map shown is the one on which
/// the army's token is put when it is loaded. Call it before making the scene's save manager, which collects the token.
/// The host is not called before that load. The campaign's painted pieces are the asset loader's to place.
CampaignWorld buildCampaignWorld(CampaignHost& host);

}  // namespace velmora
