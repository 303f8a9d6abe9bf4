/*
 * Plays at random for a span of real time, while the pauses between its actions are simulated.
 * Each round gathers the reachable controls afresh, then taps one, taps or drags anywhere, or
 * pinches. It fails when no control turns up for too long.
 */
#include <fmt/format.h>

#include "driver/driver.h"
#include "driver/screen_survey.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/random.h"

namespace velmora {
namespace {

/// Scripted sequences leave the player without a control for less than this.
constexpr double kLongestWithoutControl = 90;

bool quits(const Node* node) {
    return node && node->name == "ClickOn_O_Exit";
}

bool leavesForMenu(const Node* node) {
    return node->name == "ClickOn_O_MainMenu";
}

}  // namespace

void Driver::monkey(float seconds) {
    // The clock is mixed in, so the same seed gives a different run each time.
    Random chance(options_.seed + std::uint64_t(realTime() * 1000));
    const auto anywhere = [&] {
        const Vec2 point = screenSize() * Vec2{chance.value(), chance.value()};
        // A point on the exit button is swapped for the corner at 0, 0.
        return quits(enclosingButton(PointerRouter::nodeAt(point))) ? Vec2{} : point;
    };

    double lastSawControl = realTime();
    for (const double end = realTime() + seconds; realTime() < end; wait(chance.range(0.0f, 0.8f))) {
        std::vector<Node*> controls = reachableControls();
        std::erase_if(controls, quits);
        // Noted before the menu button may be dropped, so a screen with nothing but that button
        // still counts as having a control.
        if (!controls.empty()) lastSawControl = realTime();
        if (realTime() - lastSawControl > kLongestWithoutControl)
            throw StepFailed(fmt::format("no control could be reached for {} s", kLongestWithoutControl));

        // Left to itself it would spend most of its time in the menu.
        if (chance.range(0, 20) > 0) std::erase_if(controls, leavesForMenu);

        // With no controls, a roll under 70 falls through to a tap anywhere.
        const int roll = chance.range(0, 100);
        if (roll < 70 && !controls.empty()) {
            Node& control = *chance.pick(controls);
            scrollTo(control);
            const Rect box = control.screenRect();
            tapScreen(box.min + box.size() * Vec2{chance.range(0.2f, 0.8f), 0.5f});
        } else if (roll < 85) {
            tapScreen(anywhere());
        } else if (roll < 96) {
            // Drawn in its own statement because the order in which arguments are evaluated is not
            // fixed.
            const Vec2 from = anywhere();
            dragScreen(from, anywhere());
        } else if (!PointerRouter::nodeAt(screenSize() / 2.0f)) {
            pinch(chance.range(-500.0f, 500.0f));
        }
    }
}

}  // namespace velmora
