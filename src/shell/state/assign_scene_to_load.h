#pragma once

#include <string>

namespace velmora {

/// Index 4 is the marathon while LocalCampaignSave::isMarathon is set, and the tutorial campaign otherwise.
enum class SceneIndex { Loading, MainMenu, Campaign, Battle, MarathonOrTutorial, TutorialBattle, Count };

/// The request that a scene leaves for the loader and for the scene that follows it.
struct AssignSceneToLoad {
    SceneIndex sceneToLoad = SceneIndex::MainMenu;
    /// When false, the campaign loads the profile `loaderId`.
    bool isNewGame = true;
    bool isReturnFromBattle = false;
    std::string loaderId;
    /// The campaign has been won: the menu opens on the credits.
    bool isEndGame = false;
};

}  // namespace velmora
