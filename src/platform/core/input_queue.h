#pragma once

#include <deque>

#include "platform/application.h"
#include "platform/ui/pointer_router.h"

namespace velmora {

/// Turns the events that arrive between frames into each frame's Input, and offers the pointer to the interface first.
class InputQueue {
public:
    void post(const InputEvent& event) { events_.push_back(event); }
    void advance();
    const Input& state() const { return state_; }

private:
    void forgetLastFrame();
    /// False if the event has to wait for the next frame.
    bool apply(const InputEvent& event);
    bool applyTouch(const InputEvent& event);
    bool applyWheel(const InputEvent& event);

    std::deque<InputEvent> events_;
    Input state_;
    std::vector<std::int64_t> fingers_;  ///< Beside state_.touches.
    std::optional<std::int64_t> pointerFinger_;
    bool wheeled_ = false;
    PointerRouter router_;
};

}  // namespace velmora
