#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

/// Scales an object with a pinch of two fingers.
class MiniMapZoom : public Behaviour {
public:
    static constexpr float zoomOutMin = 0.45f;
    static constexpr float zoomOutMax = 2.5f;

    explicit MiniMapZoom(Object& zoomable) : zoomableObject(zoomable) {}

private:
    void onUpdate() override;
    void Zoom(float increment);

    Ref<Object> zoomableObject;
};

/// The view of the whole map under the fog of war, with its two overlays.
class MapView : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    void ClickOn_WarFog();
    /// Moves the fog's clearing onto the army.
    void SetWarFogMaskPosition();

private:
    void onCreate() override;
    void LetCloseMiniMap();
    void ClickOn_ReturnFromMinimap();
    void ReturnFromMinimap2();
    void CLickOn_MinimapShowRegions();
    void CLickOn_MinimapShowCities();
    void toggle(Object& overlay, Button& itsButton);

    Ref<Box> warFogButtons;
    Ref<Button> regionsButton_, citiesButton_;
};

}  // namespace velmora
