#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace velmora {

/// A started routine, with those that it is waiting for stacked on top.
struct detail::RoutineState {
    Ref<Behaviour> owner;
    std::vector<Routine::Frame> frames;
    Wait::Kind waitsFor = Wait::Kind::Frame;
    double wakeAt = 0;
    std::uint64_t waitingSinceFrame = 0;
    bool stepping = false;
    bool stopped = false;

    void stop();
    ~RoutineState() { stop(); }
};

/// Calls the behaviours of the scene: their callbacks, their delayed calls and their routines.
class Scheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    void add(Behaviour& behaviour) { unstarted_.push_back(behaviour); }
    void clear() { *this = {}; }

    void start();
    void update() { callEach(updating_, &Behaviour::onUpdate, &Behaviour::updates_); }
    void lateUpdate() { callEach(updatingLate_, &Behaviour::onLateUpdate, &Behaviour::updatesLate_); }
    void fixedUpdate() { callEach(updatingFixed_, &Behaviour::onFixedUpdate, &Behaviour::updatesFixed_); }
    void runCalls();
    void resumeRoutines(Phase phase);

private:
    friend class Behaviour;
    using Behaviours = std::vector<Ref<Behaviour>>;

    struct Call {
        Ref<Behaviour> owner;  ///< Null once the call is over.
        Behaviour::CallKey key;
        double due;
        float period;
        std::function<void()> run;
    };

    static void callEach(Behaviours& behaviours, void (Behaviour::*callback)(), bool Behaviour::*wanted);
    static void step(detail::RoutineState& routine);
    RoutineHandle startRoutine(Behaviour& owner, Routine routine);

    Behaviours unstarted_;
    Behaviours updating_;
    Behaviours updatingLate_;
    Behaviours updatingFixed_;
    std::vector<Call> calls_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace velmora
