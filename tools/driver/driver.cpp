/*
 * Plays the game in process by posting input events to an Application and running frames of fixed
 * length. A named target is looked up among the visible nodes, scrolled into view and checked for
 * obstacles, and only then becomes a point on the screen; world points go through the main camera
 * instead. Taps, drags and pinches all end in post() followed by frame(), so simulated time moves
 * on with every gesture. The audit runs frames of no length instead, and a step that cannot be
 * done throws StepFailed.
 */
#include "driver/driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "driver/screen_survey.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/drawing/rasterizer.h"
#include "widgets/localized.h"

namespace velmora {
namespace {

constexpr int kGestureFrames = 8;
constexpr float kHoldBeforeDrag = 0.2f;
// The least gap between the two fingers of a pinch, in screen units.
constexpr float kPinchFingersApart = 300;

Vec2 onScreen(Vec2 worldPoint) {
    if (!mainCamera()) throw StepFailed("there is no camera");
    return mainCamera()->worldToScreen(worldPoint);
}

}  // namespace

Driver::Driver(Application::Options options) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) {
        // mkdtemp replaces the six X in place, so the member then holds the real path, which the
        // destructor needs to remove the folder.
        temporaryFolder_ = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
        if (!mkdtemp(temporaryFolder_.data())) throw StepFailed("cannot make a temporary data folder");
        options_.dataFolder = temporaryFolder_;
    }
    restart();
}

Driver::~Driver() {
    // The application goes first, so that it is no longer using the folder when that is deleted.
    // The error code keeps remove_all from throwing out of the destructor, and a folder given by
    // the caller stays.
    application_.reset();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Driver::restart() {
    // Without this reset the new application would be built while the old one still lived on the
    // same data folder.
    application_.reset();
    application_ = std::make_unique<Application>(options_);
}

void Driver::frame() {
    application_->frame(kFrameTime);
    if (afterFrame) afterFrame();
}

void Driver::wait(float seconds) {
    // Rounds to whole frames: 0.2 s gives 6, while 0.01 s gives none at all.
    for (int frames = roundHalfEven(seconds / kFrameTime); frames > 0; --frames) frame();
}

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last one, so 1 s means up
    // to 30 frames and 31 tests, and a condition that already holds costs no time.
    for (int frames = roundHalfEven(seconds / kFrameTime); !condition(); frame())
        if (frames-- <= 0) return false;
    return true;
}

void Driver::until(const std::string& target, float seconds) {
    if (!runUntil([&] { return find(target) != nullptr; }, seconds))
        throw StepFailed(fmt::format("{} did not appear within {} s", target, seconds));
}

Node* Driver::find(const std::string& target) const {
    return findVisible(target);
}

Node& Driver::visible(const std::string& target) const {
    if (Node* node = find(target)) return *node;
    throw StepFailed(target + " is not visible");
}

std::string Driver::textOf(const std::string& target) const {
    return textIn(visible(target));
}

bool Driver::canTap(const std::string& target) {
    Node* node = find(target);
    // Scrolls the target into view for good, even when the answer is no.
    if (node) scrollTo(*node);
    return node && obstacleToTapping(*node).empty();
}

void Driver::tap(const std::string& target) {
    tap(visible(target));
}

void Driver::tap(Node& node) {
    // Scrolling moves the node, so the check and the point to tap must both come after it.
    scrollTo(node);
    if (const std::string obstacle = obstacleToTapping(node); !obstacle.empty())
        throw StepFailed(fmt::format("{} is {}", node.name.empty() ? textIn(node) : node.name, obstacle));
    tapScreen(node.screenRect().centre());
}

void Driver::tapWorld(Vec2 point) {
    tapScreen(onScreen(point));
}

void Driver::dragWorld(Vec2 from, Vec2 to) {
    dragScreen(onScreen(from), onScreen(to));
}

void Driver::tapScreen(Vec2 point) {
    // Press and release each get their own frame, so a tap takes two.
    application_->post({InputEvent::Kind::Down, point});
    frame();
    application_->post({InputEvent::Kind::Up, point});
    frame();
}

void Driver::dragScreen(Vec2 from, Vec2 to) {
    application_->post({InputEvent::Kind::Down, from});
    // The finger rests for 6 frames, moves for 8 and lifts in one more: 15 frames, or half a
    // second. The last move has a share of 1 and so lands exactly on the end point.
    wait(kHoldBeforeDrag);
    for (int step = 1; step <= kGestureFrames; ++step) {
        application_->post({InputEvent::Kind::Move, lerpClamped(from, to, float(step) / kGestureFrames)});
        frame();
    }
    application_->post({InputEvent::Kind::Up, to});
    frame();
}

void Driver::slide(const std::string& target, float value) {
    auto* slider = dynamic_cast<Slider*>(&visible(target));
    if (!slider || !slider->interactable) throw StepFailed(target + " is no slider that can be moved");
    scrollTo(*slider);
    if (const std::string obstacle = obstacleToTapping(*slider); !obstacle.empty())
        throw StepFailed(target + " is " + obstacle);
    // Asks for the placement at each call, so it must be used after scrollTo. Both ends of the
    // drag are worked out before the first frame runs.
    const auto knobAt = [slider](float at) {
        return pixelToScreen(slider->placementOnScreen().point(slider->knobPosition(at)));
    };
    dragScreen(knobAt(slider->value()), knobAt(value));
}

void Driver::pinch(float spread) {
    const auto postBoth = [&](InputEvent::Kind kind, float share) {
        // Half the gap at this moment. A spread of 200 goes from 300 to 500 and one of -200 from
        // 500 to 300, so the gap never falls below 300 and the fingers cannot cross.
        const Vec2 reach{(kPinchFingersApart + std::max(-spread, 0.0f) + spread * share) / 2, 0};
        application_->post({kind, screenSize() / 2.0f - reach, 0});
        application_->post({kind, screenSize() / 2.0f + reach, 1});
        frame();
    };
    postBoth(InputEvent::Kind::Down, 0);
    for (int step = 1; step <= kGestureFrames; ++step) postBoth(InputEvent::Kind::Move, float(step) / kGestureFrames);
    postBoth(InputEvent::Kind::Up, 1);
}

void Driver::key(Key key, float heldSeconds) {
    application_->post({.kind = InputEvent::Kind::KeyDown, .key = key});
    // At least one frame passes with the key down, even for a hold of 0.
    wait(std::max(heldSeconds, kFrameTime));
    application_->post({.kind = InputEvent::Kind::KeyUp, .key = key});
    frame();
}

std::vector<std::string> Driver::labels() const {
    std::vector<std::string> lines;
    for (Node* node : visibleNodes()) {
        const bool inButton = enclosingButton(node->parentNode()) != nullptr;
        // An unnamed label inside a button is left out because the button's own line already
        // contains its text.
        const bool isLabel = dynamic_cast<Label*>(node) && !(inButton && node->name.empty());
        if (!isLabel && !isControl(*node)) continue;
        std::string text = textIn(*node);
        std::replace(text.begin(), text.end(), '\n', ' ');
        lines.push_back(node->name + "\t" + text);
    }
    return lines;
}

std::vector<std::string> Driver::audit() {
    return auditScreen();
}

std::vector<std::string> Driver::auditEverywhere() {
    const Language ownLanguage = interfaceLanguage();
    const Vec2 ownSize = screenPixels();
    // A frame of no length lets the screen take up a new size or language while nothing moves or counts on.
    const auto stillFrame = [this] { application_->frame(0); };
    // Goes straight to the application, so afterFrame does not run. The snapshot follows a still
    // frame just as the one at the end does, which makes the two comparable.
    stillFrame();
    const std::vector<std::string> before = labels();
    std::vector<std::string> findings;
    for (int language = 0; language < kLanguageCount && findings.empty(); ++language) {
        setInterfaceLanguage(static_cast<Language>(language));
        for (const Vec2& size : kAuditedScreens) {
            application_->resize(size);
            stillFrame();
            for (const std::string& finding : auditScreen())
                findings.push_back(fmt::format("{} {}x{}: {}", kLanguageCodes[language], size.x, size.y, finding));
            // Leaves only the loop over sizes; the outer condition then ends the loop over
            // languages, and the code below still restores both settings.
            if (!findings.empty()) break;
        }
    }
    setInterfaceLanguage(ownLanguage);
    application_->resize(ownSize);
    stillFrame();
    // A changed reading is reported only when nothing else was found.
    if (const std::vector<std::string> after = labels(); findings.empty() && after != before)
        findings.push_back(fmt::format("the screen reads otherwise after the audit:\n  {}\nthan before it:\n  {}",
                                       fmt::join(after, "\n  "), fmt::join(before, "\n  ")));
    return findings;
}

void Driver::shot(const std::string& pngPath) {
    DrawList list;
    // Draws the present state without running a frame, so taking a picture does not change the
    // course of the game.
    application_->draw(list);
    if (!savePng(rasterize(list, screenPixels()), pngPath)) throw StepFailed("cannot write " + pngPath);
}

}  // namespace velmora
