#pragma once

#include <vector>

#include "platform/math.h"

namespace velmora {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Space, Enter, Escape, Shift, Control, Plus, Minus, Backspace,
    Back  // a phone's back gesture or button
    // clang-format on
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 position;  ///< A screen point (see device.h).
    Vec2 delta;     ///< Its movement in this frame.
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does in this frame. The mouse with its button down is a touch, and its wheel is a pinch of two
/// touches that lasts one frame. A press and its release never fall in the same frame.
struct Input {
    std::vector<Touch> touches;  ///< In the order of their beginning; one that ends is listed a last time.

    /// The pointer is the first touch, or the mouse.
    Vec2 pointerPosition;
    bool pointerPressed = false;
    bool pointerHeld = false;
    bool pointerReleased = false;
    /// The present or last press began on a control or a panel, and so is not meant for the field.
    bool controlSelected = false;
    /// A control or a panel lies under the pointer now.
    bool pointerOverInterface = false;

    std::vector<Key> keysHeld;
    std::vector<Key> keysPressed;

    int touchCount() const { return int(touches.size()); }
    bool keyHeld(Key key) const { return std::count(keysHeld.begin(), keysHeld.end(), key) > 0; }
    bool keyPressed(Key key) const { return std::count(keysPressed.begin(), keysPressed.end(), key) > 0; }
    /// By how many reference pixels exactly two touches spread in this frame; otherwise 0.
    float pinch() const {
        if (touches.size() != 2) return 0;
        const Touch &a = touches[0], &b = touches[1];
        return distance(a.position, b.position) - distance(a.position - a.delta, b.position - b.delta);
    }
};

const Input& input();

}  // namespace velmora
