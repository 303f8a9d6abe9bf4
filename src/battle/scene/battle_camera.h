#pragma once

#include "battle/scene/battle_duty.h"

namespace velmora {

class Camera;

/// Moves the view over the field: by the player's fingers, and by script at the start of an ambush.
class BattleCamera : public BattleDuty {
public:
    static constexpr float zoomOutMin = 4;

    BattleCamera(BattleAndDeploy& battle, Camera& camera);

    /// A scripted move is under way.
    bool isCamRotating = false;
    /// False while the field is seen turned by a quarter.
    bool isCameraRotDefault = true;

    Camera& camera() const { return *mainCamera; }
    Vec2 pointerInWorld() const;

    /// `spread` is how far two fingers have moved apart, in reference pixels.
    void pinch(float spread);
    /// Moves against a finger that has travelled so far in a frame of that length.
    void pan(Vec2 travel, float frameTime);
    /// Slides the field up until a point lies at least so high on the screen.
    void lift(Vec2 worldPoint, float screenY);
    void stopLifting() { lifting_.stop(); }

    void SetCameraForPlayerAmbush(float endRot, Vec2 endPosition, float endSize, float duration);

private:
    void onStart() override;
    void moveWithinLimits(Vec2 position);
    Routine glide(float endRot, Vec2 endPosition, float endSize, float duration);
    Routine slideUp(float height);

    Ref<Camera> mainCamera;
    float zoomOutMax;
    /// The view for which the field's sounds were last levelled.
    float oldCamSize = 0;
    Vec2 oldCamPos;
    RoutineHandle gliding_;
    RoutineHandle lifting_;
};

/// The unit that a finger at a world point means, or null. Hidden enemies and the fallen cannot be picked.
UnitMovement* unitAt(Vec2 worldPoint);
/// The unit whose counter is under a world point, or null, with the same exceptions. Units stand still in their cells
/// while the army is drawn up, so there a press beside a counter is on the ground.
UnitMovement* unitUnder(Vec2 worldPoint);

}  // namespace velmora
