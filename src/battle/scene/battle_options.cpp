/*
 * Builds the corner buttons, the pause menu and the settings panel on the battle's canvas, and
 * joins them to the clock, the sounds and the stored language. Opening the menu or the help stops
 * time, and resuming starts it again. The settings panel holds the chosen values: loading fills
 * it, saving reads it, and applySettings carries its values to the audio, the game record and the
 * texts. It is made in onCreate, so nothing may load or save the language before that.
 */
#include "battle/scene/battle_options.h"

#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_look.h"
#include "battle/scene/battle_set_up.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/renderers.h"
#include "shell/audio/player_settings.h"
#include "shell/saves/game_language.h"
#include "texts/tables/text_manager_battle.h"

namespace velmora {
namespace {

using Texts = TextManagerBattle;

constexpr Localized kTitle{"Paused", "En pausa", "En pause", "Em pausa", "In pausa"};
constexpr float kCornerButtonSize = theme::kSmallestControl;
constexpr int kHelpContents = 0;
constexpr Color kTreesSeenThrough{0, 0, 0, 0.35f};
constexpr Color kStrokeColor{0.657f, 1, 0, 1};

}  // namespace

BattleOptions::BattleOptions(BattleAndDeploy& battle, Node& canvas) : BattleDuty(battle), canvas_(canvas) {
    // Held for as long as this object lives; the destructor gives it back.
    holdAttention(true);
}

BattleOptions::~BattleOptions() {
    holdAttention(false);
}

void BattleOptions::onCreate() {
    Button& trees = roundButton({"command/tree", kWhite}, ON(ClickOn_ShowHideTrees), kCornerButtonSize);
    // The tree's picture is kept so that ClickOn_ShowHideTrees can fade it. The stroke is a
    // separate image stacked over the button, and starts hidden because the trees start in full
    // view.
    image_treeIcon[0] = pictureOf(trees);
    image_treeIcon[1] = image(Sprite("command/tree_struck")).size(64).tint(kStrokeColor).at(anchor::kCenter).hidden();
    Box& corner = row(stack(trees, *image_treeIcon[1]),
                      roundButton(Icon::Help, ON(ClickOn_Help, kHelpContents), kCornerButtonSize),
                      roundButton(Icon::Menu, ON(ClickOn_Options), kCornerButtonSize));

    const auto entry = [](const char* sign, const Localized& caption, Action action) -> Button& {
        return button(Icon{sign, theme::kGold}, caption, std::move(action));
    };
    Box& menu = panel(header(heading(kTitle), ON(ClickOn_Options)),
                      image(Sprite("friezes/clash")).fit(Image::Fit::Stretch).height(180),
                      primaryButton(Icon::Forward, Texts::text_OP_Resume, ON(ClickOn_O_Resume)),
                      entry(Icon::Settings.address, Texts::text_OP_Settings, ON(ClickOn_Settings)),
                      entry(Icon::Laurel.address, Texts::text_OP_MainMenu, ON(battle_.ClickOn_O_MainMenu)),
                      entry("icons/exit-door", Texts::text_OP_ExitGame, ON(ClickOn_O_Exit)));
    canvas_->append(BIND(UI_Options, screenCorners(corner.gap(kTileGap).at(anchor::kTopRight))),
                    BIND(UI_OptionsScreen, modal(menu.width(730)).hidden()));

    const auto click = [this] { play("SelectSmallUI"); };
    const auto save = [this] {
        applySettings();
        LanguagePersistenceManager::instance()->SaveGameLanguage();
    };
    settings_ = object().add<SettingsPanel>(*canvas_, SettingsPanel::Hooks{click, save, [] {}});
}

/// Going back pauses the battle, as the menu button does, and never leaves it.
void BattleOptions::onUpdate() {
    const bool back = input().keyPressed(Key::Back) || input().keyPressed(Key::Escape);
    // BattleEnd switches UI_Options off, so the key no longer pauses once the result is shown.
    // While the menu is already open the key does nothing here.
    if (back && UI_Options->activeInHierarchy() && !UI_OptionsScreen->activeSelf()) ClickOn_Options();
}

void BattleOptions::ClickOn_Options() {
    // The corner button and the menu's own header both call this, so it works as a switch: a
    // second call resumes.
    if (UI_OptionsScreen->activeSelf()) {
        ClickOn_O_Resume();
        return;
    }
    play("SelectSmallUI2");
    UI_OptionsScreen->setActive(true);
    setTimeScale(0);
}

void BattleOptions::ClickOn_O_Resume() {
    play("SelectSmallUI");
    UI_OptionsScreen->setActive(false);
    setTimeScale(1);
    // Settings still open at this point are closed as if the player had rejected them.
    if (settings_->isOpen()) settings_->ClickOn_SettingsReject();
}

void BattleOptions::ClickOn_O_Exit() {
    quitApplication();
}

void BattleOptions::ClickOn_Settings() {
    play("SelectSmallUI");
    settings_->open();
}

void BattleOptions::ClickOn_Help(int i) {
    battle_.adressablesLoader->LoadEncyclopedia(*canvas_, i);
    // Time stops here as it does for the menu, but this class starts it again only in
    // ClickOn_O_Resume.
    setTimeScale(0);
}

void BattleOptions::ClickOn_ShowHideTrees() {
    SpriteRenderer* treesSprRender = battle_.setUp->battleMapTrees;
    // The picture is made by BattleSetUp::SetUpBattleMapSprites. A press while there is none
    // returns before the switch is flipped, so the icon and isHideTrees keep matching the field.
    if (!treesSprRender) return;
    isHideTrees = !isHideTrees;
    // Hidden trees are not removed: they stay as a black tint at 35% opacity, so the player still
    // sees where they stand.
    treesSprRender->color = isHideTrees ? kTreesSeenThrough : kWhite;
    image_treeIcon[0]->color = kWhite.withAlpha(isHideTrees ? 0.56f : 1);
    image_treeIcon[1]->setActive(isHideTrees);
}

void BattleOptions::LoadLanguage(const GameLanguage& language) {
    // The panel must be filled first, because applySettings takes its values from there.
    loadSettings(*settings_, language);
    applySettings();
}

void BattleOptions::SaveLanguage(GameLanguage& language) {
    saveSettings(*settings_, language);
}

void BattleOptions::applySettings() {
    applyVolumes(*settings_, *battle_.audioManager);
    // The record and the text tables each hold the language, so both are set together.
    game_.currentLanguage = settings_->old_Language;
    Texts::SetLanguage(toInt(settings_->old_Language));
}

}  // namespace velmora
