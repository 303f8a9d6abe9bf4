/*
 * Runs the game in an SDL window. runInWindow checks for a display, builds a session that holds
 * the presenter, the sound device and the application, and hands its frame function to the host's
 * main loop. Each frame takes in events and the host's requests before it measures time; unless
 * the window is hidden, it then advances the game, draws it, shows it and updates the sound. The
 * number it returns sets the pace, and 0 ends the loop.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <random>

#include "platform/application.h"
#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/device.h"
#include "platform/key_names.h"
#include "platform/window/audio_device.h"
#include "platform/window/muted_standard_error.h"
#include "platform/window/presenter.h"

namespace velmora {
namespace {

// The mouse is posted as one more finger, under an id of its own.
constexpr std::int64_t kMouseFinger = -1;
// A hidden game stands still, but the loop still has to poll for events to notice its return or a
// quit.
constexpr int kFrameRateWhileHidden = 10;
/// A longer gap between frames means that the game was put to sleep.
constexpr float kLongestStall = 2;

/// SDL falls back on drivers that show nothing.
bool hasDisplay() {
    // On success the video system stays open for the presenter. Standard error is muted only
    // within this statement.
    if (const MutedStandardError muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver asked for by hint is accepted even if it shows nothing.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

/// The game in its window: feeds it events and time, and shows and plays what comes of them.
class Session {
public:
    Session(const char* title, std::function<void(int)> buildScene)
        : presenter_(title),
          application_({.buildScene = std::move(buildScene),
                        .dataFolder = host::defaultDataFolder(),
                        .seed = std::random_device()(),
                        .screenPixels = presenter_.pixels(),
                        .decodeInBackground = true}) {
        // Uploads a picture once it is read, so that its first drawing need not. The function
        // holds this session's address, so the session must not be moved.
        runtime().assets.onPictureRead = [this](Texture& texture) { presenter_.upload(texture); };
    }

    bool hasWindow() const { return presenter_.window() != nullptr; }

    /// Returns the frame rate to go on at, or 0 at the end.
    int frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (host::takeGraphicsReset()) presenter_.restart();
        if (host::takeBackRequest()) {
            // Posted as a pair, so the key does not stay down.
            application_.post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
            application_.post({.kind = InputEvent::Kind::KeyUp, .key = Key::Back});
        }
        if (closed_ || application_.wantsToQuit()) {
            // In a browser the session outlives the loop, so the sound is stopped here and not
            // left to a destructor.
            speakers_.pause(true);
            return 0;
        }

        const std::uint64_t now = SDL_GetPerformanceCounter();
        // Read in hidden frames too, so the time spent hidden does not pile up in lastFrameAt_.
        const float elapsed =
            float(double(now - std::exchange(lastFrameAt_, now)) / double(SDL_GetPerformanceFrequency()));
        const bool wasHidden = std::exchange(hidden_, inBackground_ || (SDL_GetWindowFlags(presenter_.window()) &
                                                                        (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)));
        speakers_.pause(hidden_);
        if (hidden_) return kFrameRateWhileHidden;

        application_.resize(presenter_.pixels());
        // The first frame after being hidden, and one after a long stall, passes no time: a gap of
        // 3 seconds counts as 0, while 1.5 counts in full.
        application_.frame(wasHidden || elapsed > kLongestStall ? 0 : elapsed);
        application_.draw(list_);
        presenter_.show(list_);
        // After the game's frame, so voices begun in it are heard at once.
        speakers_.update();
        return application_.targetFrameRate();
    }

private:
    void handle(const SDL_Event& event) {
        using Kind = InputEvent::Kind;
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_APP_WILLENTERBACKGROUND: inBackground_ = true; break;
            case SDL_APP_DIDENTERFOREGROUND: inBackground_ = false; break;
            case SDL_RENDER_DEVICE_RESET: presenter_.restart(); break;
            case SDL_FINGERDOWN: postFinger(Kind::Down, event.tfinger); break;
            case SDL_FINGERMOTION: postFinger(Kind::Move, event.tfinger); break;
            case SDL_FINGERUP: postFinger(Kind::Up, event.tfinger); break;
            case SDL_MOUSEMOTION: postMouse(Kind::Move, event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    postMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
                              event.button.y);
                break;
            // Posted at the mouse's last known place, with fractions of a notch kept.
            case SDL_MOUSEWHEEL: application_.post({Kind::Wheel, mouse_, kMouseFinger, event.wheel.preciseY}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys that keyNamed does not know are dropped. SDL's repeats of a held key are
                // posted as further KeyDown events.
                if (const auto key = keyNamed(SDL_GetKeyName(event.key.keysym.sym)))
                    application_.post({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key});
                break;
            default: break;
        }
    }

    // SDL gives a finger's place as a fraction of the window, so 0.5 across 1080 pixels is pixel
    // 540.
    void postFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger) {
        application_.post({kind, pixelToScreen(Vec2{finger.x, finger.y} * screenPixels()), finger.fingerId});
    }

    // The mouse comes in window units, which can be fewer than pixels on a dense display. At 273
    // in a window 546 wide with 1092 pixels, the fraction is 0.5 and the pixel 546.
    void postMouse(InputEvent::Kind kind, int x, int y) {
        int width = 1, height = 1;
        SDL_GetWindowSize(presenter_.window(), &width, &height);
        mouse_ = pixelToScreen(Vec2(x, y) / Vec2(width, height) * screenPixels());
        application_.post({kind, mouse_, kMouseFinger});
    }

    // The application's textures and sounds must go before the devices that hold them.
    Presenter presenter_;
    AudioDevice speakers_;
    Application application_;
    DrawList list_;
    Vec2 mouse_;
    std::uint64_t lastFrameAt_ = SDL_GetPerformanceCounter();
    bool closed_ = false;
    bool inBackground_ = false;
    bool hidden_ = true;
};

}  // namespace

int runInWindow(const char* title, std::function<void(int)> buildScene) {
    // With both hints off, a touch does not arrive a second time as a mouse event, nor a click as
    // a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this when a texture is created, so it must be set before the session uploads any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto session = hasDisplay() ? std::make_shared<Session>(title, std::move(buildScene)) : nullptr;
    if (!session || !session->hasWindow()) {
        fmt::print(stderr, "{} needs a display to open its window on, and found none.\n", title);
        return 1;
    }
    SDL_StopTextInput();
    // The session moves into the loop's function, so this scope no longer keeps it alive when
    // SDL_Quit runs. It is shared because std::function needs something it can copy.
    host::runMainLoop([session = std::move(session)] { return session->frame(); });
    SDL_Quit();
    return 0;
}

}  // namespace velmora
