#pragma once

#include "shell/menu/save_slots_menu.h"

namespace velmora {

/// The campaign's page, and the three ways to begin: a new campaign, a saved one and the tutorial.
class CampaignMenu {
public:
    CampaignMenu(MenuStage& stage, Action back);

    void open() { stage_.open(UI_Campaign, kForwardSound); }

    void ClickOn_ChooseDifficulty() { stage_.open(UI_chooseDifficulty, kForwardSound); }
    void ClickOn_ReturnChooseDifficulty() { stage_.open(UI_Campaign, kBackSound); }
    void ClickOn_Difficulty(Difficulty difficulty);
    void ClickOn_NewCampaign();
    void ClickOn_OpenLoadScreen() { saveSlots_.ActivateMenu(); }
    void ClickOn_ReturnFromLoadScreen() { stage_.open(UI_Campaign, kBackSound); }
    void ClickOn_LoadCampaign(const std::string& loadId);
    void ClickOn_NewTutorialCampaign();

private:
    void startAfresh(SceneIndex scene);
    void start(SceneIndex scene, bool isNewGame);

    MenuStage& stage_;
    SaveSlotsMenu saveSlots_;
    Ref<Node> UI_Campaign;
    Ref<Node> UI_chooseDifficulty;
};

}  // namespace velmora
