/*
 * Turns a scene index into a built scene by handing on to the builder of that screen or battle.
 * The campaign and battle builders are given the help screen template, and a tutorial is added to
 * a scene that has already been built.
 */
#include "app/scenes.h"

#include <fmt/format.h>

#include "battle/scene/battle_and_deploy.h"
#include "campaign/screens/campaign_scene.h"
#include "platform/log.h"
#include "shell/loader/loading_screen.h"
#include "shell/menu/menu_scene.h"
#include "shell/state/assign_scene_to_load.h"
#include "texts/help/help_screen.h"
#include "texts/tutorial/tutorial.h"

namespace velmora {

void buildScene(int index) {
    switch (static_cast<SceneIndex>(index)) {
        case SceneIndex::Loading: return buildLoadingScene();
        case SceneIndex::MainMenu: return buildMenuScene();
        case SceneIndex::Campaign: buildCampaignScene(helpScreenTemplate()); return;
        case SceneIndex::Battle: buildBattleScene(helpScreenTemplate()); return;
        case SceneIndex::TutorialBattle: return addTutorial(buildBattleScene(helpScreenTemplate()));
        case SceneIndex::MarathonOrTutorial:
            // One index serves two uses, so the local campaign save tells a marathon battle from a
            // campaign with a tutorial.
            if (record<LocalCampaignSave>().isMarathon)
                buildBattleScene(helpScreenTemplate());
            else
                addTutorial(buildCampaignScene(helpScreenTemplate()));
            return;
        // An unknown index is logged and nothing is built.
        default: logError(fmt::format("There is no scene {}", index));
    }
}

}  // namespace velmora
