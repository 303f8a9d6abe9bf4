#pragma once

#include "platform/ui/controls.h"

namespace velmora {

/// Takes the pointer to the controls under it: presses buttons, drags sliders, and scrolls.
class PointerRouter {
public:
    /// The topmost node that blocks the pointer at a screen point, or null.
    static Node* nodeAt(Vec2 point);

    /// True if the press fell on the interface.
    bool press(Vec2 point);
    void move(Vec2 point);
    void release(bool counts);
    /// True if something there scrolls.
    bool wheel(Vec2 point, float notches);
    /// Lets a flung list glide on.
    void advance();

private:
    static Scroll* scrollAround(Node* node, int axis);
    void letGoOfButton();

    Ref<Node> pressed_;
    Ref<Button> button_;
    Ref<Slider> slider_;
    Ref<Scroll> scroll_;
    bool held_ = false;
    Vec2 pressedAt_;
    Vec2 position_;
    float scrolledThisFrame_ = 0;
    float glide_ = 0;
};

}  // namespace velmora
