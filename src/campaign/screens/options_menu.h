#pragma once

#include "campaign/screens/campaign_part.h"
#include "shell/saves/persistence_interfaces.h"

namespace velmora {

class Box;
class SettingsPanel;

/// The pause menu with saving and the ways out, the settings behind it, and the way into the help.
class OptionsMenu : public CampaignPart, public ILanguagePersistance {
public:
    using CampaignPart::CampaignPart;

    void ClickOn_Options();
    /// Opens the encyclopedia at one of its screens.
    void ClickOn_Help(int i);

    /// Neither touches the difficulty: the campaign keeps its own, and the settings the last one chosen in the menu.
    void LoadLanguage(const GameLanguage& language) override;
    void SaveLanguage(GameLanguage& language) override;

private:
    void onCreate() override;
    void PauseGame();
    void UnpauseGame();
    void ClickOn_O_Resume();
    void ClickOn_SaveGame();
    void ClickOn_Settings();
    void ClickOn_O_MainMenu();
    void ClickOn_O_Exit();
    void applySettings();

    Ref<Box> UI_OptionsScreen;
    Ref<SettingsPanel> settings_;
};

}  // namespace velmora
