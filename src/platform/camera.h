#pragma once

#include "platform/object.h"

namespace velmora {

/// An orthographic view of the world, centred on its object and turned with it.
class Camera : public Component {
public:
    explicit Camera(float size) : orthographicSize(size) {}

    float orthographicSize;  ///< Half the height of the view, in world units.
    Color background = kBlack;
    float nearClip = 0.3f;
    float farClip = 1000;

    /// Width over height.
    float aspect() const;
    Vec2 screenToWorld(Vec2 screenPoint) const { return screenPlacement().point(screenPoint); }
    Vec2 worldToScreen(Vec2 worldPoint) const { return screenPlacement().inverse().point(worldPoint); }
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 screenToViewport(Vec2 screenPoint) const;
    Vec2 worldToViewport(Vec2 worldPoint) const { return screenToViewport(worldToScreen(worldPoint)); }
    /// Where the screen lies in the world.
    Affine screenPlacement() const;

protected:
    void onEnable() override;
};

/// Makes the object "Main Camera".
Camera& createCamera(Vec2 position, float size);
/// The camera that draws the scene: the live one that was enabled last, or null.
Camera* mainCamera();

}  // namespace velmora
