/*
 * Draws a counter in two layers: a background fixed by the unit's type and tinted in the side's
 * colour, and a symbol chosen by style and type.
 */
#include "shell/menu/counter_view.h"

#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/units/unit_pictures.h"
#include "widgets/widgets.h"

namespace velmora {

CounterView& CounterView::make(UnitType type, float side) {
    CounterView& view = makeNode<CounterView>().size(side).at(anchor::kCenter);
    view.unitType_ = type;
    // The symbol has no picture until show is called.
    return view.with(BIND(view.imageBackground, image(basePicture(type))), BIND(view.imageSymbol, image()));
}

void CounterView::show(Color side) {
    show(side, record<LocalCampaignSave>().choosenStyle);
}

void CounterView::show(Color side, UnitStyle style) {
    imageBackground->color = side;
    imageSymbol->sprite = soldiersPicture(style, unitType_);
}

}  // namespace velmora
