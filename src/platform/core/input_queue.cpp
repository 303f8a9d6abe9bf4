/*
 * Turns queued input events into the state that the game reads during a frame. advance() clears
 * what belonged to the last frame, then applies events in order until one has to wait for the next
 * frame. That event and those behind it stay queued, so quick presses and releases are not lost.
 * The first finger down also acts as the pointer and drives the interface router, and the mouse
 * wheel is shown to the game as two fingers pinching.
 */
#include "platform/core/input_queue.h"

#include "platform/core/runtime.h"

namespace velmora {
namespace {

constexpr float kPinchPerNotch = 120;
constexpr float kWheelFingersApart = 2000;
/// How far each of the two fingers can move in one frame.
constexpr float kWidestSpread = 4 * kPinchPerNotch;

}  // namespace

void InputQueue::advance() {
    forgetLastFrame();
    bool anyEvent = false;
    for (; !events_.empty() && apply(events_.front()); events_.pop_front()) anyEvent = true;
    if (anyEvent) state_.pointerOverInterface = PointerRouter::nodeAt(state_.pointerPosition) != nullptr;
    router_.advance();
}

void InputQueue::forgetLastFrame() {
    // The wheel's touches are made up and have no entry in fingers_. They must go before the loop,
    // which relies on both lists having matching positions.
    if (std::exchange(wheeled_, false)) state_.touches.clear();
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = state_.touches.size(); i-- > 0;) {
        if (state_.touches[i].phase == TouchPhase::Ended) {
            state_.touches.erase(state_.touches.begin() + int(i));
            fingers_.erase(fingers_.begin() + int(i));
        } else {
            state_.touches[i] = {state_.touches[i].position, {}, TouchPhase::Stationary};
        }
    }
    state_.pointerPressed = state_.pointerReleased = false;
    state_.keysPressed.clear();
}

bool InputQueue::apply(const InputEvent& event) {
    // A touchpad sends several wheel events a frame, with the pointer's own moves between them.
    if (wheeled_ && event.kind != InputEvent::Kind::Wheel && event.kind != InputEvent::Kind::Move) return false;
    switch (event.kind) {
        case InputEvent::Kind::Wheel: return applyWheel(event);
        case InputEvent::Kind::KeyDown:
            // A repeated KeyDown from a key that is held down is not a new press.
            if (state_.keyHeld(event.key)) return true;
            state_.keysHeld.push_back(event.key);
            state_.keysPressed.push_back(event.key);
            return true;
        case InputEvent::Kind::KeyUp:
            // A release in the same frame as its press waits, so the key is seen as held for at
            // least one frame.
            if (state_.keyPressed(event.key)) return false;
            std::erase(state_.keysHeld, event.key);
            return true;
        default: return applyTouch(event);
    }
}

bool InputQueue::applyTouch(const InputEvent& event) {
    const auto known = std::find(fingers_.begin(), fingers_.end(), event.finger);
    if (known == fingers_.end()) {
        if (event.kind != InputEvent::Kind::Down) return true;
        // A new finger waits until the next frame, or the pointer could be released and pressed in
        // the same one.
        if (state_.pointerReleased) return false;
        // The pointer is given to a finger that lands when no other is listed. If the first finger
        // lifts while a second stays, the second does not take over.
        if (fingers_.empty()) {
            pointerFinger_ = event.finger;
            state_.pointerPosition = event.position;
            state_.pointerPressed = state_.pointerHeld = true;
            state_.controlSelected = router_.press(event.position);
        }
        fingers_.push_back(event.finger);
        state_.touches.push_back({event.position, {}, TouchPhase::Began});
        return true;
    }

    // The game sees each press where it fell, and each release on its own.
    Touch& touch = state_.touches[known - fingers_.begin()];
    // A tap thus takes two frames: Began in the first, Ended in the next.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) return false;
    const bool ends = event.kind == InputEvent::Kind::Up || event.kind == InputEvent::Kind::Cancel;
    // A cancelled touch ends where it last was; the event's own position is not used.
    const Vec2 position = event.kind == InputEvent::Kind::Cancel ? touch.position : event.position;
    // Several moves in one frame add up: from 10 to 13 and then to 18 leaves a delta of 8.
    touch = {position, touch.delta + position - touch.position, ends ? TouchPhase::Ended : TouchPhase::Moved};
    if (pointerFinger_ != event.finger) return true;

    state_.pointerPosition = position;
    router_.move(position);
    if (ends) {
        pointerFinger_.reset();
        state_.pointerHeld = false;
        state_.pointerReleased = true;
        router_.release(event.kind == InputEvent::Kind::Up);
    }
    return true;
}

bool InputQueue::applyWheel(const InputEvent& event) {
    // Real fingers take precedence over the wheel, and the router is asked before a pinch is made
    // of it.
    if (!fingers_.empty() || router_.wheel(event.position, event.notches)) return true;
    const Vec2 reach{kWheelFingersApart / 2, 0};
    // Each finger moves 60 points per notch, so the gap changes by 120. Further wheel events in
    // the frame add to this: two of one notch each give 60, then 120.
    const float wanted = event.notches * kPinchPerNotch / 2 + (wheeled_ ? state_.touches[1].delta.x : 0);
    // At the limit of 480 the fingers came from 2000 - 960 = 1040 apart, so their earlier
    // positions do not meet or cross.
    const Vec2 spread{std::clamp(wanted, -kWidestSpread, kWidestSpread), 0};
    state_.touches = {{event.position - reach, -spread, TouchPhase::Moved},
                      {event.position + reach, spread, TouchPhase::Moved}};
    state_.pointerPosition = event.position;
    state_.controlSelected = false;
    wheeled_ = true;
    return true;
}

const Input& input() {
    return runtime().input.state();
}

}  // namespace velmora
