#include "app/scenes.h"

#include <fmt/format.h>

#include "campaign/screens/campaign_scene.h"
#include "platform/log.h"
#include "shell/loader/loading_screen.h"
#include "shell/menu/menu_scene.h"
#include "shell/state/assign_scene_to_load.h"

namespace velmora {

void buildScene(int index) {
    switch (index) {
        case 0: return buildLoadingScene();
        case 1: return buildMenuScene();
        case 2: buildCampaignScene(); return;
        default: logError(fmt::format("There is no scene {}", index));
    }
}

}  // namespace velmora
