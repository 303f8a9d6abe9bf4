#include "campaign/screens/campaign_scene.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/world/camera_script.h"
#include "shell/loader/device_setup.h"
#include "shell/loader/scene_services.h"

namespace velmora {

CampaignUI& buildCampaignScene(HelpScreenTemplate helpScreen) {
    const SceneServices services = addSceneServices(campaignSounds(), std::move(helpScreen));
    Object& controller = createObject("CampaignUI");
    CampaignUI& ui = controller.add<CampaignUI>(*services.audioManager, *services.adressablesLoader);
    // Made last, so that its camera size holds over the one that the start sets.
    createObject("ResolutionManagerCampaign").add<ResolutionManagerCampaign>(*ui.canvas, *ui.mainCamera->cam);
    return ui;
}

}  // namespace velmora
