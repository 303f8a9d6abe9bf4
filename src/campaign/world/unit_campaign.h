#pragma once

#include "campaign/world/map_data.h"
#include "campaign/world/traveller.h"
#include "shell/saves/persistence_interfaces.h"

namespace velmora {

class ArmyResources;
class CameraScript;
class CampaignHost;
class CampaignIconsInteractions;
class CampaignMap;

/// The army's token. It marches from settlement to settlement, keeps the army's place in the save, and sends out the
/// small tokens that show what the army is doing.
class Unit_Campaign : public Traveller, public IDataPersistence {
public:
    Unit_Campaign(CampaignHost& host, CampaignMap& map, CameraScript& camera, ArmyResources& treasury);

    bool canMove = false;
    bool isMoving = false;
    /// The road being marched, or the one by which the army came.
    PathTransformers stepDir{};
    /// The settlement where the army stands, and the one that the march leads to.
    int playerIconPosition = 0;
    int playerIconTarget = 0;
    Ref<CampaignIconsInteractions> currentIcon;
    /// Null at the end of the road, as is LocalCampaignSave::nextIconScript.
    Ref<CampaignIconsInteractions> nextSett;

    /// Starts the march. Set `stepDir` to the current settlement's path_N1, and `playerIconTarget`, first.
    void CallMovement();

    /// A new tutorial starts at its own first settlement, whatever the record says. Prisoners of an earlier game are
    /// forgotten.
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
    /// Takes the army's place back after a battle. The settlement's own state is the caller's to restore.
    void ReceiveLocalCampaignData();
    void AssignStepsAfterLoad();

    /// Each sends five riders out and starts the calendar.
    void CallFollowersToRaid();
    void CallFollowersToCapture();
    /// Each shows the arrival of LocalCampaignSave::_RFTconvoy.
    void CallFollowersRFTland();
    void CallFollowersRFTsea();

private:
    void onStart() override;
    void onUpdate() override;
    void standAt(int settlement);
    void arrive();
    void CallFollowers();
    void sendRiders(bool capturing);

    Ref<CampaignHost> campaignUIscript;
    Ref<CampaignMap> campaign_Icons;
    Ref<CameraScript> mainCamera;
    Ref<ArmyResources> armyResourcesScript;
};

}  // namespace velmora
