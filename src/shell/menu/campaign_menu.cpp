/*
 * Builds the campaign's pages and turns each way of beginning into the state that the next scene
 * reads. A new campaign and the tutorial go through startAfresh, which resets the records; a saved
 * one is loaded instead. All three end in start, which sets the mode flags and has the menu stage
 * set out for the scene.
 */
#include "shell/menu/campaign_menu.h"

#include "platform/record.h"
#include "shell/loader/adressables_manager.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/mm_animation_position.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {

CampaignMenu::CampaignMenu(MenuStage& stage, Action back)
    : stage_(stage),
      saveSlots_(
          stage, [this](std::string id) { return ON(ClickOn_LoadCampaign, id); }, ON(ClickOn_ReturnFromLoadScreen)) {
    using Texts = TextManagerMainMenu;
    BIND(UI_Campaign, stage.addButtonPage(column(
                          mainMenuButton(Icon{"icons/elephant"}, Texts::text_NewCampaign, ON(ClickOn_ChooseDifficulty)),
                          menuButton(Icon{"icons/scroll-unfurled"}, Texts::text_Continue, ON(ClickOn_OpenLoadScreen)),
                          menuButton(Icon{"icons/open-book"}, Texts::text_Tutorial, ON(ClickOn_NewTutorialCampaign)),
                          returnButton(Texts::text_ReturnPlayCampaign, std::move(back)))));
    const auto choose = [this](Difficulty difficulty) { return ON(ClickOn_Difficulty, difficulty); };
    BIND(UI_chooseDifficulty,
         stage.addPage(difficultyPanel(heading(Texts::text_NewCampaign), choose, ON(ClickOn_ReturnChooseDifficulty))));
}

void CampaignMenu::ClickOn_Difficulty(Difficulty difficulty) {
    // Set before the settings are saved, so that the save is made with the new choice in the
    // record.
    record<LocalCampaignSave>().difficulty = difficulty;
    stage_.services.settings->SaveGameLanguage();
    ClickOn_NewCampaign();
}

void CampaignMenu::ClickOn_NewCampaign() {
    startAfresh(SceneIndex::Campaign);
}

void CampaignMenu::ClickOn_NewTutorialCampaign() {
    record<LocalCampaignSave>().tutorialStep = 0;
    startAfresh(SceneIndex::MarathonOrTutorial);
}

void CampaignMenu::ClickOn_LoadCampaign(const std::string& loadId) {
    record<AssignSceneToLoad>().loaderId = loadId;
    // The loader needs the save's map key before the campaign reads the rest.
    stage_.services.saves->selectedProfileId = loadId;
    // The profile has to be selected before this call, and the call has to come before start,
    // which reads the stage of the road from the records.
    stage_.services.saves->LoadGame();
    start(SceneIndex::Campaign, false);
}

void CampaignMenu::startAfresh(SceneIndex scene) {
    // Clears what an earlier campaign left in the records, which outlive a scene. The position is
    // a text key, not a number.
    record<AdressablesManager>().campaignMapPosition = "0";
    record<CampaignStatistics>().NewCampaignStats();
    record<MManimationPosition>().MManimationPositionInt = 0;
    start(scene, true);
}

void CampaignMenu::start(SceneIndex scene, bool isNewGame) {
    auto& game = record<LocalCampaignSave>();
    // The marathon and the tutorial share one scene index. As isMarathon is cleared below, that
    // index can only mean the tutorial here, and SceneLoader fetches no marathon map for it.
    game.isTutorial = scene == SceneIndex::MarathonOrTutorial;
    game.isMarathon = false;
    game.inBattle = false;
    auto& request = record<AssignSceneToLoad>();
    request.isNewGame = isNewGame;
    request.isReturnFromBattle = false;
    stage_.setOutOnCampaign(scene, record<MManimationPosition>().MManimationPositionInt);
}

}  // namespace velmora
