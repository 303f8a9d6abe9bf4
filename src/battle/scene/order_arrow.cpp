/*
 * Draws the order arrow as two ribbons with the same points, a dark one slightly offset as the
 * shadow of the light one.
 */
#include "battle/scene/order_arrow.h"

#include "battle/maps/battle_layers.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

constexpr float kShortestArrow = 0.1f;

ArrowRenderer& addRibbon(Object& holder, Color color) {
    auto& ribbon = holder.add<ArrowRenderer>();
    ribbon.color = color;
    ribbon.sortingOrder = BattleOrder::Orders;
    ribbon.width = 0.12f;
    ribbon.tailOpacity = 0.55f;
    return ribbon;
}

}  // namespace

void OrderArrow::onCreate() {
    shadow_ = addRibbon(object().createChild("shadow", {0.03f, -0.04f}), kBlack.withAlpha(0.45f));
    arrowShape = addRibbon(object().createChild("arrowShape"), Color::hex(0xffe9a8));
    // Nothing is shown until the first ShowArrow.
    HideArrow();
}

void OrderArrow::ShowArrow(Vec2 startPoint, Vec2 endPoint) {
    // A unit already at its goal, with less than 0.1 between the points, gets no arrow.
    object().setActive(distance(startPoint, endPoint) >= kShortestArrow);
    shadow_->points = arrowShape->points = {startPoint, endPoint};
}

}  // namespace velmora
