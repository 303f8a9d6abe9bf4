/*
 * Lays a hidden node over one of the player's units so that the tutorial can find it by name like
 * a control. Each call of follow projects the units to the screen, picks the nearest to the middle
 * that is in sight, then shows, sizes and places the node there.
 */
#include "texts/tutorial/unit_to_tap.h"

#include <cmath>
#include <optional>

#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/record.h"

namespace velmora {
namespace {

/// In world units.
constexpr float kCounterWidth = 0.5f;

// The whole square must be on the screen and clear of the box, but only its centre is tested
// against the nodes of the scene.
bool isInSight(const Rect& area, Canvas& scene, const Node& box) {
    const Vec2 screen = screenSize();
    if (area.min.x < 0 || area.min.y < 0 || area.max.x > screen.x || area.max.y > screen.y) return false;
    return area.intersection(box.screenRect()).empty() &&
           !scene.nodeAt(screenToPixel(area.centre()), scene.screenPlacement());
}

}  // namespace

void UnitToTap::onCreate() {
    spot_ = stack().named(std::string(kName)).at(anchor::kCenter).hidden();
    spot_->setParent(&object());
}

void UnitToTap::follow(Canvas& scene, const Node& box) {
    const auto& battle = record<UnitsListBattle>();
    const Camera& camera = *mainCamera();
    // The camera shows twice orthographicSize from bottom to top: with a size of 5 on a screen 800
    // high, a counter is 0.5 * 800 / 10 = 40 wide.
    const float width = kCounterWidth * screenSize().y / (2 * camera.orthographicSize);
    const Vec2 middle = screenSize() / 2.0f;

    std::optional<Vec2> nearest;
    for (const UnitMovement* unit : battle.playerUnitsList) {
        const Vec2 point = camera.worldToScreen(unit->position());
        // The cheap distance test comes before the sight test. On a tie the earlier unit stays.
        if (nearest && distance(point, middle) >= distance(*nearest, middle)) continue;
        if (isInSight(Rect::between(point - width / 2, point + width / 2), scene, box)) nearest = point;
    }

    // While the general is being steered, a tap on a unit would only send him there.
    spot_->setActive(nearest && battle.battleScript && !battle.battleScript->isControlHQ);
    // The node has been hidden by now, so its old size and place do no harm.
    if (!nearest) return;
    // From screen units to pixels, then to canvas units. Rounding keeps tiny changes of zoom from
    // resizing the node.
    const float size = std::round(width * screenPixels().x / screenSize().x / scene.scale());
    if (spot_->layout().minSize.x != size) spot_->size(size);
    spot_->pinTo(*nearest);
}

}  // namespace velmora
