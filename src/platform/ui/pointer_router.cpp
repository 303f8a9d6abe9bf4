/*
 * Turns presses, moves, releases and wheel turns into changes to buttons, sliders and scrolling
 * lists. A press picks its target once, and later moves go to that slider or, past the drag
 * threshold, to a list that takes the gesture away from the button. While the pointer is held,
 * advance measures the drag's speed; after release it lets the list glide on at that speed until
 * it is slow.
 */
#include "platform/ui/pointer_router.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/ui/canvas.h"

namespace velmora {
namespace {

constexpr float kDragThreshold = 24;
constexpr float kScrollPerNotch = 140;
constexpr float kGlideDecay = 4;
constexpr float kSlowestGlide = 40;

template <class Kind>
Kind* enclosing(Node* node) {
    for (; node; node = node->parentNode())
        if (auto* match = dynamic_cast<Kind*>(node)) return match;
    return nullptr;
}

Vec2 localPoint(const Node& node, Vec2 screenPoint) {
    return node.placementOnScreen().inverse().point(screenToPixel(screenPoint));
}

}  // namespace

Node* PointerRouter::nodeAt(Vec2 point) {
    const auto canvases = shownCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Node* node = (*canvas)->nodeAt(screenToPixel(point), (*canvas)->screenPlacement())) return node;
    return nullptr;
}

// Passes over lists with nothing to scroll, so a drag that begins in a short inner list moves a
// longer one around it.
Scroll* PointerRouter::scrollAround(Node* node, int axis) {
    for (Scroll* scroll = enclosing<Scroll>(node); scroll; scroll = enclosing<Scroll>(scroll->parentNode()))
        if (scroll->axis() == axis && scroll->range_ > 0) return scroll;
    return nullptr;
}

bool PointerRouter::press(Vec2 point) {
    held_ = true;
    pressedAt_ = position_ = point;
    scroll_ = nullptr;
    glide_ = 0;
    pressed_ = nodeAt(point);
    slider_ = enclosing<Slider>(pressed_);
    button_ = slider_ ? nullptr : enclosing<Button>(pressed_);
    if (button_) button_->pressed_ = button_->interactable;
    if (slider_) slider_->dragTo(localPoint(*slider_, point));
    return pressed_ != nullptr;
}

void PointerRouter::move(Vec2 point) {
    const Vec2 previous = std::exchange(position_, point);
    if (slider_) return slider_->dragTo(localPoint(*slider_, point));

    // The larger part of the drag picks the axis: (30, 10) is about 32 long, so it passes the
    // threshold and looks for a list of axis 0.
    if (const Vec2 drag = point - pressedAt_; !scroll_ && length(drag) > kDragThreshold) {
        scroll_ = scrollAround(pressed_, std::abs(drag.x) > std::abs(drag.y) ? 0 : 1);
        if (scroll_) letGoOfButton();
    }
    if (scroll_) {
        const float step = (localPoint(*scroll_, previous) - localPoint(*scroll_, point))[scroll_->axis()];
        scroll_->setOffset(scroll_->offset() + step);
        scrolledThisFrame_ += step;
    }
    if (button_) button_->pressed_ = button_->interactable && enclosing<Button>(nodeAt(point)) == button_;
}

void PointerRouter::release(bool counts) {
    held_ = false;
    slider_ = nullptr;
    // A copy, since the action may replace itself.
    const auto action = counts && button_ && button_->pressed_ ? button_->onClick : nullptr;
    // Let go before the action runs, so nothing here touches the button after the action has
    // changed the scene.
    letGoOfButton();
    if (action) action();
}

void PointerRouter::letGoOfButton() {
    if (button_) button_->pressed_ = false;
    button_ = nullptr;
}

bool PointerRouter::wheel(Vec2 point, float notches) {
    Node* node = nodeAt(point);
    Scroll* scroll = scrollAround(node, 1);
    if (!scroll) scroll = scrollAround(node, 0);
    if (scroll) scroll->setOffset(scroll->offset() - notches * kScrollPerNotch);
    return enclosing<Scroll>(node) != nullptr;
}

void PointerRouter::advance() {
    const float scrolled = std::exchange(scrolledThisFrame_, 0.0f);
    const float elapsed = unscaledDeltaTime();
    if (!scroll_ || elapsed <= 0) return;
    if (held_) {
        // Averaging smooths uneven frames, and holding still halves the speed each frame, so a
        // pause before release stops the fling. From rest, 10 units in 0.02 seconds give 250, and
        // the same again gives 375.
        glide_ = (glide_ + scrolled / elapsed) / 2;
        return;
    }
    scroll_->setOffset(scroll_->offset() + glide_ * elapsed);
    glide_ *= std::exp(-kGlideDecay * elapsed);
    if (std::abs(glide_) < kSlowestGlide) scroll_ = nullptr;
}

}  // namespace velmora
