/*
 * Turns frame time into a swinging scale for icons and arrows, one easing towards its ends and the
 * other moving at constant speeds.
 */
#include "campaign/screens/pulsing.h"

#include "platform/clock.h"
#include "platform/ui/controls.h"

namespace velmora {

// A step that finds an end reached only flips the direction and leaves the scale as it was.
float IconPulse::step(float elapsed) {
    if (growing ? currentScale >= maxScale : currentScale <= minScale)
        growing = !growing;
    else if (growing)
        currentScale += elapsed * (maxScale + growSpeed - currentScale);
    else
        currentScale -= elapsed * (currentScale + growSpeed - minScale);
    return currentScale;
}

UI_IconBehaviour::UI_IconBehaviour(Image& target, bool arrow) : image(target), isArrow(arrow) {}

void UI_IconBehaviour::onUpdate() {
    const float scale = pulse_.step(deltaTime());
    object().setLocalScale(scale);
    // Over scales 1 to 1.5 an arrow's shade goes from 0.75 to a clamped 1, a glow's from 0.4 to
    // 0.9.
    const float shade = isArrow ? clamp01(scale - 0.25f) : scale - 0.6f;
    image->color = {shade, shade, shade, isArrow ? 1 : 0.6f};
}

void UI_arrow::onUpdate() {
    constexpr float kSmallest = 0.85f, kLargest = 1.15f;
    constexpr float kGrowth = 0.4f, kShrinkage = 0.5f;
    if (increasing ? size >= kLargest : size <= kSmallest)
        increasing = !increasing;
    else
        size += (increasing ? kGrowth : -kShrinkage) * deltaTime();
    object().setLocalScale(size);
}

}  // namespace velmora
