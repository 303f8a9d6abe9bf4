/*
 * Runs the behaviours' callbacks, delayed calls and coroutines. A new behaviour waits in one list
 * until start() moves it to the callback lists. Calls and routines are cancelled by a mark, a
 * cleared owner or a stopped flag, and erased later, so that a callback can cancel them while
 * their list is being walked.
 */
#include "platform/core/scheduler.h"

#include "platform/core/runtime.h"

namespace velmora {
namespace {

/// Thirty frames of a thirtieth are a second, whatever their rounding.
constexpr double kTimeTolerance = 1e-5;

bool isDue(const detail::RoutineState& routine, Scheduler::Phase phase, const Clock& clock) {
    // A wait begun in frame 10 ends in frame 11 at the earliest, even if its duration is zero.
    // Waits for a fixed step or the end of the frame have no such limit.
    const bool laterFrame = phase == Scheduler::Phase::Frame && clock.frame > routine.waitingSinceFrame;
    switch (routine.waitsFor) {
        case Wait::Kind::Frame: return laterFrame;
        case Wait::Kind::GameTime: return laterFrame && clock.game + kTimeTolerance >= routine.wakeAt;
        case Wait::Kind::RealTime: return laterFrame && clock.real + kTimeTolerance >= routine.wakeAt;
        case Wait::Kind::FixedStep: return phase == Scheduler::Phase::FixedStep;
        case Wait::Kind::EndOfFrame: return phase == Scheduler::Phase::EndOfFrame;
    }
    return false;
}

}  // namespace

void Scheduler::start() {
    // An onStart() may add behaviours, and the index lets this same pass reach them. Those that
    // are not live stay listed for a later pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* behaviour = unstarted_[i];
        if (!behaviour || !behaviour->isLive()) continue;
        unstarted_[i] = nullptr;
        for (Behaviours* list : {&updating_, &updatingLate_, &updatingFixed_}) list->push_back(behaviour);
        behaviour->onStart();
    }
    std::erase(unstarted_, nullptr);
}

void Scheduler::callEach(Behaviours& behaviours, void (Behaviour::*callback)(), bool Behaviour::*wanted) {
    bool anyIdle = false;
    // Callbacks cannot lengthen this list, because new behaviours go to unstarted_ first.
    for (Behaviour* behaviour : behaviours) {
        if (behaviour && behaviour->isLive()) (behaviour->*callback)();
        anyIdle |= !behaviour || !(behaviour->*wanted);
    }
    if (anyIdle)
        std::erase_if(behaviours, [wanted](Behaviour* behaviour) { return !behaviour || !(behaviour->*wanted); });
}

void Scheduler::runCalls() {
    const double now = gameTime() + kTimeTolerance;
    // Positions are gathered beforehand, so a call that is added by another one waits for the next
    // pass.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (calls_[i].due <= now) due.push_back(i);
    if (due.empty()) return;

    std::stable_sort(due.begin(), due.end(), [this](auto a, auto b) { return calls_[a].due < calls_[b].due; });
    for (const std::size_t i : due) {
        Call& call = calls_[i];
        if (!call.owner) continue;
        // Both fields are settled before the call runs, so a single call is no longer pending
        // within its own callback. A repeating call runs once per pass: if it was due at 0.1 with
        // a period of 0.1 and the time is 0.35, it is next due at 0.2 and catches up in later
        // passes.
        call.due += call.period;
        if (call.period <= 0) call.owner = nullptr;
        const auto run = call.run;  // A copy, since it may add calls.
        run();
    }
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

void Scheduler::resumeRoutines(Phase phase) {
    const Clock& clock = runtime().clock;
    // The count is fixed at the start, since startRoutine() has already run any newcomer up to its
    // first wait.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        detail::RoutineState& routine = *routines_[i];
        if (!routine.stopped && isDue(routine, phase, clock)) step(routine);
    }
    if (phase == Phase::EndOfFrame) std::erase_if(routines_, [](const auto& routine) { return routine->stopped; });
}

// Resumes the innermost frame until the routine has to wait. A finished frame is popped and its
// caller goes on at once. If a new frame lies on top, the resumed one awaits another routine,
// which runs next; if the top is unchanged, it has met a Wait.
void Scheduler::step(detail::RoutineState& routine) {
    routine.stepping = true;
    while (!routine.frames.empty()) {
        const Routine::Frame frame = routine.frames.back();
        frame.resume();
        if (frame.done()) {
            routine.frames.pop_back();
            frame.destroy();
        } else if (routine.frames.back() == frame) {
            break;
        }
    }
    routine.stepping = false;
    if (routine.stopped || routine.frames.empty()) routine.stop();
}

RoutineHandle Scheduler::startRoutine(Behaviour& owner, Routine routine) {
    const auto state = std::make_shared<detail::RoutineState>();
    state->owner = owner;
    routine.frame_.promise().state = state.get();
    state->frames.push_back(std::exchange(routine.frame_, nullptr));
    // The routine is listed before its first step, so that stopAllRoutines() finds it even when
    // called from within.
    routines_.push_back(state);
    step(*state);
    return RoutineHandle(state);
}

void detail::RoutineState::stop() {
    stopped = true;
    // A coroutine cannot be destroyed while it runs, so step() calls stop() again once it has
    // suspended.
    if (stepping) return;
    while (!frames.empty()) {
        const Routine::Frame frame = frames.back();
        frames.pop_back();
        frame.destroy();
    }
}

// The awaited routine joins its caller's state and hands over its frame, so both are resumed and
// stopped as one.
void Routine::await_suspend(Frame caller) {
    detail::RoutineState* state = frame_.promise().state = caller.promise().state;
    state->frames.push_back(std::exchange(frame_, nullptr));
}

void Wait::await_suspend(Routine::Frame frame) const {
    const Clock& clock = runtime().clock;
    detail::RoutineState& routine = *frame.promise().state;
    routine.waitsFor = kind;
    routine.wakeAt = (kind == Kind::RealTime ? clock.real : clock.game) + duration;
    routine.waitingSinceFrame = clock.frame;
}

bool RoutineHandle::running() const {
    return state_ && !state_->stopped;
}

void RoutineHandle::stop() const {
    // The copy keeps the routine whole should this handle lie in one of its frames.
    if (const auto state = state_) state->stop();
}

void Behaviour::attach() {
    runtime().scheduler.add(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (!object().activeInHierarchy()) return {};
    return runtime().scheduler.startRoutine(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() {
    for (const auto& routine : runtime().scheduler.routines_)
        if (routine->owner == this) routine->stop();
}

void Behaviour::schedule(CallKey key, float delay, float period, std::function<void()> call) {
    runtime().scheduler.calls_.push_back({this, key, gameTime() + delay, period, std::move(call)});
}

// Only clears the owner. Erasing here would shift the positions that runCalls() holds if a call
// cancels another.
void Behaviour::cancel(CallKey key) {
    for (auto& call : runtime().scheduler.calls_)
        if (call.owner == this && call.key == key) call.owner = nullptr;
}

void Behaviour::cancelAllCalls() {
    for (auto& call : runtime().scheduler.calls_)
        if (call.owner == this) call.owner = nullptr;
}

bool Behaviour::isPending(CallKey key) const {
    const auto& calls = runtime().scheduler.calls_;
    return std::any_of(calls.begin(), calls.end(),
                       [&](const auto& call) { return call.owner == this && call.key == key; });
}

}  // namespace velmora
