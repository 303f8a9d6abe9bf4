/*
 * Switches between the campaign's usual view and that of the whole map. ClickOn_WarFog hides the
 * interface, turns the fog on and starts the camera's movement; the buttons follow after a delay.
 * Returning only clears the camera's flag and hides the buttons, while ReturnFromMinimap2, handed
 * to the camera's routine as a callback, puts the interface back.
 */
#include "campaign/screens/map_view.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/next_settlement_marker.h"
#include "campaign/world/camera_script.h"
#include "campaign/world/campaign_map.h"
#include "campaign/world/unit_campaign.h"
#include "platform/input.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

/// Just after the camera has zoomed out.
constexpr float kButtonsDelay = 2.1f;
constexpr float kScalePerPixel = 0.001f;

constexpr Localized kCities{"Cities", "Ciudades", "Villes", "Cidades", "Città"};
constexpr Localized kReturn{"Return", "Volver", "Retour", "Voltar", "Indietro"};

}  // namespace

void MiniMapZoom::onUpdate() {
    if (input().touchCount() == 2) Zoom(input().pinch() * -kScalePerPixel);
}

void MiniMapZoom::Zoom(float increment) {
    // The increment is subtracted and onUpdate passes it negated, so a positive pinch enlarges: a
    // pinch of 200 gives -0.2 and takes a scale of 1 to 1.2. The clamp keeps the result between
    // 0.45 and 2.5.
    zoomableObject->setLocalScale(std::clamp(zoomableObject->localScale().x - increment, zoomOutMin, zoomOutMax));
}

void MapView::onCreate() {
    // The compass rose grows and shrinks with the map under it.
    Image& rose = image(Sprite("campaign_ui/compass")).size(150).margin(110).at(anchor::kTopLeft).named("compass");
    rose.add<MiniMapZoom>(rose);
    regionsButton_ =
        button(campaign_icon::kRegions, TextManager::text_RegionsListTitle, ON(CLickOn_MinimapShowRegions));
    citiesButton_ = button(campaign_icon::kSettlement, kCities, ON(CLickOn_MinimapShowCities));
    Box& buttons = panel(
        grid(3, *regionsButton_, *citiesButton_, primaryButton(Icon::Back, kReturn, ON(ClickOn_ReturnFromMinimap)))
            .gap(8));
    // The rose keeps to the corner of the map, not of the column that holds the buttons.
    ui.canvas->append(
        BIND(warFogButtons, stack(rose, safeArea(buttons.padding(18).at(anchor::kBottomBar))).at(anchor::kFill))
            .hidden());
}

void MapView::SetWarFogMaskPosition() {
    ui.map->warFogMask->setPosition(ui.playerScript->object().position());
}

void MapView::ClickOn_WarFog() {
    // The fog's own active state tells whether the view is open, so no separate flag can fall out
    // of step with it.
    if (ui.map->warFogParent->activeSelf()) return ClickOn_ReturnFromMinimap();
    play("SelectReturnUI");
    ui.mapInterface->UI_DownScreen->setActive(false);
    ui.HideUI();
    ui.mapInterface->dismissScreens();
    ui.nextMarker->TurnOffNextIconButton();
    ui.map->warFogParent->setActive(true);
    startRoutine(ui.mainCamera->MapMovement([this] { ReturnFromMinimap2(); }));
    callAfter(kButtonsDelay, &MapView::LetCloseMiniMap);
}

void MapView::LetCloseMiniMap() {
    // The overlays keep their state between visits, so the buttons are matched to them before they
    // are shown.
    regionsButton_->selected = ui.map->UI_MiniMapRegions->activeSelf();
    citiesButton_->selected = ui.map->UI_MiniMapCities->activeSelf();
    warFogButtons->setActive(true);
}

void MapView::ClickOn_ReturnFromMinimap() {
    play("SelectUI");
    // This flag belongs to the camera; the fog and the interface are left alone here until
    // ReturnFromMinimap2 runs.
    ui.mainCamera->isOnMapMovement = false;
    warFogButtons->setActive(false);
}

void MapView::ReturnFromMinimap2() {
    ui.map->warFogParent->setActive(false);
    ui.mapInterface->UI_DownScreen->setActive(true);
    ui.ShowUI();
}

void MapView::CLickOn_MinimapShowRegions() {
    toggle(*ui.map->UI_MiniMapRegions, *regionsButton_);
}

void MapView::CLickOn_MinimapShowCities() {
    toggle(*ui.map->UI_MiniMapCities, *citiesButton_);
}

void MapView::toggle(Object& overlay, Button& itsButton) {
    // Overlay, button and sound all follow this one value, so they cannot disagree.
    itsButton.selected = !overlay.activeSelf();
    overlay.setActive(itsButton.selected);
    play(itsButton.selected ? "SelectSmallUI2" : "SelectSmallUI");
}

}  // namespace velmora
