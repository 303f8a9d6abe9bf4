/*
 * Gives the menu screens a common frame: it holds their pages, shows one at a time and takes the
 * player out to another scene. Screens add their pages hidden and later call open, which closes
 * the page in openPage_ before showing the next. Both ways of setting out go through depart, which
 * clears leftover armies, notes the scene and loads it after a delay. The free functions at the
 * end build the buttons and the difficulty panel that screens share.
 */
#include "shell/menu/menu_stage.h"

#include "platform/record.h"
#include "shell/loader/backdrop.h"
#include "shell/state/local_campaign_save.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

using Texts = TextManagerMainMenu;

constexpr float kDepartureTime = 3;
constexpr float kPageFadeTime = 0.15f;
constexpr float kButtonHeight = 132;
constexpr float kButtonColumnWidth = 900;
constexpr float kTallestPage = 1900;

Button& widen(Button& button, const Icon& which, const Caption& caption) {
    constexpr float kPictogram = 72;
    // The margin balances the pictogram, so that the caption stands in the middle.
    Label& text = buttonLabel(caption).fontSize(44).centered().grow().margin(0, 0, kPictogram + kDefaultGap, 0);
    return button.with(icon(which, kPictogram).tint(theme::kGold), text).height(kButtonHeight);
}

}  // namespace

MenuStage::MenuStage(SceneServices sceneServices, Canvas& menuCanvas, Backdrop& backdrop)
    : services(std::move(sceneServices)), canvas(menuCanvas), MM_Background(backdrop) {
    Label& subtitle = heading(Texts::text_Subtitle).tint(theme::kText).outlined(kBlack.withAlpha(0.35f));
    Image& shade =
        image(Sprite("parade/shade")).fit(Image::Fit::Stretch).opacity(0.6f).height(300).at(anchor::kBottomBar);
    shade.setLocalScale({1.2f, 1.3f});
    shade.setLocalPosition({0, -80});
    Box& name = column(image(Sprite("parade/title")).height(380), subtitle).gap(0);
    canvas->append(BIND(mainMenuDisplay, safeArea(stack(shade, name).at(anchor::kTopBar))));
}

Box& MenuStage::addPage(Box& page) {
    // Hidden from the start, as screens add their pages long before they open them.
    canvas->append(page.hidden());
    return page;
}

Box& MenuStage::addButtonPage(Box& buttons) {
    // As wide as the screen, so that a corner button may stand in its corner.
    Box& page =
        addPage(stack(safeArea(buttons.gap(20).width(kButtonColumnWidth).margin(0, 0, 0, 36).at(anchor::kBottom)))
                    .at(anchor::kFill));
    // Remembered so that open leaves the title visible above this page.
    pagesUnderTitle_.emplace_back(page);
    return page;
}

Box& MenuStage::addTallPage(Box& panel) {
    return addPage(stack(safeArea(panel.maxHeight(kTallestPage))).background(theme::kScrim));
}

// A null page closes the current one and leaves the title alone on the screen.
void MenuStage::open(Node* page, std::string_view sound) {
    play(sound);
    // The old page is hidden before the new one is shown, so reopening the page that is already
    // open leaves it active.
    if (openPage_) openPage_->setActive(false);
    openPage_ = page;
    // The title shows with no page or with a button page; other pages take its place.
    mainMenuDisplay->setActive(!page || std::find(pagesUnderTitle_.begin(), pagesUnderTitle_.end(), page) !=
                                            pagesUnderTitle_.end());
    if (!page) return;
    page->setActive(true);
    // The fade starts at 0.4 so that the page is visible at once; halfway through, its alpha is
    // 0.7.
    startRoutine(
        animate(kPageFadeTime, [fading = openPage_](float share) { fading->alpha = lerpClamped(0.4f, 1.0f, share); }));
}

void MenuStage::depart(SceneIndex scene, void (MenuStage::*openScene)()) {
    open(nullptr, "StartCampaign");
    services.audioManager->StopAudioWithFade(kMenuMusic);
    // Whatever an earlier game left in the hand-over must not join the new one.
    auto& game = record<LocalCampaignSave>();
    // Only these two lists are cleared. The custom and marathon armies, which their screens fill
    // before departing, live in other fields and are kept.
    game.LCS_list_PlayerArmy.clear();
    game.LCS_list_EnemyArmy.clear();
    record<AssignSceneToLoad>().sceneToLoad = scene;
    callAfter(kDepartureTime, openScene);
    // The title stays opaque for the first 40% of the time, as 2 - 2.5 * 0.4 = 1, and is gone at
    // 80%. With 3 seconds in all, it fades between 1.2 and 2.4 seconds, before the scene loads.
    startRoutine(animate(kDepartureTime, [this](float share) { mainMenuDisplay->alpha = clamp01(2 - 2.5f * share); }));
}

void MenuStage::setOutOnCampaign(SceneIndex scene, int backdropStage) {
    depart(scene, &MenuStage::LoadingCampaignScene);
    MM_Background->setOut(backdropStage, kDepartureTime);
}

void MenuStage::setOutToBattle(SceneIndex scene, std::optional<int> backdropStage) {
    depart(scene, &MenuStage::LoadCustomBattleScene);
    // Without a stage the backdrop is left alone, as for the marathon, which fades in a page of
    // its own.
    if (backdropStage) MM_Background->setOut(*backdropStage, kDepartureTime);
}

Button& menuButton(const Icon& icon, const Caption& caption, Action action) {
    return widen(button(std::move(action)), icon, caption);
}

Button& mainMenuButton(const Icon& icon, const Caption& caption, Action action) {
    return widen(primaryButton(std::move(action)), icon, caption);
}

Button& returnButton(const Caption& caption, Action action) {
    return button(Icon::Back, caption, std::move(action)).minWidth(380).at(anchor::kCenter);
}

Box& difficultyPanel(Label& name, const std::function<Action(Difficulty)>& choose, Action back) {
    constexpr EnumArray<Difficulty, const char*> kEmblems{"icons/round-shield", "icons/spartan-helmet",
                                                          "icons/centurion-helmet", "icons/laurel-crown"};
    Box& choices = grid(2);
    for (Difficulty difficulty : kEmblems.codes()) {
        // choose is called here, once for each difficulty, and only the action it returns goes to
        // the button. The function itself need not outlive this call.
        choices.append(
            button(Icon{kEmblems[difficulty], theme::kGold}, Texts::difficultyNames[difficulty], choose(difficulty))
                .height(kButtonHeight));
    }
    Label& explanation =
        label(Texts::text_DifficultiesInfo).tint(theme::kMuted).margin(12).named("text_DifficultiesInfo");
    return safeArea(panel(header(name, std::move(back)), well(scroll(explanation)), choices).at(anchor::kBottomBar));
}

}  // namespace velmora
