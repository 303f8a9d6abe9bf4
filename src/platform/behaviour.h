#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "platform/clock.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace velmora {

class Collider;
struct Collision;

/// A component that the frame loop calls. A frame runs: input, fixed steps (each followed by its contact callbacks and
/// the routines that wait for it), onStart, onUpdate, delayed calls, routines, onLateUpdate, end-of-frame routines,
/// destruction, drawing. Within each, older behaviours come first.
class Behaviour : public Component {
public:
    /// Runs the routine's first step at once. On an inactive object it starts nothing and returns an empty handle.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle) { handle.stop(); }
    void stopAllRoutines();

    /// `callAfter(3, &UnitMovement::ResetCharge)`. Delays count game time; a delay of 0 runs on the next pass.
    template <class Self>
    void callAfter(float delay, void (Self::*method)()) {
        callRepeating(delay, 0, method);
    }
    /// A delayed call that has no name to be cancelled by.
    void callAfter(float delay, std::function<void()> call) { schedule({}, delay, 0, std::move(call)); }
    template <class Self>
    void callRepeating(float delay, float period, void (Self::*method)()) {
        schedule(keyOf(method), delay, period, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    /// Cancels every pending or repeating call of that method.
    template <class Self>
    void cancelCall(void (Self::*method)()) {
        cancel(keyOf(method));
    }
    template <class Self>
    bool isCallPending(void (Self::*method)()) const {
        return isPending(keyOf(method));
    }
    void cancelAllCalls();

protected:
    /// The first frame: runs once, before the first update, as soon as the behaviour is live. Overrides of these four
    /// must not call Behaviour's own.
    virtual void onStart() {}
    virtual void onUpdate() { updates_ = false; }
    virtual void onLateUpdate() { updatesLate_ = false; }
    virtual void onFixedUpdate() { updatesFixed_ = false; }

    /// Both objects of a contact hear of it, after the step. A trigger is also left when either collider is switched
    /// off or destroyed.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}

private:
    friend class Scheduler;
    friend class PhysicsWorld;
    using CallKey = std::array<char, 2 * sizeof(void*)>;

    template <class Method>
    static CallKey keyOf(Method method) {
        static_assert(sizeof(method) <= sizeof(CallKey));
        CallKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    void schedule(CallKey key, float delay, float period, std::function<void()> call);
    void cancel(CallKey key);
    bool isPending(CallKey key) const;
    void attach() final;
    void onObjectDeactivated() final { stopAllRoutines(); }
    Behaviour* asBehaviour() final { return this; }

    // Cleared by the callbacks that are not overridden, so that idle behaviours cost nothing.
    bool updates_ = true;
    bool updatesLate_ = true;
    bool updatesFixed_ = true;
};

}  // namespace velmora
