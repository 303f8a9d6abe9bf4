/*
 * Places the marker that leads from the army to the next settlement and runs its menu for scouting
 * or marching. AssignNextIconPosition works out the marker's and the camera's places whenever the
 * settlement changes, and onLateUpdate pins marker and menu to the screen each frame, since the
 * camera moves beneath them. Opening or closing the menu goes through showMenu, which swaps the
 * marker's face and starts the camera's glide. Marching saves the game, checks the army's load and
 * only then gives the army its target.
 */
#include "campaign/screens/next_settlement_marker.h"

#include <algorithm>

#include "campaign/screens/campaign_save.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/map_view.h"
#include "campaign/screens/pulsing.h"
#include "campaign/screens/settlement_screen.h"
#include "campaign/world/army_resources.h"
#include "campaign/world/camera_script.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/enemy_army_markers.h"
#include "campaign/world/map_labels.h"
#include "campaign/world/regions_manager.h"
#include "campaign/world/unit_campaign.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/record.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

constexpr Localized kScoutCaption{"Scout", "Explorar", "Reconnaître", "Reconhecer", "Esplora"};
constexpr Localized kMoveCaption{"March", "Marchar", "Avancer", "Marchar", "Marcia"};

// Shares of the way from the next settlement back to the army.
constexpr float kMarkerShare = 0.35f;
constexpr float kCameraShare = 0.8f;
constexpr float kQuickMenuDelay = 0.5f;
constexpr float kMarkerSize = 150;

/// Where the menu stands beside the marker, up to and including a settlement, so that it keeps off the town ahead.
struct MenuSide {
    int upTo;
    Vec2 offset;
};

const Vec2 kBelow{0, -0.43f}, kBelowLeft{-0.43f, -0.43f}, kLeft{-0.7f, 0}, kAboveLeft{-0.43f, 0.43f};
const Vec2 kAbove{0, 0.43f}, kAboveRight{0.43f, 0.43f}, kRight{0.7f, 0}, kBelowRight{0.43f, -0.43f};
// Must stay sorted by settlement, because menuSideAt takes the first entry that reaches far
// enough.
const MenuSide kMenuSides[] = {
    {5, kBelow},      {7, kBelowLeft},   {10, kLeft},  {12, kBelow},      {15, kBelowLeft},  {18, kBelow},
    {20, kLeft},      {22, kBelowLeft},  {25, kLeft},  {26, kAboveLeft},  {27, kAboveRight}, {32, kLeft},
    {33, kAboveLeft}, {34, kAboveRight}, {35, kAbove}, {36, kLeft},       {38, kAboveLeft},  {39, kLeft},
    {42, kAboveLeft}, {43, kAboveRight}, {46, kLeft},  {49, kAboveRight}, {51, kBelowRight}, {54, kRight}};
/// Canvas units for each unit of those offsets.
constexpr float kMenuReach = 470;

// Settlement 6 passes the entry for 5 and stops at 7, which gives kBelowLeft. Numbers above 54
// match no entry and get kAboveLeft.
Vec2 menuSideAt(int settlement) {
    for (const MenuSide& side : kMenuSides)
        if (settlement <= side.upTo) return side.offset;
    return kAboveLeft;
}

/// Shows a node at a screen point, or as near to it as keeps the node clear of the screen's edges and the bar.
void pinWithin(Node& node, Vec2 point, const Rect& room) {
    // Limits the node's centre, so half its size is kept free at each edge: a node 150 wide in a
    // room that starts at 100 has its centre at 175 or beyond. If the node is larger than the
    // room, the upper limit wins, as it is applied last.
    const Vec2 half = node.screenRect().size() * 0.5f;
    node.pinTo(glm::min(glm::max(point, room.min + half), room.max - half));
}

/// Shares of the way, nearest first, at which the closed marker may be drawn instead, to keep off a town's name.
constexpr float kClearShares[]{0.42f, 0.28f, 0.5f, 0.2f, 0.58f};

// An empty area overlaps nothing, so a name plate without an area never pushes the marker away.
bool overlaps(const Rect& a, const Rect& b) {
    return !a.empty() && !b.empty() && !a.intersection(b).empty();
}

}  // namespace

// Picks the place for this frame only and leaves newPosition as it is, so the marker goes back to
// its usual share once the names are clear of it. With the menu open, or no next settlement, the
// stored position is used unchanged.
Vec2 NextSettlementMarker::drawnMarkerPosition() const {
    if (nextIconButtons->activeSelf() || !nextSettlement()) return markerPosition_;
    const Camera& camera = *ui.mainCamera->cam;
    const auto onScreen = [&camera](const Rect& area) {
        return Rect::between(camera.worldToScreen(area.min), camera.worldToScreen(area.max));
    };
    const Rect names[]{onScreen(namePlateArea(currentSettlement().object())),
                       onScreen(namePlateArea(nextSettlement()->object()))};
    // Tests a rectangle of 0.8 of the marker's size, so a slight touch at its edge does not make
    // it move.
    const Vec2 size = marker_->screenRect().size() * 0.8f;
    const auto isClear = [&](Vec2 point) {
        const Rect marker = Rect::around(camera.worldToScreen(point), size);
        return std::none_of(std::begin(names), std::end(names),
                            [&](const Rect& name) { return overlaps(marker, name); });
    };
    if (isClear(newPosition)) return newPosition;
    const Vec2 next = nextSettlement()->object().position();
    // newPosition lies kMarkerShare along the way, so dividing by that share restores the full
    // distance: an offset of 70 gives 200, and the share 0.42 then lands 84 from the settlement.
    const Vec2 wayBack = (newPosition - next) / kMarkerShare;
    for (const float share : kClearShares)
        if (isClear(next + share * wayBack)) return next + share * wayBack;
    // No share is clear, so the usual place is used although a name is touched.
    return newPosition;
}

void NextSettlementMarker::onCreate() {
    Image& halo = image(Sprite("campaign_ui/halo")).size(kMarkerSize * 0.8f).at(anchor::kCenter);
    Image& arrow = image(Sprite("campaign_ui/direction")).size(kMarkerSize * 0.8f).at(anchor::kCenter);
    Image& ring = image(Sprite("campaign_ui/target")).size(kMarkerSize * 0.75f).at(anchor::kCenter);
    halo.add<UI_IconBehaviour>(halo, false);
    arrow.add<UI_arrow>();
    ring.add<UI_IconBehaviour>(ring, true);
    marker_ = makeNode<Button>(ON(ClickOn_NextSettlementShowMenu))
                  .size(kMarkerSize)
                  .at(anchor::kCenter)
                  .with(halo, BIND(image_nextSett0, arrow), BIND(image_nextSett1, ring).hidden());

    const auto order = [](Button& face, const Icon& which, const Localized& caption) -> Button& {
        return face.flow(Flow::Column)
            .gap(0)
            .padding(6, 8)
            .size(230, 140)
            .with(icon(which, 64).at(anchor::kCenter),
                  label(caption).fontSize(theme::kSmallSize).singleLine().centered());
    };
    Box& menu = panel(BIND(nextIconName, label()).bold().tint(theme::kGold).singleLine().centered(),
                      row(order(button(ON(ui.settlementScreen->ClickOn_NextSettlementScout)), campaign_icon::kScout,
                                kScoutCaption),
                          order(primaryButton(ON(ClickOn_NextSettlementMove)), campaign_icon::kMarch, kMoveCaption))
                          .gap(6)
                          .justify(Align::Center))
                    .background(Sprite("widgets/slim_panel"))
                    .padding(16, 14, 16, 16)
                    .gap(6)
                    .at(anchor::kCenter);
    // Starts hidden, until CheckNextSettlementIcon finds that there is somewhere to go.
    ui.mapInterface->mapLayer->append(BIND(nextIcon, stack(*marker_, BIND(nextIconButtons, menu).hidden())).hidden());

    BIND(UI_WS_overCapacity,
         ui.mapInterface->addMessage(Frieze::March, heading(TextManager::text_AS_Capacity),
                                     label(TextManager::text_WS_overCapacityLimit).centered(),
                                     primaryButton(kContinueCaption, ON(ClickOn_ExitOverCapacityMessage))));
}

void NextSettlementMarker::onLateUpdate() {
    // Also false while an open screen has switched off the map layer that holds the marker, which
    // saves the work below.
    if (!nextIcon->activeInHierarchy()) return;
    // Clear of the notifications on the left, and of the options button at the top.
    constexpr float kCornerControls = 150;
    // Converts canvas units to those of the screen's rectangles: a scale of 3 on a screen of 400
    // across 1200 pixels gives 1, so the corner controls take 150.
    const float unit = ui.canvas->scale() * screenSize().x / screenPixels().x;
    Rect room = ui.mapInterface->screenArea->screenRect();
    room.min.x += kCornerControls * unit;
    room.max.y -= kCornerControls * unit;

    pinWithin(*marker_, ui.mainCamera->cam->worldToScreen(drawnMarkerPosition()), room);
    if (!nextIconButtons->activeSelf()) return;
    // Measured after the marker is pinned, so the menu stands beside the place where the marker
    // was really put, even at the room's edge. An offset of -0.7 puts the menu's centre 329 canvas
    // units to the left.
    const Rect marker = marker_->screenRect();
    pinWithin(*nextIconButtons, marker.centre() + menuSide_ * kMenuReach * unit, room);
}

// To be called once the current settlement has changed: the name, the region, the marker and the
// fog's clearing all follow from it.
void NextSettlementMarker::AssignCurrentSettlement() {
    ui.mapInterface->showSettlementName();
    record<RegionsManager>().AssignCurrentRegion(currentSettlement().iconRegionNumber);
    AssignNextIconPosition();
    ui.mapView->SetWarFogMaskPosition();
}

void NextSettlementMarker::AssignNextIconPosition() {
    if (nextSettlement()) {
        const Vec2 next = nextSettlement()->object().position();
        // Runs from the next settlement to the army. With the settlement at 0 and the army at 100,
        // the marker lands at 35 and the camera's position at 80.
        const Vec2 wayBack = ui.playerScript->object().position() - next;
        newPosition = next + kMarkerShare * wayBack;
        ui.mainCamera->AssignSettlementsPositions(next + kCameraShare * wayBack);
        // Negated, so that the arrow points from the army towards the settlement.
        image_nextSett0->setLocalRotation(angleOf(-wayBack));
        menuSide_ = menuSideAt(currentSettlement().iconNumber);
    }
    // Must follow the new position, which it copies into the marker's. It also runs without a next
    // settlement, so the menu is closed in either case.
    TurnOffNextIconButton();
}

void NextSettlementMarker::CheckNextSettlementIcon() {
    // The marker appears only if the player owns the current settlement and the road leads on from
    // it.
    nextIcon->setActive(currentSettlement().owner == SettlementOwner::Player && nextSettlement());
}

void NextSettlementMarker::showMenu(bool open) {
    nextIconButtons->setActive(open);
    image_nextSett0->setActive(!open);
    image_nextSett1->setActive(open);

    // A glide that is cut short counts as arrived, or the camera would not turn round.
    CameraScript& camera = *ui.mainCamera;
    if (glide_.running()) {
        glide_.stop();
        // Sets the camera's flag to the end opposite to the new glide: opening starts as if from
        // the current settlement, closing as if from the next one.
        camera.isOnNextSett = !open;
    }
    // Kept so that the next call can stop this glide while it is still running.
    glide_ = startRoutine(camera.NextAndCurrentSettCamera(open));
}

void NextSettlementMarker::TurnOnNextIconButton() {
    // Needs a next settlement, since the pointer is used unchecked. The marker that leads here is
    // shown only when there is one.
    nextIconName->setText(nextSettlement()->iconName);
    ui.mapInterface->UI_QuickMenu->setActive(false);
    // With the menu open the marker sits on the settlement itself, not part of the way back.
    markerPosition_ = nextSettlement()->object().position();
    showMenu(true);
}

void NextSettlementMarker::TurnOffNextIconButton() {
    markerPosition_ = newPosition;
    showMenu(false);
}

void NextSettlementMarker::closeMenu() {
    // Does nothing if the menu is closed or hidden with the map layer, so the quick menu is not
    // set up a second time.
    if (!nextIconButtons->activeInHierarchy()) return;
    TurnOffNextIconButton();
    callAfter(kQuickMenuDelay, [this] { ui.QuickMenuSetUp(); });
}

void NextSettlementMarker::ClickOn_NextSettlementShowMenu() {
    play("SelectSmallUI2");
    if (nextIconButtons->activeSelf())
        closeMenu();
    else
        TurnOnNextIconButton();
}

void NextSettlementMarker::ClickOn_NextSettlementMove() {
    // The order counts: the autosave comes before the army is given a direction and a target.
    ui.settlementScreen->awaitScouts();
    ui.save->AutoSave();
    DissableSettlementIcon();
    ui.enemyMarkers->SetEnemyArmyWhenMove();
    // True means that the army carries too much. The march ends here without a target being set,
    // and the interface stays hidden until the message is closed.
    if (treasury().CheckArmyCapacity2()) {
        ui.HideUI();
        UI_WS_overCapacity->setActive(true);
        return;
    }
    // CallMovement takes no arguments, so the path and the target must be in place before it.
    ui.playerScript->stepDir = currentSettlement().path_N1;
    ui.playerScript->playerIconTarget = nextSettlement()->iconNumber;
    ui.playerScript->CallMovement();
}

void NextSettlementMarker::ClickOn_ExitOverCapacityMessage() {
    UI_WS_overCapacity->setActive(false);
    ui.ShowUI();
}

}  // namespace velmora
