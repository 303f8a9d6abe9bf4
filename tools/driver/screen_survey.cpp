/*
 * Walks the node trees of the shown canvases to answer what a player could see, read and touch.
 * Lookups, the list of reachable controls and the audit all start from the same gathered list of
 * visible nodes. Whether something is covered is decided by asking the pointer router which node
 * lies at a point, so the answers agree with where a real touch would go. Nothing is kept between
 * calls, and scrollTo is the one function here that moves anything.
 */
#include "driver/screen_survey.h"

#include <fmt/format.h>

#include "platform/core/runtime.h"
#include "platform/device.h"
#include "platform/ui/canvas.h"
#include "texts/tutorial/marker_behaviour.h"
#include "widgets/theme.h"

namespace velmora {
namespace {

// Leeway for rounding: a bound is broken only when it is missed by more than this.
constexpr float kSlack = 1;
constexpr float kTextSlack = 0.5f;

void gatherVisible(Node& node, std::vector<Node*>& nodes) {
    // A transparent node hides its whole subtree. Parents are added before their children, an
    // order that the `name#2` form and the overlap check rely on.
    if (node.alpha <= 0) return;
    nodes.push_back(&node);
    for (Node* child : node.activeChildren()) gatherVisible(*child, nodes);
}

// A node counts as within itself, and null is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parentNode();
    return node != nullptr;
}

Scroll* outermostScroll(const Node& node) {
    Scroll* outermost = nullptr;
    for (Node* above = node.parentNode(); above; above = above->parentNode())
        if (auto* scroll = dynamic_cast<Scroll*>(above)) outermost = scroll;
    return outermost;
}

Rect shownRect(const Node& node) {
    Rect box = node.screenRect();
    // Cut by each clipping ancestor in turn; it comes out empty for a node that is scrolled out of
    // view.
    for (Node* above = node.parentNode(); above; above = above->parentNode())
        if (above->clipsChildren) box = box.intersection(above->screenRect());
    return box;
}

/// Nothing but its own parts, or other controls, lies over it: it belongs to the screen that is in front.
bool isInFront(const Node& node) {
    const Rect shown = shownRect(node);
    // A node scrolled out of view has no point to test, so the scroll that holds it is judged
    // instead. The recursion goes one level deep, since no scroll lies above the outermost one.
    if (const Scroll* scroll = outermostScroll(node); scroll && shown.empty()) return isInFront(*scroll);
    const Node* top = PointerRouter::nodeAt(shown.centre());
    // The last case covers a label in a button, where the router may give the button rather than
    // the label.
    return !top || isWithin(top, node) || isWithin(&node, *top);
}

std::string describe(const Node& node) {
    return fmt::format("{} \"{:.40}\"", node.name, textIn(node));
}

/// The panel that a control lies on. Controls on different panels may cover each other.
const Node* panelOf(const Node& node) {
    // Scrolls are passed over, so the items of a list belong to the panel around it. Null means no
    // panel, and two nodes without one count as sharing it.
    const Node* panel = node.parentNode();
    while (panel && (!panel->blocksPointer || dynamic_cast<const Scroll*>(panel))) panel = panel->parentNode();
    return panel;
}

/// Figures, and prose of a few words or more, are read rather than glanced at.
bool isRead(const std::string& text) {
    constexpr int kProseWords = 6;
    // Counts spaces, so five of them make six words and count as prose. A short text such as
    // "Level 3" is read because of its digit.
    const auto words = std::count(text.begin(), text.end(), ' ') + 1;
    return words >= kProseWords || std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Any text at least the small size; prose and figures at least the body size.
void auditTextSize(const Label& label, std::vector<std::string>& findings) {
    const float size = label.smallestLetter();
    if (size <= 0) return;
    if (const float least = isRead(label.plainText()) ? theme::kBodySize : theme::kSmallSize; size < least - kTextSlack)
        findings.push_back(fmt::format("{} is too small to read: {:.0f} of {:.0f}", describe(label), size, least));
}

void auditControl(const Node& control, std::vector<std::string>& findings) {
    if (const Vec2 size = control.laidOutSize(); std::min(size.x, size.y) < theme::kSmallestControl - kSlack)
        findings.push_back(fmt::format("{} is too small: {:.0f} x {:.0f}", describe(control), size.x, size.y));
    const Rect shown = shownRect(control);
    // front() needs at least one shown canvas, which there is because the control was gathered
    // from one.
    const float notch = theme::kNotch * shownCanvases().front()->scale();
    // Something that fills over nine tenths of the screen's height may run under the notch.
    const bool isBackdrop = shown.size().y > screenSize().y * 0.9f;
    if (!shown.empty() && !isBackdrop && screenToPixel(shown.max).y < notch - kSlack)
        findings.push_back(describe(control) + " lies under the notch");
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    for (Canvas* canvas : shownCanvases()) gatherVisible(*canvas, nodes);
    return nodes;
}

Node* findVisible(const std::string& target) {
    const bool byCaption = target.size() >= 2 && target.starts_with('"');
    // A # inside a quoted caption is plain text. Without a mark, substr below takes the whole
    // target.
    const std::size_t mark = byCaption ? std::string::npos : target.find('#');
    const std::string wanted = byCaption ? target.substr(1, target.size() - 2) : target.substr(0, mark);

    std::vector<Node*> matches;
    for (Node* node : visibleNodes()) {
        const auto* label = byCaption ? dynamic_cast<Label*>(node) : nullptr;
        if (byCaption ? label && label->plainText() == wanted : node->name == wanted) matches.push_back(node);
    }
    if (mark != std::string::npos) {
        // Places count from 1 in drawing order, so #2 gives matches[1]. atoi turns text that is no
        // number into 0, and a negative number wraps to a huge one; both give null.
        const auto place = std::size_t(std::atoi(target.c_str() + mark + 1));
        return place >= 1 && place <= matches.size() ? matches[place - 1] : nullptr;
    }
    if (matches.size() > 1) {
        // The second partition weighs more, as each keeps the order left by the one before: nodes
        // in front come first, among them those in a button, and then drawing order decides.
        std::stable_partition(matches.begin(), matches.end(),
                              [](Node* node) { return enclosingButton(node) != nullptr; });
        std::stable_partition(matches.begin(), matches.end(), [](Node* node) { return isInFront(*node); });
    }
    return matches.empty() ? nullptr : matches.front();
}

std::string textIn(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    std::string text = label ? label->plainText() : "";
    // Goes through active children whatever their alpha, and joins the parts that are not empty
    // with single spaces.
    for (const Node* child : node.activeChildren())
        if (const std::string part = textIn(*child); !part.empty()) text += (text.empty() ? "" : " ") + part;
    return text;
}

bool isControl(const Node& node) {
    return node.blocksPointer && (dynamic_cast<const Button*>(&node) || dynamic_cast<const Slider*>(&node));
}

// The node itself may be the button. The loop ends at a button or at null, so the cast holds, and
// null gives null.
Button* enclosingButton(Node* node) {
    while (node && !dynamic_cast<Button*>(node)) node = node->parentNode();
    return static_cast<Button*>(node);
}

void scrollTo(const Node& node) {
    // Works from the inner scroll outwards, so nested scrolls each bring the node into view.
    for (Node* above = node.parentNode(); above; above = above->parentNode())
        if (auto* scroll = dynamic_cast<Scroll*>(above)) scroll->reveal(node);
}

std::string obstacleToTapping(Node& node) {
    if (!node.activeInHierarchy()) return "hidden";
    // A label or icon is judged by the button around it, so it is disabled when that button is.
    const Button* button = enclosingButton(&node);
    if (button && !button->interactable) return "disabled";
    const Vec2 centre = node.screenRect().centre();
    if (!Rect{{}, screenSize()}.contains(centre)) return "off the screen";
    Node* top = PointerRouter::nodeAt(centre);
    // In a button, any hit that leads back to the same button will do, and hitting nothing counts
    // as covered. Elsewhere, as for a slider, hitting nothing is no obstacle.
    if (button ? enclosingButton(top) == button : !top || isWithin(top, node) || isWithin(&node, *top)) return "";
    while (top && top->name.empty()) top = top->parentNode();
    // Named after the nearest ancestor with a name, since the node on top may have none.
    return "covered by " + (top ? top->name : "something");
}

std::vector<Node*> reachableControls() {
    std::vector<Node*> controls = visibleNodes();
    std::erase_if(controls, [](Node* node) {
        const auto* button = dynamic_cast<Button*>(node);
        return !isControl(*node) || (button && !button->interactable) || !isInFront(*node);
    });
    return controls;
}

std::vector<std::string> auditScreen() {
    std::vector<std::string> findings;
    std::vector<std::pair<Node*, Rect>> controls;
    const Rect screen = Rect{{}, screenSize()}.grown(kSlack);
    for (Node* node : visibleNodes()) {
        const auto* label = dynamic_cast<Label*>(node);
        if (label && !label->defect().empty()) findings.push_back(describe(*node) + " " + label->defect());
        if (!isControl(*node) && (!label || label->text().empty())) continue;
        if (label) auditTextSize(*label, findings);

        const Rect shown = shownRect(*node);
        if (!shown.empty() && !(screen.contains(shown.min) && screen.contains(shown.max)))
            findings.push_back(describe(*node) + " leaves the screen");
        // A label whose panel is itself a control, such as a button's caption, is not held to that
        // panel's bounds.
        if (const Node* panel = panelOf(*node); panel && !shown.empty() && !isControl(*panel)) {
            const Rect room = panel->screenRect().grown(kSlack);
            if (!room.contains(shown.min) || !room.contains(shown.max))
                findings.push_back(describe(*node) + " leaves its panel");
        }
        if (label) continue;

        auditControl(*node, findings);
        // The list holds only controls drawn earlier, so each pair is compared once, and a parent
        // can only be the other one. Pairs on one panel count if at least one of the two is in
        // front, which spares a screen that lies wholly behind another.
        for (const auto& [other, box] : controls)
            if (panelOf(*other) == panelOf(*node) && !isWithin(node, *other) &&
                !box.intersection(shown).grown(-kSlack).empty() && (isInFront(*other) || isInFront(*node)))
                findings.push_back(describe(*node) + " overlaps " + describe(*other));
        controls.emplace_back(node, shown);
    }
    for (MarkerBehaviour* marker : findAll<MarkerBehaviour>()) {
        if (!marker->target || !marker->isLive()) continue;
        // A control that waits for its moment may be disabled; one that the finger cannot find may not.
        if (const std::string obstacle = obstacleToTapping(*marker->target);
            !obstacle.empty() && obstacle != "disabled")
            findings.push_back(
                fmt::format("the tutorial points at {}, which is {}", describe(*marker->target), obstacle));
    }
    for (const std::string& address : runtime().assets.missing()) findings.push_back(address + " is missing");
    return findings;
}

}  // namespace velmora
