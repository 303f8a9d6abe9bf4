/*
 * Carries a node from its layout settings to a place on the screen. measure() asks for sizes and
 * caches the answers, arrange() fixes the frame, and invalidateLayout() makes both start over.
 * Drawing and hit testing then walk the tree with the same placementWithin(), so presses land
 * where nodes are shown. Subclasses change what lies inside the padding through measureContent()
 * and arrangeContent(), which by default hand over to FlowLayout.
 */
#include "platform/ui/node.h"

#include <glm/common.hpp>

#include "platform/core/runtime.h"
#include "platform/device.h"
#include "platform/drawing/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/flow_layout.h"

namespace velmora {
namespace {

// One layout pass can ask for several widths, as a row does: first its whole width, then the
// child's share.
constexpr std::size_t kMeasuresKept = 8;

Rect inset(Rect box, const Insets& insets) {
    // Insets larger than the box leave an empty box, not a negative size.
    const Vec2 corner = box.min + Vec2{insets.left, insets.top};
    return {corner, corner + glm::max(box.size() - insets.size(), Vec2(0))};
}

Rect boundsOf(const Affine& placement, Rect box) {
    // Both diagonals are needed: in a square turned by 45 degrees, one of them becomes a vertical
    // line without width.
    const Rect one = Rect::between(placement.point(box.min), placement.point(box.max));
    const Rect other = Rect::between(placement.point({box.min.x, box.max.y}), placement.point({box.max.x, box.min.y}));
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

void layOutCanvasOf(const Node& node) {
    // Only the root of the tree is tried as a Canvas; under any other root nothing is laid out.
    Object* top = node.parent();
    while (top && top->parent()) top = top->parent();
    if (auto* canvas = dynamic_cast<Canvas*>(top ? top : const_cast<Node*>(&node))) canvas->layOut();
}

}  // namespace

void detail::addToScene(std::unique_ptr<Object> object) {
    runtime().scene.add(std::move(object));
}

std::string detail::lastName(std::string_view expression) {
    // The index goes first, or a dot inside it would be taken for the last separator:
    // "rows[page.index]" gives "rows".
    expression = expression.substr(0, expression.ends_with(']') ? expression.find('[') : expression.size());
    return std::string(expression.substr(expression.find_last_of(".>: ") + 1));
}

Layout& Node::editLayout() {
    // The caches are dropped before the caller writes, so a reference kept beyond the next layout
    // pass changes settings unnoticed.
    invalidateLayout();
    return layout_;
}

void Node::invalidateLayout() {
    // An inactive node takes no room in its parent, so the climb ends there.
    for (Node* node = this; node; node = node->activeSelf() ? node->parentNode() : nullptr) {
        node->measured_.clear();
        node->arranged_ = false;
    }
}

std::vector<Node*> Node::activeChildren() const {
    std::vector<Node*> nodes;
    for (Object* child : children())
        if (child->isNode() && child->activeSelf()) nodes.push_back(static_cast<Node*>(child));
    return nodes;
}

Node::Measure Node::measure(float availableWidth) {
    for (const Measured& earlier : measured_)
        if (earlier.availableWidth == availableWidth) return earlier.result;

    const auto limited = [this](float value, int axis) {
        return std::max(std::min(value, layout_.maxSize[axis]), layout_.minSize[axis]);
    };
    const Vec2 margin = layout_.margin.size(), padding = layout_.padding.size();
    // Limits apply to the node without its margin but with its padding. Offered 300, with margins
    // of 10 and padding of 20 on each side, it is 280 wide and its content gets 240.
    const float width = limited(availableWidth - margin.x, 0);
    const Measure content = measureContent(std::max(width - padding.x, 0.0f));
    // Content wider than the offer is cut to it, but the minimum size still holds.
    const Vec2 size{limited(std::min(content.size.x + padding.x, width), 0), limited(content.size.y + padding.y, 1)};

    if (measured_.size() == kMeasuresKept) measured_.clear();
    measured_.push_back({availableWidth, {size + margin, limited(content.leastHeight + padding.y, 1) + margin.y}});
    return measured_.back().result;
}

void Node::arrange(Rect frame) {
    const Rect own = inset(frame, layout_.margin);
    const bool resized = distance(own.size(), frame_.size()) > 0.01f;
    frame_ = own;
    // A node that merely moved skips its children, whose frames are relative to its own corner.
    if (!std::exchange(arranged_, true) || resized) arrangeContent(contentBounds());
}

Rect Node::contentBounds() const {
    return inset(bounds(), layout_.padding);
}

Node::Measure Node::measureContent(float availableWidth) {
    return FlowLayout(layout_, activeChildren()).measure(availableWidth);
}

void Node::arrangeContent(Rect content) {
    FlowLayout(layout_, activeChildren()).arrange(content);
}

Affine Node::placementWithin(const Affine& parentPlacement) const {
    // A pin is a screen point, so it is taken back into the parent's space. The local position
    // still shifts the node from there.
    const Vec2 centre = pin_ ? parentPlacement.inverse().point(screenToPixel(*pin_)) : frame_.centre();
    Affine own = Affine::of(centre + localPosition() * Vec2(1, -1), -localRotation(), localScale());
    // Rotation and scale were set about the centre; this moves the origin to the top left corner,
    // where the node's own space begins.
    own.origin = own.point(frame_.size() * -0.5f);
    return parentPlacement * own;
}

Affine Node::placementOnScreen() const {
    if (const Node* above = parentNode()) return placementWithin(above->placementOnScreen());
    const auto* canvas = dynamic_cast<const Canvas*>(this);
    return placementWithin(canvas ? canvas->screenPlacement() : Affine{});
}

Rect Node::screenRect() const {
    layOutCanvasOf(*this);
    const Rect pixels = boundsOf(placementOnScreen(), bounds());
    return Rect::between(pixelToScreen(pixels.min), pixelToScreen(pixels.max));
}

Vec2 Node::laidOutSize() const {
    layOutCanvasOf(*this);
    return frame_.size();
}

void Node::draw(DrawList& list, const Affine& parentPlacement, float opacity) const {
    opacity *= alpha;
    if (opacity <= 0) return;
    const Affine placement = placementWithin(parentPlacement);
    drawBackground(list, placement, opacity);
    const Rect outerClip = list.clip;
    // The clip is an upright rectangle, so a rotated node clips to its bounding box. The
    // background is drawn before this, under the outer clip.
    if (clipsChildren) list.clip = outerClip.intersection(boundsOf(placement, bounds()));
    if (!list.clip.empty()) drawContent(list, placement, opacity);
    // Restored for the siblings drawn next.
    list.clip = outerClip;
}

void Node::drawBackground(DrawList& list, const Affine& placement, float opacity) const {
    list.addFrame(backgroundSprite, placement, bounds(), backgroundColor.withAlpha(backgroundColor.a * opacity));
}

void Node::drawContent(DrawList& list, const Affine& placement, float opacity) const {
    for (const Object* child : children())
        if (child->isNode() && child->activeSelf()) static_cast<const Node*>(child)->draw(list, placement, opacity);
}

Node* Node::nodeAt(Vec2 pixel, const Affine& parentPlacement) {
    // A zero scale would leave the placement without an inverse.
    if (alpha <= 0 || localScale().x == 0 || localScale().y == 0) return nullptr;
    const Affine placement = placementWithin(parentPlacement);
    const bool inside = bounds().contains(placement.inverse().point(pixel));
    // Children that stick out of a node can still be hit, unless it clips them.
    if (clipsChildren && !inside) return nullptr;
    const auto nodes = activeChildren();
    // Backwards, because the child drawn last lies on top.
    for (auto child = nodes.rbegin(); child != nodes.rend(); ++child)
        if (Node* found = (*child)->nodeAt(pixel, placement)) return found;
    return inside && blocksPointer ? this : nullptr;
}

}  // namespace velmora
