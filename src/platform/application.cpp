/*
 * Runs the game frame by frame and gives the rest of the platform its access to the one Runtime.
 * The constructor publishes that Runtime through a file-level pointer, and the free functions
 * below reach the clock, the random generators, the options and the records through it. frame()
 * fixes the order in which loads, input, physics, behaviours and sound advance. Calling the free
 * functions that need a Runtime while no Application exists aborts the program.
 */
#include "platform/application.h"

#include <cstdio>

#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/device.h"
#include "platform/drawing/scene_painter.h"
#include "platform/record.h"
#include "platform/scenes.h"

namespace velmora {
namespace {

constexpr float kLongestFrame = 0.2f;
constexpr float kReferenceShortSide = 1080;

Runtime* current = nullptr;

[[noreturn]] void misuse(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Spends the frame's game time in steps of 0.02 and carries the rest over: a frame of 0.05 runs
// two steps and leaves about 0.01 for the next. While they run, clock.delta holds the step length,
// so deltaTime() is right inside fixed updates; the frame's own value is put back afterwards.
void runFixedSteps(Runtime& run) {
    const float frameDelta = std::exchange(run.clock.delta, kFixedStep);
    for (run.clock.unstepped += frameDelta; run.clock.unstepped >= kFixedStep; run.clock.unstepped -= kFixedStep) {
        run.physics.beginStep();
        run.scheduler.fixedUpdate();
        run.physics.step();
        run.scheduler.resumeRoutines(Scheduler::Phase::FixedStep);
        run.physics.endStep();
    }
    run.clock.delta = frameDelta;
}

// Screen points are scaled so that the shorter side measures 1080 of them. A screen of 720 x 1280
// pixels has 2/3 pixel per point and a screenSize() of 1080 x 1920.
float pixelsPerPoint() {
    return std::min(screenPixels().x, screenPixels().y) / kReferenceShortSide;
}

}  // namespace

Runtime& runtime() {
    if (!current) misuse("No Application exists.");
    return *current;
}

bool hasRuntime() {
    return current != nullptr;
}

Application::Application(Options options) : runtime_(std::make_unique<Runtime>()) {
    if (current) misuse("Only one Application can exist at a time.");
    // Must precede scene.open(), since code that builds the scene may call runtime(). The
    // generators and options are also set by then.
    current = runtime_.get();
    runtime_->rules = Random(options.seed);
    // The inverted seed gives cosmetics a stream of their own that still repeats with the run's
    // seed.
    runtime_->cosmetics = Random(~options.seed);
    runtime_->options = std::move(options);
    runtime_->scene.open(0);
}

Application::~Application() {
    // The scene closes while the Runtime is whole, and current is cleared last, so that code run
    // during the teardown can still find it.
    runtime_->scene.close();
    runtime_.reset();
    current = nullptr;
}

void Application::post(const InputEvent& event) {
    runtime_->input.post(event);
}

void Application::frame(float realSeconds) {
    Runtime& run = *runtime_;
    Clock& clock = run.clock;
    ++clock.frame;
    // A long stall counts as 0.2 seconds, which at normal speed limits a frame to about ten fixed
    // steps.
    clock.realDelta = std::min(realSeconds, kLongestFrame);
    clock.real += clock.realDelta;

    run.scene.beginFrame();
    run.assets.deliver();
    run.input.advance();

    // The scale is read once here, so a change made later in the frame affects game time from the
    // next frame on.
    clock.delta = clock.realDelta * clock.scale;
    clock.game += clock.delta;
    runFixedSteps(run);
    run.scheduler.start();
    run.scheduler.update();
    run.scheduler.runCalls();
    run.scheduler.resumeRoutines(Scheduler::Phase::Frame);
    // What this frame has made is started now, so that it is never drawn half set up.
    run.scheduler.start();
    run.scheduler.lateUpdate();
    run.scheduler.resumeRoutines(Scheduler::Phase::EndOfFrame);
    run.scene.endFrame();
    // The clamped time, or a sound begun after a stall would count as over before it was heard.
    run.voices.advance(clock.realDelta);
}

void Application::draw(DrawList& list) {
    paintScene(list);
}

void Application::resize(Vec2 pixels) {
    runtime_->options.screenPixels = pixels;
}

bool Application::wantsToQuit() const {
    return runtime_->quitting;
}

int Application::targetFrameRate() const {
    return runtime_->targetFrameRate;
}

double Application::physicsSeconds() const {
    return runtime_->physics.secondsInLibrary();
}

std::size_t detail::newRecordSlot() {
    static std::size_t count = 0;
    return count++;
}

// Slot numbers last for the whole process, but the records belong to the Runtime, so a new
// Application starts with empty ones. The list grows when a slot is first asked for.
std::shared_ptr<void>& detail::recordSlot(std::size_t slot) {
    auto& records = runtime().records;
    if (slot >= records.size()) records.resize(slot + 1);
    return records[slot];
}

Random& rng() {
    return runtime().rules;
}

Random& cosmeticRng() {
    return runtime().cosmetics;
}

float deltaTime() {
    return runtime().clock.delta;
}

float unscaledDeltaTime() {
    return runtime().clock.realDelta;
}

double gameTime() {
    return runtime().clock.game;
}

double realTime() {
    return runtime().clock.real;
}

float timeScale() {
    return runtime().clock.scale;
}

// A negative scale becomes 0, which pauses the game rather than running it backwards.
void setTimeScale(float scale) {
    runtime().clock.scale = std::max(scale, 0.0f);
}

Vec2 screenPixels() {
    return runtime().options.screenPixels;
}

Vec2 screenSize() {
    return screenPixels() / pixelsPerPoint();
}

// Screen points count upwards from the bottom, pixels downwards from the top: on a 1080 x 1920
// screen, point (0, 0) is pixel (0, 1920). pixelToScreen() is the inverse.
Vec2 screenToPixel(Vec2 screenPoint) {
    return {screenPoint.x * pixelsPerPoint(), screenPixels().y - screenPoint.y * pixelsPerPoint()};
}

Vec2 pixelToScreen(Vec2 pixel) {
    return Vec2{pixel.x, screenPixels().y - pixel.y} / pixelsPerPoint();
}

void setTargetFrameRate(int framesPerSecond) {
    runtime().targetFrameRate = std::max(framesPerSecond, 1);
}

void quitApplication() {
    runtime().quitting = true;
}

void holdAttention(bool held) {
    host::holdAttention(held);
}

}  // namespace velmora
