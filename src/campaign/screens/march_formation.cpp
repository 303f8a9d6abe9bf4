/*
 * Shows the marching order as a list of places and lets the player move a unit type up or down by
 * one. Each move swaps two neighbours directly in the campaign's record, and the whole list is
 * then redrawn from it.
 */
#include "campaign/screens/march_formation.h"

#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/units/unit_names.h"

namespace velmora {

namespace {

constexpr float kArrowSize = theme::kSmallestControl;

}  // namespace

void MarchFormation::onCreate() {
    Scroll& places = scroll().gap(6);
    for (int place = 0; place < kPlaces; ++place) {
        const std::string suffix = ":" + std::to_string(place);
        typeNames[place] = label().singleLine().grow().named("marchType" + suffix);
        Box& line = row(heading(std::to_string(place + 1)).width(56),
                        image_MarchFormationUnits[place].build("image_MarchFormationUnits", kArrowSize, suffix),
                        *typeNames[place]);
        // The first place gets no buttons, because it never changes. Buttons that could move
        // nothing, up at place 1 and down at the last, are faded but still take presses, so the
        // handlers check the range again.
        if (place > 0) {
            line.with(button(Icon::Up, ON(ClickOn_MoveUpUnitMarchForm, place))
                          .size(kArrowSize)
                          .opacity(place > 1 ? 1 : kIdleOpacity),
                      button(Icon::Down, ON(ClickOn_MoveDownUnitMarchForm, place))
                          .size(kArrowSize)
                          .opacity(place + 1 < kPlaces ? 1 : kIdleOpacity));
        }
        places.append(well(line).padding(20, 10));
    }
    BIND(UI_MarchFormation, column(places));
}

void MarchFormation::showOrder() {
    const MarchOrder& order = record<LocalCampaignSave>().unitsOrder;
    for (int place = 0; place < kPlaces; ++place) {
        image_MarchFormationUnits[place].show(order[place]);
        typeNames[place]->setText(kUnitTypeNames[order[place]]);
    }
}

void MarchFormation::ClickOn_MoveUpUnitMarchForm(int order) {
    play("SelectUnit1");
    // Place 2 is the first that may move up, by swapping with place 1; place 1 moving up would
    // displace the leader.
    if (order >= 2) swapWithNext(order - 1);
}

void MarchFormation::ClickOn_MoveDownUnitMarchForm(int order) {
    play("SelectUnit2");
    // Keeps swapWithNext from reaching past the end of the order.
    if (order + 1 < kPlaces) swapWithNext(order);
}

void MarchFormation::swapWithNext(int place) {
    MarchOrder& order = record<LocalCampaignSave>().unitsOrder;
    std::swap(order[place], order[place + 1]);
    showOrder();
}

}  // namespace velmora
