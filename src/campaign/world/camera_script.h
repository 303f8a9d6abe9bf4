#pragma once

#include <functional>

#include "campaign/world/campaign_host.h"
#include "platform/camera.h"

namespace velmora {

/// The curve of the camera's zooms and of the fade into battle.
constexpr float CustomEaseIn(float t) {
    return t * t;
}

/// The campaign's camera, on the object "Main Camera". It follows the march, looks ahead to the next settlement, zooms
/// into battle, runs the map view and now and then sends birds across it.
class CameraScript : public Behaviour {
public:
    static constexpr float defaultZoom = 4;
    /// The limits of the map view.
    static constexpr float zoomOutMin = 2;
    static constexpr float zoomOutMax = 26;

    explicit CameraScript(CampaignHost& host) : campaignUI_Script(host) {}

    /// The army's token.
    Ref<Object> player;
    Ref<Camera> cam;
    /// Clear it to end FollowPlayer.
    bool followPlayer = false;
    /// Where the camera rests, and where it looks ahead.
    Vec2 onCurrentSett;
    Vec2 onNextSett;
    bool isOnNextSett = false;
    /// Clear it to bring the map view back to the army.
    bool isOnMapMovement = false;

    /// Where the camera stands to show an army at that point.
    static Vec2 viewOf(Vec2 army) { return army + Vec2{0, -1}; }

    /// Puts the camera on the army at its usual size.
    void CampaignCamera();
    void AssignSettlementsPositions(Vec2 nextSettPos) { onNextSett = nextSettPos; }
    /// Glides to the look-ahead point, or back from it.
    Routine NextAndCurrentSettCamera(bool toNextSett);
    Routine FollowPlayer();
    /// Ends by calling the host's LoadBattleScene.
    void StartZoomingToBattle();
    /// Zooms out, follows pinches and drags until isOnMapMovement is cleared, returns, and calls the function.
    Routine MapMovement(std::function<void()> closeMiniMapFunction);

private:
    void onCreate() override;
    void onStart() override;
    Vec2 armyView() const { return viewOf(player->position()); }
    void moveTo(Vec2 target, float speed);
    Routine ZoomToBattle();
    Routine browseMap();
    void Zoom(float increment);
    void ClampCameraPosition();
    void FlyBirds();

    Ref<CampaignHost> campaignUI_Script;
};

}  // namespace velmora
