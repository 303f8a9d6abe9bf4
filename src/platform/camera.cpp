/*
 * Converts between screen and world for a camera and decides which camera is the main one. Enabled
 * cameras join a list in the scene, newest first, and mainCamera() takes the first live one.
 */
#include "platform/camera.h"

#include "platform/core/runtime.h"
#include "platform/device.h"

namespace velmora {

float Camera::aspect() const {
    return screenPixels().x / screenPixels().y;
}

Vec2 Camera::screenToViewport(Vec2 screenPoint) const {
    return screenPoint / screenSize();
}

Affine Camera::screenPlacement() const {
    const Vec2 screen = screenSize();
    // World units per screen point: a size of 5 on a screen 1920 points high gives 10 / 1920.
    Affine placement = Affine::of(object().position(), object().rotation(), Vec2(2 * orthographicSize / screen.y));
    // Moves the origin from the centre of the view to its bottom left corner, where screen point
    // (0, 0) lies.
    placement.origin = placement.point(screen * -0.5f);
    return placement;
}

void Camera::onEnable() {
    auto& cameras = runtime().scene.cameras;
    // Removing the old entry first keeps a camera from being listed twice and brings it to the
    // front when it is enabled again.
    std::erase(cameras, this);
    cameras.insert(cameras.begin(), this);
}

Camera& createCamera(Vec2 position, float size) {
    return createObject("Main Camera", position).add<Camera>(size);
}

Camera* mainCamera() {
    // Cameras that are switched off stay listed and are skipped, so the view falls back to the one
    // enabled before.
    for (Camera* camera : runtime().scene.cameras)
        if (camera && camera->isLive()) return camera;
    return nullptr;
}

}  // namespace velmora
