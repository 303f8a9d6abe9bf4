#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/input.h"

namespace velmora {

class DrawList;
struct Runtime;

/// What a finger, the mouse or the keyboard did, at a screen point.
struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel, KeyDown, KeyUp };
    Kind kind;
    Vec2 position;
    std::int64_t finger = 0;
    float notches = 0;
    Key key = Key::Space;
};

/// One run of the game. It owns the records, the clock and the running scene, and everything in platform/ speaks to
/// the Application that exists. It needs no display: a Window shows it, and tools drive it frame by frame.
class Application {
public:
    struct Options {
        /// Fills the empty scene of that index. The run opens with scene 0.
        std::function<void(int)> buildScene;
        std::string dataFolder;
        std::uint64_t seed = 1;
        Vec2 screenPixels{1080, 1920};
        /// Reads pictures ahead, off the main thread. Without it loads take one frame, so that runs repeat exactly.
        bool decodeInBackground = false;
    };

    explicit Application(Options options);
    ~Application();

    void post(const InputEvent& event);
    /// Runs one frame that took so much real time.
    void frame(float realSeconds);
    void draw(DrawList& list);

    void resize(Vec2 pixels);
    bool wantsToQuit() const;
    int targetFrameRate() const;
    /// The time that this run has spent inside the physics library's step.
    double physicsSeconds() const;

private:
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace velmora
