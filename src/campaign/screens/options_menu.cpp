/*
 * Runs the campaign's pause menu: it stops time while open, and offers saving, settings, the main
 * menu and quitting. Opening hides the lower bar of the map and sets the time scale to zero;
 * resuming reverses both. Settings are applied through applySettings, whether they were just
 * accepted in the panel or loaded with the saved language.
 */
#include "campaign/screens/options_menu.h"

#include "battle/units/units_list_battle.h"
#include "campaign/screens/campaign_save.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/record.h"
#include "shell/audio/player_settings.h"
#include "shell/loader/scene_services.h"
#include "shell/saves/game_language.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/mm_animation_position.h"
#include "texts/tables/text_manager.h"
#include "widgets/settings_panel.h"

namespace velmora {

void OptionsMenu::onCreate() {
    Box& menu =
        panel(frieze(Frieze::March).height(180),
              primaryButton(Icon::Forward, TextManager::text_OP_Resume, ON(ClickOn_O_Resume)),
              button(Icon{"icons/scroll-quill", theme::kGold}, TextManager::text_OP_Save, ON(ClickOn_SaveGame)),
              button(Icon{Icon::Settings.address, theme::kGold}, TextManager::text_OP_Settings, ON(ClickOn_Settings)),
              button(Icon{Icon::Laurel.address, theme::kGold}, TextManager::text_OP_MainMenu, ON(ClickOn_O_MainMenu)),
              button(Icon{"icons/exit-door", theme::kGold}, TextManager::text_OP_ExitGame, ON(ClickOn_O_Exit)));
    ui.canvas->append(BIND(UI_OptionsScreen, modal(menu.width(730))).hidden());

    // Applied before saving, so the new volumes and language are in force by the time the language
    // file is written.
    const auto accepted = [this] {
        applySettings();
        LanguagePersistenceManager::instance()->SaveGameLanguage();
    };
    settings_ = object().add<SettingsPanel>(
        *ui.canvas, SettingsPanel::Hooks{.clicked = [this] { play("SelectSmallUI"); }, .accepted = accepted});
}

void OptionsMenu::PauseGame() {
    setTimeScale(0);
}

void OptionsMenu::UnpauseGame() {
    setTimeScale(1);
}

void OptionsMenu::ClickOn_Help(int i) {
    ui.adressablesLoader->LoadEncyclopedia(*ui.canvas, i);
}

void OptionsMenu::ClickOn_Options() {
    // The same button opens and closes the menu; a second tap resumes the game.
    if (UI_OptionsScreen->activeSelf()) return ClickOn_O_Resume();
    play("SelectSmallUI2");
    UI_OptionsScreen->setActive(true);
    ui.mapInterface->UI_DownScreen->setActive(false);
    PauseGame();
}

void OptionsMenu::ClickOn_O_Resume() {
    play("SelectSmallUI");
    UI_OptionsScreen->setActive(false);
    ui.mapInterface->UI_DownScreen->setActive(true);
    UnpauseGame();
    // Settings still open at this point are rejected, not accepted, so the panel does not outlive
    // the menu.
    if (settings_->isOpen()) settings_->ClickOn_SettingsReject();
}

void OptionsMenu::ClickOn_SaveGame() {
    // Saves under the fixed manual profile name, then leaves the menu through the usual resume
    // path so that time runs again.
    ui.save->saveAs(std::string(kManualSaveProfile));
    play("SelectUI");
    ClickOn_O_Resume();
}

void OptionsMenu::ClickOn_Settings() {
    play("SelectSmallUI");
    settings_->open();
}

void OptionsMenu::ClickOn_O_MainMenu() {
    // Time is restarted first, so the zero scale of the pause is not carried into the next scene.
    // The campaign is then unloaded and the battle records are reset before the main menu is
    // requested.
    UnpauseGame();
    ui.adressablesLoader->UnloadEverythingCampaign();
    record<AssignSceneToLoad>().isReturnFromBattle = false;
    record<UnitsListBattle>().ResetUnitsBattleInfo();
    requestScene(SceneIndex::MainMenu);
}

void OptionsMenu::ClickOn_O_Exit() {
    quitApplication();
}

// Takes the language from old_Language, so the panel must already hold the wanted values;
// LoadLanguage calls loadSettings first for this reason.
void OptionsMenu::applySettings() {
    applyVolumes(*settings_, *ui.audioManager);
    record<LocalCampaignSave>().currentLanguage = settings_->old_Language;
    TextManager::SetLanguage(toInt(settings_->old_Language));
}

void OptionsMenu::LoadLanguage(const GameLanguage& language) {
    loadSettings(*settings_, language);
    applySettings();
    record<MManimationPosition>().MManimationPositionInt = language.MManimationPositionInt;
}

// Counterpart of LoadLanguage. The animation position is not part of the settings panel, so both
// methods copy it separately; a field added to one belongs in the other as well.
void OptionsMenu::SaveLanguage(GameLanguage& language) {
    saveSettings(*settings_, language);
    language.MManimationPositionInt = record<MManimationPosition>().MManimationPositionInt;
}

}  // namespace velmora
