#pragma once

#include "shell/menu/menu_stage.h"

namespace velmora {

/// Rolls the credits. Until they have run through, a double tap shows or hides the way out.
class CreditsMove : public Behaviour {
public:
    CreditsMove(MenuStage& stage, std::function<void()> exited);

    void ClickOn_ShowCredits2();
    void ClickOn_ExitCredits();

private:
    Routine roll();
    void showExit(bool shown);

    Ref<MenuStage> stage_;
    std::function<void()> exited_;
    float scrollSpeed = 54;
    RoutineHandle rolling_;

    Ref<Node> UI_Credits;
    Ref<Node> contentRect;
    Ref<Scroll> scrollRect;
    /// Lies over the text while it rolls, so that it cannot be dragged.
    Ref<Node> dragShield_;
    Ref<Node> skipHint_;
    Ref<Button> button_ExitCredits;
};

}  // namespace velmora
