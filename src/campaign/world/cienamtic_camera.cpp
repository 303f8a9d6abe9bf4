/*
 * Moves and zooms the camera by hand with speeds that build up while a key is held and fade after
 * it is let go. Each frame handles the two switches first, and the zoom and movement run only
 * while the mode is on. The speeds are kept when it is switched off and carry on when it returns.
 */
#include "campaign/world/cienamtic_camera.h"

#include "platform/input.h"
#include "platform/ui/canvas.h"

namespace velmora {
namespace {

/// Of several held keys, the first here wins.
const std::pair<Key, Vec2> kMoveKeys[] = {{Key::D, {1, 0}}, {Key::A, {-1, 0}}, {Key::S, {0, -1}}, {Key::W, {0, 1}}};

template <class Speed>
Speed braked(Speed speed) {
    // The loss is a share of the present speed, so the camera drifts to a halt: about 90% is left
    // after one second and 37% after ten.
    return lerpClamped(speed, Speed{}, CienamticCamera::deceleration * deltaTime());
}

}  // namespace

void CienamticCamera::onStart() {
    for (const auto& object : sceneObjects())
        if (auto* canvas = dynamic_cast<Canvas*>(object.get())) _canvasGrp.push_back(canvas);
}

void CienamticCamera::onUpdate() {
    if (input().keyPressed(Key::Space)) toggleInterface();
    if (input().keyPressed(Key::Backspace)) activateMovAndZoom = !activateMovAndZoom;
    if (!activateMovAndZoom) return;
    zoom();
    move();
}

void CienamticCamera::toggleInterface() {
    // Canvases may have been destroyed since the start, and front() needs a list that is not
    // empty.
    std::erase_if(_canvasGrp, [](const Ref<Node>& canvas) { return !canvas; });
    if (_canvasGrp.empty()) return;
    // The first canvas decides for all, so mixed states become equal.
    const float alpha = _canvasGrp.front()->alpha != 0 ? 0 : 1;
    for (Node* canvas : _canvasGrp) canvas->alpha = alpha;
}

void CienamticCamera::zoom() {
    // Minus wins if both keys are held. A positive direction lowers the size, which zooms in.
    const float direction = input().keyHeld(Key::Minus) ? -1 : input().keyHeld(Key::Plus) ? 1 : 0;
    zoomVelocity = direction == 0 ? braked(zoomVelocity)
                                  : std::clamp(zoomVelocity + direction * accelerationMove * deltaTime(), -maxZoomSpeed,
                                               maxZoomSpeed);
    cam->orthographicSize = std::clamp(cam->orthographicSize - zoomVelocity * deltaTime(), minZoom, maxZoom);
}

void CienamticCamera::move() {
    const auto* held = std::find_if(std::begin(kMoveKeys), std::end(kMoveKeys),
                                    [](const auto& key) { return input().keyHeld(key.first); });
    if (held == std::end(kMoveKeys)) {
        velocity = braked(velocity);
    } else {
        velocity += held->second * accelerationMove * deltaTime();
        // Only one key counts per frame, but earlier speed remains, so changing keys bends the
        // course. Full speed from rest takes 10 seconds.
        if (length(velocity) > maxSpeed) velocity = normalized(velocity) * maxSpeed;
    }
    cam->object().setPosition(cam->object().position() + velocity * deltaTime());
}

}  // namespace velmora
