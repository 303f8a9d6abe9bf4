/*
 * Finds scene controls by name and draws the tutorial's marker around one of them. firstReachable
 * builds on firstShown and adds a hit test, so that a control hidden under another screen is
 * passed over. The marker itself is made once, hidden, in onCreate. After that the owner sets
 * target and calls follow, which shows or hides the parts, fits them to the target's present
 * rectangle and moves the pulse on. Sizes are worked out in canvas units and positions in screen
 * points, so follow converts between the two.
 */
#include "texts/tutorial/marker_behaviour.h"

#include <glm/common.hpp>

#include "platform/device.h"
#include "platform/ui/pointer_router.h"

namespace velmora {
namespace {

// Canvas units left free on each side of the target. follow adds it twice to the width and to the
// height, 32 in all.
constexpr float kOutlineMargin = 16;

}  // namespace

// The names are in order of preference: the whole scene is searched for the first before the
// second is tried, so the order of objects in the scene matters only between objects of the same
// name. An empty list gives null. The search stops at the first active object with a matching
// name, and the cast gives null if that object is not a Node.
Node* firstShown(std::span<const std::string_view> names) {
    for (std::string_view name : names)
        for (const auto& object : sceneObjects())
            if (object->activeInHierarchy() && object->name == name) return dynamic_cast<Node*>(object.get());
    return nullptr;
}

// Asks firstShown about one name at a time. Given the whole list, it would stop at the first
// control shown, and a covered one would then hide the reachable alternatives after it.
Node* firstReachable(std::span<const std::string_view> names) {
    // Climbs from node through its parents until it meets ancestor or runs out. A node counts as
    // within itself, and a null node is within nothing.
    const auto within = [](const Node* node, const Node& ancestor) {
        while (node && node != &ancestor) node = node->parentNode();
        // The loop stops either at the ancestor, which is not null, or beyond the root, which is.
        return node != nullptr;
    };
    for (std::string_view name : names) {
        Node* node = firstShown(std::span(&name, 1));
        // An active node can still be fully transparent, for instance when faded out, and there
        // would be nothing to see inside the outline.
        if (!node || node->alpha <= 0) continue;
        // Only the centre is probed. A control whose edge is covered still counts as reachable,
        // and one covered just at its centre does not.
        const Node* top = PointerRouter::nodeAt(node->screenRect().centre());
        // No hit means that nothing lies over the control. A hit inside it, such as the label of a
        // button, or on a container around it belongs to the same branch of the tree and does not
        // cover it. A hit on any other branch does, and the next name is tried.
        if (!top || within(top, *node) || within(node, *top)) return node;
    }
    return nullptr;
}

// Both parts start hidden and stay so until follow is called with a target. They become children
// of this object, so hiding the layer that holds it hides them as well.
void MarkerBehaviour::onCreate() {
    outline_ = stack().named("tutorialMarker").background(Sprite("tutorial/outline")).at(anchor::kCenter).hidden();
    // The qualifier is needed because the member image hides the function of the same name inside
    // this class. The glow is kept in a member since follow scales and tints it alone, while the
    // arrow beside it in the stack keeps its size.
    image = velmora::image(Sprite("tutorial/halo"));
    pointer_ = stack(*image, velmora::image(Sprite("tutorial/pointer")).margin(8));
    pointer_->size(kPointerSize).at(anchor::kCenter).hidden();
    outline_->setParent(&object());
    pointer_->setParent(&object());
}

// Expects target to be set beforehand and is meant to be called every frame, since nothing here
// watches the target for movement. Without a target it hides both parts and returns, and the pulse
// then rests where it was.
void MarkerBehaviour::follow(const Canvas& canvas) {
    outline_->setActive(target);
    pointer_->setActive(target);
    if (!target) return;

    const Rect area = target->screenRect();
    // The canvas scale is in pixels per unit, and the quotient is points per pixel. With scale 2
    // and a screen 1000 points and 2000 pixels wide, one unit is 2 * 1000 / 2000 = 1 point.
    const float pointsPerUnit = canvas.scale() * screenSize().x / screenPixels().x;
    // Rounding keeps tiny movements of the target from changing the size, so the exact comparison
    // below resizes the outline only when there is a real difference. A target of 200 by 80 points
    // at 0.5 points per unit is 400 by 160 units, and the outline becomes 432 by 192.
    const Vec2 size = glm::round(area.size() / pointsPerUnit) + 2 * kOutlineMargin;
    if (outline_->layout().minSize != size) outline_->size(size.x, size.y);
    outline_->pinTo(area.centre());

    // It points down from above, except near the top of the screen.
    const bool fromBelow = area.max.y > screenSize().y * 0.8f;
    // The distance between the two centres at which the arrow's box just touches the outline: half
    // of each height, turned into points. With an outline 192 high and 0.5 points per unit it is
    // (192 + 88) / 2 * 0.5 = 70 points.
    const float reach = (size.y + kPointerSize) / 2 * pointsPerUnit;
    // Screen y grows upwards, so a positive offset puts the arrow above the target and a negative
    // one below it.
    pointer_->pinTo(area.centre() + Vec2{0, fromBelow ? -reach : reach});
    // The picture points down as drawn. The rotation is set in both cases, since the arrow may
    // have been turned for the previous target.
    pointer_->setLocalRotation(fromBelow ? 180 : 0);

    // Real time, for the fighting lesson is given in a pause.
    const float currentScale = pulse_.step(unscaledDeltaTime());
    image->setLocalScale(currentScale);
    // The glow becomes more opaque as it grows, because its alpha is taken from the scale: 1.2
    // gives 0.3, and 0.9 makes it vanish.
    image->color = {1, 1, 0.45f, currentScale - 0.9f};
}

}  // namespace velmora
