/*
 * Fills the objects it is given with fog, region names or the army's road, and keeps no state of
 * its own between calls. Names, pins and the banner hang from signs, children that rescale
 * themselves to the camera late in each frame, so they stay readable at any zoom. The fog, the
 * region colours and the road line are attached to the object directly and so grow and shrink with
 * the map.
 */
#include "campaign/world/map_view.h"

#include "campaign/world/map_labels.h"
#include "campaign/world/map_pictures.h"
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "shell/units/unit_pictures.h"
#include "texts/tables/text_manager.h"
#include "widgets/theme.h"

namespace velmora {
namespace {

/// Wide enough to cover the map from anywhere on the road.
constexpr float kFogSize = 170;

// Sizes are as they appear at the camera size at which the map view opens.
constexpr float kOpeningSize = 16;
constexpr float kRegionTypeHeight = 1.25f;
constexpr float kCityTypeHeight = 0.6f;

const EnumArray<Region, Vec2> kRegionNamePlaces{Vec2{10.5f, -21}, {22.5f, -4}, {45, -0.4f}, {54.5f, -8.2f}};
const Vec2 kTutorialNamePlace{9, -25.4f};

/// The settlements that the overlay names, each on a side that the road leaves free.
struct Landmark {
    int number;
    Vec2 nameOffset;
};
const Landmark kLandmarks[] = {
    {1, {0, -0.75f}},     {5, {1.75f, 0}},   {8, {1.3f, -0.55f}}, {11, {1.75f, 0}},     {16, {1.4f, -0.4f}},
    {24, {0, 0.75f}},     {28, {0, -0.75f}}, {31, {0.5f, 0.7f}},  {37, {-1.7f, -0.3f}}, {47, {1.35f, 0}},
    {51, {-0.9f, -0.6f}}, {55, {-1.15f, 0}}, {100, {1.5f, 0.2f}}, {101, {0, -0.75f}},
};

/// Keeps its object at one size on the screen, until the view is so wide that neighbours would collide.
class FixedScreenSize : public Behaviour {
    // With kOpeningSize at 16, a camera size of 8 gives a scale of 0.5, and from 19.2 upwards the
    // scale stays at 1.2, so signs then shrink on the screen as the view widens.
    static constexpr float kLargestScale = 1.2f;

    // Sets the scale at once, so that a sign does not keep its unscaled size until the first late
    // update.
    void onEnable() override { onLateUpdate(); }
    void onLateUpdate() override {
        if (const Camera* camera = mainCamera())
            object().setLocalScale(std::min(camera->orthographicSize / kOpeningSize, kLargestScale));
    }
};

Object& addSign(Object& parent, Vec2 position) {
    Object& sign = parent.createChild("Sign", position);
    sign.add<FixedScreenSize>();
    return sign;
}

}  // namespace

void drawFog(Object& mask) {
    addSprite(mask, "Fog", Sprite("campaign_map/fog"), Vec2(kFogSize), MapOrder::Fog);
    // The banner's order lies above both fog and overlays, so neither can cover the army's place.
    addFlag(addSign(mask, {}), factionBanner(Faction::Velmora), {}, 2, MapOrder::ArmyPin);
}

void drawRegions(Object& overlay, bool tutorial) {
    const auto write = [&](Region region, Vec2 place) {
        addOverlayName(addSign(overlay, place), TextManager::regionName[region], {}, kRegionTypeHeight, theme::kGold);
    };
    // The tutorial shows Iberia's name alone, at its own place, and returns before the region
    // colours are drawn.
    if (tutorial) return write(Region::Iberia, kTutorialNamePlace);
    addSprite(overlay, "Colours", Sprite("campaign_map/regions"), kCampaignMapBounds.size(), MapOrder::Fog,
              kCampaignMapBounds.centre());
    for (Region region : kRegionNamePlaces.codes()) write(region, kRegionNamePlaces[region]);
}

void drawCities(Object& overlay, const std::vector<SettlementData>& road) {
    auto& line = overlay.add<ArrowRenderer>();
    line.sortingOrder = MapOrder::Overlays;
    line.color = theme::kPrimary;
    line.width = 0.1f;
    line.headSize = 0;
    line.tailOpacity = 1;
    // Needs a road with at least one settlement. The line starts here and grows by one stretch for
    // each settlement that has a next one.
    line.points.push_back(road.front().haltingPlace);

    for (const SettlementData& settlement : road) {
        // Each path's first point is left out, since the line has already been brought to where
        // the stretch begins.
        if (nextSettlementOf(settlement.iconNumber))
            line.points.insert(line.points.end(), settlement.path_N1.begin() + 1, settlement.path_N1.end());
        Object& sign = addSign(overlay, settlement.haltingPlace);
        float pinSize = 0.34f;
        // A settlement found in the table gets its name and the larger pin. One that is not there
        // passes through the loop unchanged and keeps the small, nameless pin.
        for (const Landmark& landmark : kLandmarks) {
            if (landmark.number != settlement.iconNumber) continue;
            addOverlayName(sign, settlement.iconName, landmark.nameOffset, kCityTypeHeight, theme::kText);
            pinSize = 0.58f;
        }
        addSprite(sign, "Pin", Sprite("campaign/pin"), Vec2(pinSize), MapOrder::Overlays);
    }
}

}  // namespace velmora
