#pragma once

#include "platform/behaviour.h"
#include "platform/camera.h"

namespace velmora {

class Node;

/// A free camera for filming. Space hides and shows the interface; Backspace switches on W, A, S and D, which move the
/// camera, and = and -, which zoom it.
class CienamticCamera : public Behaviour {
public:
    explicit CienamticCamera(Camera& camera) : cam(camera) {}

    static constexpr float maxSpeed = 1;
    static constexpr float accelerationMove = 0.1f;
    static constexpr float maxZoomSpeed = 1;
    /// The share of its speed that the camera loses each second once the keys are let go.
    static constexpr float deceleration = 0.1f;
    static constexpr float minZoom = 2;
    static constexpr float maxZoom = 20;

private:
    void onStart() override;
    void onUpdate() override;
    void toggleInterface();
    void zoom();
    void move();

    Ref<Camera> cam;
    /// The canvases that the scene starts with.
    std::vector<Ref<Node>> _canvasGrp;
    Vec2 velocity;
    float zoomVelocity = 0;
    bool activateMovAndZoom = false;
};

}  // namespace velmora
