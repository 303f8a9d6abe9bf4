#pragma once

#include <optional>
#include <string_view>

#include "platform/behaviour.h"
#include "shell/loader/scene_services.h"
#include "widgets/widgets.h"

namespace velmora {

class Backdrop;

constexpr std::string_view kForwardSound = "SelectSmallUI";
constexpr std::string_view kBackSound = "SelectSmallUI2";
constexpr std::string_view kMenuMusic = "MainMenuMusic";

/// What the menu's screens share: the backdrop, the title, the one page that is open, and the way out to a game.
class MenuStage : public Behaviour {
public:
    MenuStage(SceneServices services, Canvas& canvas, Backdrop& backdrop);

    const SceneServices services;
    const Ref<Canvas> canvas;
    const Ref<Backdrop> MM_Background;

    /// Adds a closed page that fills the screen.
    Box& addPage(Box& page);
    /// Adds a closed page of buttons within reach of the thumb, under the title.
    Box& addButtonPage(Box& buttons);
    /// Adds a closed page that is one panel, as tall as a phone.
    Box& addTallPage(Box& panel);

    /// Closes the open page and opens this one, if any.
    void open(Node* page, std::string_view sound = {});
    void play(std::string_view sound) const { services.audioManager->PlayAudio(sound); }

    /// Sounds the departure and opens the loader a little later, while the backdrop moves in on a stage of the road.
    /// What is to be played must have been handed over.
    void setOutOnCampaign(SceneIndex scene, int backdropStage);
    /// The same for a battle of the battles page; the backdrop stays where it is without a stage.
    void setOutToBattle(SceneIndex scene, std::optional<int> backdropStage = {});

private:
    void depart(SceneIndex scene, void (MenuStage::*openScene)());
    void LoadingCampaignScene() { openLoader(); }
    void LoadCustomBattleScene() { openLoader(); }

    Ref<Node> mainMenuDisplay;
    Ref<Node> openPage_;
    std::vector<Ref<Node>> pagesUnderTitle_;
};

/// A wide button of a page of buttons.
Button& menuButton(const Icon& icon, const Caption& caption, Action action);
Button& mainMenuButton(const Icon& icon, const Caption& caption, Action action);
Button& returnButton(const Caption& caption, Action action);

/// The explanation of the difficulties, and a button for each.
Box& difficultyPanel(Label& name, const std::function<Action(Difficulty)>& choose, Action back);

}  // namespace velmora
