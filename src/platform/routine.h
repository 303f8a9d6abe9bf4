#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {
namespace detail {
struct RoutineState;
}

/// A coroutine that a Behaviour starts. It waits with `co_await seconds(1)`, `nextFrame()` and their kin, and runs
/// another routine to its end with `co_await Other()`. Take arguments by value, and do not make one of a capturing
/// lambda: references and captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame };
    Kind kind;
    float duration = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Frames go on while the game is paused; game time and fixed steps do not. A timed wait lasts at least a frame.
inline Wait nextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, gameSeconds};
}
inline Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}
inline Wait nextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Tests the condition at once and then every frame: `co_await until([this] { return arrived; });`
Routine until(std::function<bool()> condition);

/// Calls `step` every frame with the share, 0 to 1, of `duration` in game time that has passed, and last with 1.
Routine animate(float duration, std::function<void(float)> step);

/// Names a started routine. It tests true from when it is assigned until it is cleared with `= {}`, also after the
/// routine has ended; running() tells whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return state_ != nullptr; }
    bool running() const;
    /// A routine that is stopped from inside its own step runs on to its next wait and ends there.
    void stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::RoutineState> state_;
};

}  // namespace velmora
