/*
 * Declares the main menu as the hub between its screens. It owns the campaign, battle, marathon
 * and style screens by value and gives them callbacks that lead back to its own pages. Through the
 * two persistence interfaces it also receives saved data, and the settings have to arrive before
 * its start-up routine goes on.
 */
#pragma once

#include "shell/menu/campaign_menu.h"
#include "shell/menu/custom_battle_screen.h"
#include "shell/menu/historical_battle_screen.h"
#include "shell/menu/marathon_faction_screen.h"
#include "shell/menu/style_chooser.h"

namespace velmora {

// Held through Ref alone, so a forward declaration is enough here; the screens held by value need
// their full headers.
class CreditsMove;
class SettingsPanel;

/// The main menu: its first page, the ways to its screens, and its share of the settings file.
class UI_MainMenu : public Behaviour, public IDataPersistence, public ILanguagePersistance {
public:
    UI_MainMenu(MenuStage& stage, UnitsSpritesRefGiver& giver);

    void LoadLanguage(const GameLanguage& language) override;
    void SaveLanguage(GameLanguage& language) override;
    void LoadData(const GameData& data) override;
    // The menu has nothing to add to a campaign save.
    void SaveData(GameData&) override {}

    void ClickOn_PlayCampaign() { campaign_.open(); }
    void ClickOn_ReturnPlayCampaign() { stage_.open(mainMenuButtons, kBackSound); }
    void ClickOn_PlayBattles() { stage_.open(UI_Battles, kForwardSound); }
    void ClickOn_ReturnPlayBattles() { stage_.open(mainMenuButtons, kBackSound); }
    void ClickOn_HistoricalBattleScreen() { historical_.open(); }
    void ClickOn_ExitHistoricalBattleScreen() { stage_.open(UI_Battles, kBackSound); }
    void ClickOn_CustomBattle() { custom_.open(); }
    void ClickOn_OpenMarathonScreen() { marathon_.open(); }
    void ClickOn_ReturnFromMarathonScreen() { stage_.open(UI_Battles, kBackSound); }

    void ClickOn_Settings();
    void ClickOn_AccesStyleMenuFromSettings();
    void ClickOn_PatchNotesIcon() { stage_.open(screen_patchNotes); }
    void ClickOn_ClosePatchNotes();
    void ClickOn_ShowCredits();
    void ClickOn_ExitCredits2();
    void ClickOn_O_Exit();

private:
    void onCreate() override;
    void onStart() override;
    void buildPages();
    void buildSettings();
    Routine LateStart();
    /// The main buttons, or first the patch notes if they are new.
    void welcome();
    void MainMenu();
    void PlayMMmusicAgain() { stage_.play(kMenuMusic); }

    // Both are references and are not owned, so they must outlive the menu.
    MenuStage& stage_;
    UnitsSpritesRefGiver& unitsSpritesRefGiver;
    CampaignMenu campaign_;
    HistoricalBattleScreen historical_;
    CustomBattleScreen custom_;
    MarathonFactionScreen marathon_;
    StyleChooser style_;
    // Empty until onCreate has run, as are the pages below.
    Ref<SettingsPanel> settings_;
    Ref<CreditsMove> credits_;
    Ref<Node> mainMenuButtons, UI_Battles, screen_patchNotes;

    // Stored with the settings; decides in welcome which page comes first.
    bool hasSeenPatchNotes = false;
    // Raised by LoadLanguage and awaited by LateStart.
    bool hasLoadedAllData = false;
};

}  // namespace velmora
