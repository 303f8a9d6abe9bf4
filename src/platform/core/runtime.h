#pragma once

#include <deque>

#include "platform/application.h"
#include "platform/core/asset_store.h"
#include "platform/core/input_queue.h"
#include "platform/core/physics_world.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/voices.h"
#include "platform/random.h"

namespace velmora {

struct Clock {
    std::uint64_t frame = 0;
    double game = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    /// Game time that the fixed steps have yet to cover.
    double unstepped = 0;
};

/// Everything that an Application owns. Only the platform layer and its tools look inside.
struct Runtime {
    Application::Options options;
    Random rules;
    Random cosmetics;
    Clock clock;
    int targetFrameRate = 60;
    bool quitting = false;
    std::vector<std::string> problems;

    AssetStore assets;
    std::deque<std::shared_ptr<void>> records;
    Voices voices;
    InputQueue input;
    Scheduler scheduler;
    PhysicsWorld physics;
    Scene scene;
};

/// That of the Application which exists.
Runtime& runtime();
bool hasRuntime();

}  // namespace velmora
