#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"

namespace velmora {

class Node;

/// The short names of the languages, in the order of Language.
inline constexpr std::array<std::string_view, 5> kLanguageCodes{"en", "es", "fr", "pt", "it"};

/// A step that could not be carried out as a player would.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the game without a display, at 30 frames a simulated second, and plays it through the real input path. A target
/// is an object's name (`ClickOn_Difficulty:1`) or a visible caption in double quotes; `name#2` is the second one of
/// that name. Steps throw StepFailed.
class Driver {
public:
    static constexpr float kFrameTime = 1.0f / 30;

    /// Without a data folder it uses a temporary one of its own.
    explicit Driver(Application::Options options);
    ~Driver();

    /// Runs after every frame.
    std::function<void()> afterFrame;

    Application& application() { return *application_; }
    /// Ends the run and starts a new one on the same data folder.
    void restart();

    void frame();
    void wait(float seconds);
    /// Runs frames until the condition holds. False if it did not within the time.
    bool runUntil(const std::function<bool()>& condition, float seconds = 30);
    void until(const std::string& target, float seconds = 30);

    /// The visible node, or null.
    Node* find(const std::string& target) const;
    /// What a visible target reads, without tags.
    std::string textOf(const std::string& target) const;
    /// Whether tap() would work.
    bool canTap(const std::string& target);

    void tap(const std::string& target);
    void tap(Node& node);
    void tapWorld(Vec2 point);
    void dragWorld(Vec2 from, Vec2 to);
    void tapScreen(Vec2 point);
    void dragScreen(Vec2 from, Vec2 to);
    void slide(const std::string& target, float value);
    void pinch(float spread);
    void key(Key key, float heldSeconds = 0);

    /// One line, name and text with a tab between, for each visible label and button.
    std::vector<std::string> labels() const;
    /// What is wrong on the screen, a line each.
    std::vector<std::string> audit();
    /// The same in each language, switched as the settings panel does, at each size of kAuditedScreens, with no game
    /// time passing: the findings of the first language and size that has any, each line saying where. It puts the
    /// language and size back, and finds fault if the screen then reads otherwise than before.
    std::vector<std::string> auditEverywhere();
    void shot(const std::string& pngPath);
    void monkey(float seconds);

private:
    Node& visible(const std::string& target) const;

    Application::Options options_;
    std::string temporaryFolder_;
    std::unique_ptr<Application> application_;
};

}  // namespace velmora
