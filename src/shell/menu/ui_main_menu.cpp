/*
 * Drives the main menu from start-up to the choice of a screen. onCreate builds the pages, the
 * settings panel and the credits; onStart launches LateStart, which waits until LoadLanguage has
 * delivered the settings before it applies them and opens the first page. From then on the click
 * handlers swap pages on the shared MenuStage, which keeps one open at a time. Settings travel
 * through LoadLanguage and SaveLanguage, between the settings data on one side and the panel, the
 * records and hasSeenPatchNotes on the other.
 */
#include "shell/menu/ui_main_menu.h"

#include "platform/device.h"
#include "platform/record.h"
#include "shell/audio/player_settings.h"
#include "shell/loader/adressables_manager.h"
#include "shell/loader/backdrop.h"
#include "shell/menu/credits_move.h"
#include "shell/menu/units_sprites_ref_giver.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/mm_animation_position.h"
#include "texts/tables/text_manager_main_menu.h"
#include "widgets/settings_panel.h"

namespace velmora {
namespace {

using Texts = TextManagerMainMenu;

constexpr std::string_view kCreditsMusic = "CreditsMusic";
// The pause between leaving the credits and the return of the menu music.
constexpr float kSilenceAfterCredits = 6;

}  // namespace

// The callbacks handed to the screens read the page members when they run, not now. Those members
// are still empty here and are filled by buildPages, so no callback may run before onCreate.
UI_MainMenu::UI_MainMenu(MenuStage& stage, UnitsSpritesRefGiver& giver)
    : stage_(stage),
      unitsSpritesRefGiver(giver),
      campaign_(stage, ON(ClickOn_ReturnPlayCampaign)),
      historical_(stage, ON(ClickOn_ExitHistoricalBattleScreen)),
      custom_(stage, [this] { stage_.open(UI_Battles); }),
      marathon_(stage, ON(ClickOn_ReturnFromMarathonScreen)),
      style_(stage, giver, [this] { welcome(); }) {}

void UI_MainMenu::onCreate() {
    buildPages();
    buildSettings();
    credits_ = object().add<CreditsMove>(stage_, [this] { ClickOn_ExitCredits2(); });
}

void UI_MainMenu::buildPages() {
    BIND(mainMenuButtons,
         stage_.addButtonPage(
             column(mainMenuButton(Icon{"icons/treasure-map"}, Texts::text_PlayCampaign, ON(ClickOn_PlayCampaign)),
                    menuButton(Icon{"icons/crossed-swords"}, Texts::text_PlayBattle, ON(ClickOn_PlayBattles)),
                    grid(3, tileButton(Icon::Settings, Texts::text_Settings, ON(ClickOn_Settings)),
                         tileButton(Icon{"icons/quill-ink"}, Texts::text_CreditsTitle, ON(ClickOn_ShowCredits)),
                         tileButton(Icon{"icons/exit-door"}, Texts::text_Exit, ON(ClickOn_O_Exit)))
                        .gap(20))));
    // Appended to the page rather than to the stage, so the patch notes button comes and goes with
    // the main buttons.
    mainMenuButtons->append(screenCorners(
        roundButton(Icon::Scroll, ON(ClickOn_PatchNotesIcon), theme::kSmallestControl).at(anchor::kTopRight)));

    BIND(
        UI_Battles,
        stage_.addButtonPage(column(
            menuButton(Icon{"icons/ancient-columns"}, Texts::text_HistoricalBattle, ON(ClickOn_HistoricalBattleScreen)),
            menuButton(Icon{"icons/crossed-swords"}, Texts::text_CustomBattle, ON(ClickOn_CustomBattle)),
            menuButton(Icon{"icons/laurels-trophy"}, Texts::text_ConquestMarathon, ON(ClickOn_OpenMarathonScreen)),
            returnButton(Texts::text_ReturnPlayBattle, ON(ClickOn_ReturnPlayBattles)))));

    BIND(screen_patchNotes, stage_.addPage(dialog(Texts::text_PatchNotesTitle, ON(ClickOn_ClosePatchNotes),
                                                  parchment(scroll(ink(Texts::text_PatchNotes))))));
}

void UI_MainMenu::buildSettings() {
    SettingsPanel::Hooks hooks{
        .clicked = [this] { stage_.play(kBackSound); },
        .accepted =
            [this] {
                // Reads settings_ when the player accepts. The member is still empty while the
                // hooks are being built and is set at the end of this method.
                applyVolumes(*settings_, *stage_.services.audioManager);
                stage_.services.settings->SaveGameLanguage();
                stage_.open(mainMenuButtons);
            },
        .rejected = [this] { stage_.open(mainMenuButtons); },
        .clickedNext = [this] { stage_.play(kForwardSound); },
    };
    Box& style = well(heading(Texts::text_Sett_Style).fontSize(theme::kBodySize).tint(theme::kMuted),
                      button(Texts::text_Sett_ButtonStyle, ON(ClickOn_AccesStyleMenuFromSettings)));
    settings_ = object().add<SettingsPanel>(*stage_.canvas, std::move(hooks), &style);
}

void UI_MainMenu::onStart() {
    record<LocalCampaignSave>().ResetCBandHistoricalSets();
    startRoutine(LateStart());
}

Routine UI_MainMenu::LateStart() {
    // LoadLanguage may come before or after onStart. Without this wait the lines below could apply
    // default volumes and language, or ask for a style that is already stored.
    co_await until([this] { return hasLoadedAllData; });
    applyVolumes(*settings_, *stage_.services.audioManager);
    setInterfaceLanguage(settings_->old_Language);
    stage_.MM_Background->show(record<MManimationPosition>().MManimationPositionInt);

    auto& game = record<LocalCampaignSave>();
    // There are three ways in. A style already handed over leads straight to the main buttons; one
    // not chosen yet opens the style page, whose accept button goes on to welcome; a stored one is
    // handed over here first and then leads to welcome.
    if (game.styleIsLoaded) {
        stage_.open(mainMenuButtons);
    } else if (game.choosenStyle == UnitStyle::NotChosen) {
        style_.open();
    } else {
        unitsSpritesRefGiver.ChoseStyle(game.choosenStyle);
        game.styleIsLoaded = true;
        welcome();
    }
    MainMenu();
}

// After the end of a game the credits and their music come first. The menu music then starts by
// way of ClickOn_ExitCredits2, after its pause.
void UI_MainMenu::MainMenu() {
    if (!record<AssignSceneToLoad>().isEndGame) return stage_.play(kMenuMusic);
    stage_.play(kCreditsMusic);
    credits_->ClickOn_ShowCredits2();
}

void UI_MainMenu::welcome() {
    stage_.open(hasSeenPatchNotes ? mainMenuButtons : screen_patchNotes);
}

// Needs settings_, so it must not run before onCreate.
void UI_MainMenu::LoadLanguage(const GameLanguage& language) {
    loadSettings(*settings_, language);
    hasSeenPatchNotes = language.hasSeenPatchNotes;
    record<MManimationPosition>().MManimationPositionInt = language.MManimationPositionInt;
    record<UnitsSpritesReferences>().playerColor = language.playerColor;

    auto& game = record<LocalCampaignSave>();
    game.choosenStyle = language.choosenStyle;
    game.difficulty = language.difficulty;
    game._mar_hasData = language._hasFactionData;
    game.marathonStats = language.marathonStats;
    game.list_MarathonArmy = language.list_MarathonArmy;
    game.marathonFixedRandomMap = language.marathonFixedRandomMap;
    game.marathonRecords = language.marathonRecords;
    // Set last, because it releases LateStart, which relies on the values above.
    hasLoadedAllData = true;
}

// Collects the current values from where they live. The backdrop position and the marathon fields
// that LoadLanguage takes in are not copied back here, so a change to them is not stored by this
// method.
void UI_MainMenu::SaveLanguage(GameLanguage& language) {
    saveSettings(*settings_, language);
    language.hasSeenPatchNotes = hasSeenPatchNotes;
    language.playerColor = record<UnitsSpritesReferences>().playerColor;
    language.choosenStyle = record<LocalCampaignSave>().choosenStyle;
    language.difficulty = record<LocalCampaignSave>().difficulty;
}

// Takes just the map key from a campaign save, so that the loader's record knows which pieces of
// the map are meant.
void UI_MainMenu::LoadData(const GameData& data) {
    record<AdressablesManager>().campaignMapPosition = data.campaignMapPosition;
}

void UI_MainMenu::ClickOn_Settings() {
    stage_.open(settings_->UI_Settings, kForwardSound);
    settings_->open();
}

void UI_MainMenu::ClickOn_AccesStyleMenuFromSettings() {
    // Leaving this way keeps none of the changes, so a main volume that was being tried out must not linger.
    settings_->ClickOn_SettingsReject();
    // Has to come after the rejection: the panel's rejected hook opens the main buttons, and the
    // page opened last is the one that stays.
    style_.open();
}

void UI_MainMenu::ClickOn_ClosePatchNotes() {
    stage_.open(mainMenuButtons);
    // The exchange yields the old value, so the settings are saved the first time the notes are
    // closed and not when they are reread through the icon.
    if (!std::exchange(hasSeenPatchNotes, true)) stage_.services.settings->SaveGameLanguage();
}

void UI_MainMenu::ClickOn_ShowCredits() {
    stage_.play(kForwardSound);
    // Drops a restart still pending from an earlier visit. If the credits were left and reopened
    // after 3 of the 6, the menu music would otherwise begin 3 later, on top of the credits music.
    cancelCall(&UI_MainMenu::PlayMMmusicAgain);
    stage_.services.audioManager->StopAudioWithFade(kMenuMusic);
    stage_.play(kCreditsMusic);
    credits_->ClickOn_ShowCredits2();
}

void UI_MainMenu::ClickOn_ExitCredits2() {
    stage_.open(mainMenuButtons, kForwardSound);
    stage_.services.audioManager->StopAudioWithFade(kCreditsMusic);
    // Delayed so that the credits music can fade out before the menu music starts.
    callAfter(kSilenceAfterCredits, &UI_MainMenu::PlayMMmusicAgain);
}

void UI_MainMenu::ClickOn_O_Exit() {
    quitApplication();
}

}  // namespace velmora
