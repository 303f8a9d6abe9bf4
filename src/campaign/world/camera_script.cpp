/*
 * Drives the campaign's camera with coroutines that move or resize it a little each frame, scaled
 * by deltaTime. Public flags steer them: clearing followPlayer or isOnMapMovement ends the
 * matching loop, which then settles the camera on the army. The rest point onCurrentSett is stored
 * whenever the camera is put on the army, and a later glide back from the next settlement returns
 * to it. Birds run apart from all this, on a timer that renews itself.
 */
#include "campaign/world/camera_script.h"

#include "campaign/world/map_data.h"
#include "campaign/world/map_effects.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float kFollowSpeed = 0.2f;
constexpr float kGlideSpeed = 2;
// The glide counts as arrived within this distance, and the camera is not snapped to the exact
// point.
constexpr float kGlideReach = 0.02f;

constexpr float kBattleSize = 1.5f;
// Size units per second, gained each second. From size 4 to 1.5 the zoom takes about 3.6 seconds,
// since half of 0.38 times 3.6 squared is roughly 2.5.
constexpr float kBattleZoomAcceleration = 0.38f;

constexpr float kTabletSize = 3;
constexpr float kMapViewSize = 16;
constexpr float kMapViewSeconds = 2;
constexpr float kSizePerPinchedPixel = 0.01f;
/// A drag of this many pixels moves the map by the camera's size.
constexpr float kDragPixelsPerSize = 2000;

/// Where birds enter, relative to the camera, and their course in degrees clockwise from east.
struct BirdFlight {
    Vec2 offset;
    float course;
};
// The first flight starts 5.5 units below the camera, outside the view at the default size of 4,
// and its course of -80 leads almost straight up.
const BirdFlight birdsPos[] = {
    {{-0.5f, -5.5f}, -80}, {{-4, 4}, 35}, {{1, 5.5f}, 101}, {{4, 1.7f}, 172}, {{3, -5}, -113.5f}};

/// A view too large for the map is centred on it.
float clampedOrCentred(float value, float low, float high) {
    // The half view cancels out of the average: on a map from 0 to 20 with a half view of 12, low
    // is 12 and high is 8, which gives 10, the map's middle. std::clamp must not be given such
    // reversed limits.
    return low > high ? (low + high) / 2 : std::clamp(value, low, high);
}

}  // namespace

void CameraScript::onCreate() {
    cam = object().get<Camera>();
    cam->orthographicSize = defaultZoom;
}

void CameraScript::onStart() {
    callAfter(float(cosmeticRng().range(15, 30)), &CameraScript::FlyBirds);
}

// Each flight books the next one, so a second outside call would start a second endless chain.
void CameraScript::FlyBirds() {
    const BirdFlight& flight = cosmeticRng().pick(birdsPos);
    birdsPref(object().position() + flight.offset, rotated({1, 0}, -flight.course));
    callAfter(float(cosmeticRng().range(30, 60)), &CameraScript::FlyBirds);
}

void CameraScript::moveTo(Vec2 target, float speed) {
    object().setPosition(moveTowards(object().position(), target, speed * deltaTime()));
}

void CameraScript::CampaignCamera() {
    cam->orthographicSize = defaultZoom;
    followPlayer = false;
    object().setPosition(onCurrentSett = armyView());
}

Routine CameraScript::FollowPlayer() {
    followPlayer = true;
    while (followPlayer) {
        moveTo(armyView(), kFollowSpeed);
        co_await nextFrame();
    }
    // The camera trails the army at its own slow pace, so the last step closes whatever gap is
    // left and stores the new rest point.
    object().setPosition(onCurrentSett = armyView());
}

Routine CameraScript::NextAndCurrentSettCamera(bool toNextSett) {
    // Read once, so AssignSettlementsPositions has to come before the glide starts.
    const Vec2 target = toNextSett ? onNextSett : onCurrentSett;
    // The flag changes only on arrival. A call for the side where the camera already counts as
    // being returns at once, and so does a call to go back while the outward glide is still under
    // way.
    while (isOnNextSett != toNextSett) {
        moveTo(target, kGlideSpeed);
        if (distance(object().position(), target) < kGlideReach) isOnNextSett = toNextSett;
        co_await nextFrame();
    }
}

void CameraScript::StartZoomingToBattle() {
    followPlayer = false;
    startRoutine(ZoomToBattle());
}

Routine CameraScript::ZoomToBattle() {
    float zoomFloat = 0;
    while (cam->orthographicSize > kBattleSize) {
        zoomFloat += kBattleZoomAcceleration * deltaTime();
        cam->orthographicSize -= zoomFloat * deltaTime();
        // Aims at the token itself, not at armyView, so that the army ends in the middle. The same
        // growing speed drives the zoom and the move.
        moveTo(player->position(), zoomFloat);
        co_await nextFrame();
    }
    campaignUI_Script->LoadBattleScene();
}

// The callback is taken by value because it is needed only after several suspensions, when a
// caller's temporary would be gone.
Routine CameraScript::MapMovement(std::function<void()> closeMiniMapFunction) {
    isOnMapMovement = true;
    const float closeSize = record<LocalCampaignSave>().isTablet ? kTabletSize : defaultZoom;
    // Clamping on the way out spares the view a jump when the browsing begins.
    const std::function<void(float)> zoomOut = [&](float t) {
        // The squared curve starts gently: from size 4 to 16, half the time gives 4 + 12 * 0.25 =
        // 7.
        cam->orthographicSize = lerpClamped(closeSize, kMapViewSize, CustomEaseIn(t));
        ClampCameraPosition();
    };
    co_await animate(kMapViewSeconds, zoomOut);
    co_await browseMap();

    // Taken after browsing, since the player may have left the view anywhere and at any allowed
    // size.
    const Vec2 from = object().position(), to = armyView();
    const float wideSize = cam->orthographicSize;
    const std::function<void(float)> comeBack = [&](float t) {
        object().setPosition(lerpClamped(from, to, CustomEaseIn(t)));
        cam->orthographicSize = lerpClamped(wideSize, closeSize, CustomEaseIn(t));
    };
    co_await animate(kMapViewSeconds, comeBack);
    // The end values are set outright, so they don't depend on the last t that the animation
    // passed.
    cam->orthographicSize = closeSize;
    object().setPosition(to);
    closeMiniMapFunction();
}

Routine CameraScript::browseMap() {
    std::optional<Vec2> lastPointer;
    while (isOnMapMovement) {
        const Input& now = input();
        const bool dragging = now.pointerHeld && now.touchCount() != 2;
        // Zooming comes before dragging, so the drag is scaled by the new size; clamping comes
        // last, because either can push the view over the map's edge.
        Zoom(now.pinch() * kSizePerPinchedPixel);
        if (dragging && lastPointer) {
            const Vec2 drag = (now.pointerPosition - *lastPointer) * cam->orthographicSize / kDragPixelsPerSize;
            // Subtracted so that the map follows the finger. At size 16 a drag of 500 pixels
            // shifts the camera by 4 units.
            object().setPosition(object().position() - drag);
        }
        // After a pinch the pointer may be the other finger, so a drag starts afresh.
        lastPointer = dragging ? std::optional(now.pointerPosition) : std::nullopt;
        ClampCameraPosition();
        co_await nextFrame();
    }
}

void CameraScript::Zoom(float increment) {
    // A positive increment brings the view closer: 300 pinched pixels make an increment of 3,
    // taking size 16 to 13.
    cam->orthographicSize = std::clamp(cam->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void CameraScript::ClampCameraPosition() {
    const Rect& map = record<LocalCampaignSave>().isTutorial ? kTutorialMapBounds : kCampaignMapBounds;
    // The orthographic size is half the view's height, so at aspect 2 and size 16 the view reaches
    // 32 units to each side and 16 up and down.
    const Vec2 halfView = Vec2{cam->aspect(), 1} * cam->orthographicSize;
    const Vec2 low = map.min + halfView, high = map.max - halfView, here = object().position();
    object().setPosition({clampedOrCentred(here.x, low.x, high.x), clampedOrCentred(here.y, low.y, high.y)});
}

}  // namespace velmora
