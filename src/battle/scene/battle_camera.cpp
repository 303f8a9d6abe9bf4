/*
 * Pans, zooms, lifts and turns the view of the battlefield, and finds the unit at a point on it.
 * Panning and lifting go through moveWithinLimits, which keeps the view on the land, while glide
 * sets the camera directly. oldCamSize and oldCamPos remember the view at the last levelling of
 * the sounds by zoom or pan, so small movements add up until they pass the threshold.
 * isCameraRotDefault decides how screen directions map to the world.
 */
#include "battle/scene/battle_camera.h"

#include "battle/maps/battle_layers.h"
#include "battle/scene/battle_and_deploy.h"
#include "platform/camera.h"
#include "platform/input.h"

namespace velmora {
namespace {

constexpr float panSpeed = 0.15f;
constexpr float leftEdgeX = -30.7f, rightEdgeX = 10.59f, upEdgeY = 20.62f, downEdgeY = -20.73f;
constexpr float kZoomPerPixel = 0.006f;

// The field's sounds are levelled again after the view has changed by so much.
constexpr float kAudibleZoom = 1.5f;
constexpr float kAudiblePan = 1;
constexpr float kAudibleGlideSeconds = 0.5f;

// Where the view is wider than the land, one of the two limits has to win.
float keepAboveFirst(float value, float low, float high) {
    // If low is 5 and high is 3, a value of 4 becomes 5 here and 3 in keepBelowFirst. std::clamp
    // does not allow limits that cross like this.
    return value < low ? low : std::min(value, high);
}

float keepBelowFirst(float value, float low, float high) {
    return value > high ? high : std::max(value, low);
}

}  // namespace

BattleCamera::BattleCamera(BattleAndDeploy& battle, Camera& camera)
    : BattleDuty(battle), mainCamera(camera), zoomOutMax(game_.isTablet ? 14 : 20) {}

void BattleCamera::onStart() {
    oldCamSize = mainCamera->orthographicSize;
    oldCamPos = mainCamera->object().position();
}

Vec2 BattleCamera::pointerInWorld() const {
    return mainCamera->screenToWorld(input().pointerPosition);
}

void BattleCamera::pinch(float spread) {
    float& size = mainCamera->orthographicSize;
    // Spreading the fingers makes the size smaller and so zooms in: 100 pixels take off 0.6.
    size = std::clamp(size - spread * kZoomPerPixel, zoomOutMin, zoomOutMax);
    if (std::abs(size - oldCamSize) <= kAudibleZoom) return;
    oldCamSize = size;
    battle_.audioManager->UpdateVolumeAtCamMove();
}

void BattleCamera::pan(Vec2 travel, float frameTime) {
    const Vec2 step = travel * panSpeed * frameTime;
    // The step is subtracted so that the land follows the finger. In the turned view it is first
    // rotated by a quarter: {1, 0} on the screen becomes {0, 1} in the world.
    moveWithinLimits(mainCamera->object().position() - (isCameraRotDefault ? step : Vec2{-step.y, step.x}));
}

void BattleCamera::moveWithinLimits(Vec2 position) {
    // The limits apply to the camera's centre, so half the view is taken off each side. With a
    // size of 9 and an aspect of 2, the left limit is -30.7 + 18 = -12.7.
    const float halfHeight = mainCamera->orthographicSize;
    const float halfWidth = halfHeight * mainCamera->aspect();
    if (isCameraRotDefault) {
        position = {keepAboveFirst(position.x, leftEdgeX + halfWidth, rightEdgeX - halfWidth),
                    keepBelowFirst(position.y, downEdgeY + halfHeight, upEdgeY - halfHeight)};
    } else {
        // In the turned view the screen's width runs along the world's y axis, so the two halves
        // change places.
        position = {keepAboveFirst(position.x, leftEdgeX + halfHeight, rightEdgeX - halfHeight),
                    keepAboveFirst(position.y, downEdgeY + halfWidth, upEdgeY - halfWidth)};
    }
    mainCamera->object().setPosition(position);
    if (distance(position, oldCamPos) <= kAudiblePan) return;
    oldCamPos = position;
    battle_.audioManager->UpdateVolumeAtCamMove();
}

void BattleCamera::lift(Vec2 worldPoint, float screenY) {
    // Positive when the point lies below the given height on the screen; the camera then moves
    // down by that much, which raises the point.
    const float shortfall = mainCamera->screenToWorld({0, screenY}).y - worldPoint.y;
    stopLifting();
    // No lift starts during a glide, since both would set the camera's position.
    if (shortfall > 0 && !isCamRotating) lifting_ = startRoutine(slideUp(shortfall));
}

// In real time, because orders are also given while the game is paused.
Routine BattleCamera::slideUp(float height) {
    constexpr float kDuration = 0.3f;
    const Vec2 start = mainCamera->object().position();
    for (float t = 0; t < 1;) {
        co_await nextFrame();
        t = clamp01(t + unscaledDeltaTime() / kDuration);
        // The slide starts fast and slows down: halfway through, three quarters of the height is
        // covered. Each position is worked out from the start, so rounding does not build up.
        moveWithinLimits(start - Vec2{0, height * t * (2 - t)});
    }
}

void BattleCamera::SetCameraForPlayerAmbush(float endRot, Vec2 endPosition, float endSize, float duration) {
    // An earlier glide is stopped first, or two routines would set the camera in turn.
    gliding_.stop();
    gliding_ = startRoutine(glide(endRot, endPosition, endSize, duration));
}

Routine BattleCamera::glide(float endRot, Vec2 endPosition, float endSize, float duration) {
    Object& eye = mainCamera->object();
    const float startRot = eye.rotation();
    const Vec2 startPosition = eye.position();
    const float startSize = mainCamera->orthographicSize;
    isCamRotating = true;
    // Set before the turn begins, so the limits and panning follow the final direction from the
    // first frame. Any end rotation other than 0 counts as the turned view.
    isCameraRotDefault = endRot == 0;
    battle_.audioManager->UpdateVolumeAtCamMove();

    float sinceLevelling = 0;
    for (float elapsed = 0; elapsed < duration;) {
        const float t = elapsed / duration;
        eye.setRotation(startRot + deltaAngle(startRot, endRot) * t);
        eye.setPosition(lerpClamped(startPosition, endPosition, t));
        mainCamera->orthographicSize = lerpClamped(startSize, endSize, t);
        elapsed += deltaTime();
        sinceLevelling += deltaTime();
        if (sinceLevelling > kAudibleGlideSeconds) {
            sinceLevelling = 0;
            battle_.audioManager->UpdateVolumeAtCamMove();
        }
        co_await nextFrame();
    }

    // The loop ends before t is applied at 1, so the exact end values are set here. With a
    // duration of 0 the camera jumps straight to them.
    eye.setRotation(endRot);
    eye.setPosition(endPosition);
    mainCamera->orthographicSize = endSize;
    isCamRotating = false;
    battle_.audioManager->UpdateVolumeAtCamMove();
}

namespace {

// The hidden layer is included so that the player can pick his own hidden units; pickable turns
// down the enemy's.
constexpr LayerMask kUnitLayers = layerMask(PhysicsLayer::Hidden, PhysicsLayer::PlayerUnits, PhysicsLayer::EnemyUnits,
                                            PhysicsLayer::RagingPlayerElephant, PhysicsLayer::RagingEnemyElephant);

UnitMovement* pickable(Collider* collider) {
    UnitMovement* unit = UnitMovement::of(collider);
    if (!unit || unit->isGone || unit->isSurround) return nullptr;
    return unit->isHidden && !unit->playerUnit ? nullptr : unit;
}

}  // namespace

// Gives null when pickable turns the hit down, so the caller has to check the result.
UnitMovement* unitAt(Vec2 worldPoint) {
    return pickable(pickAt(worldPoint, kUnitLayers));
}

UnitMovement* unitUnder(Vec2 worldPoint) {
    return pickable(bodyAt(worldPoint, kUnitLayers));
}

}  // namespace velmora
