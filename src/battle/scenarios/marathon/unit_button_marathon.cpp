/*
 * Builds a card that shows one unit and looks after its own selected look. `make` adds the
 * component to the card, binds its pictures and wires the tap; `refresh` copies the unit's present
 * state into those pictures. A tap only ever selects, so whoever holds the buttons has to call
 * `IwasUnselected` on the one that loses the selection.
 */
#include "battle/scenarios/marathon/unit_button_marathon.h"

#include <cmath>

#include "platform/record.h"
#include "shell/state/units_sprites_references.h"
#include "widgets/widgets.h"

namespace velmora {
namespace {

constexpr float kCounterSize = 100;
constexpr float kBadgeSize = 44;
constexpr float kBarHeight = 10;

}  // namespace

Button& UI_unitButtonMarathon::make(UnitPtr unit, std::function<void(UI_unitButtonMarathon&)> onClick) {
    Button& button = card({"ClickOn_Me", {}}).flow(Flow::Stack).padding(6).height(kHeight);
    auto& self = button.add<UI_unitButtonMarathon>();
    self.myRef = std::move(unit);
    self.button_ = button;
    // The callback runs first and the selection follows, so a callback that unselects this very
    // button still leaves it selected and pulsing.
    button.onClick = [&self, onClick = std::move(onClick)] {
        onClick(self);
        self.IwasSelected();
    };
    button.with(BIND(self.myBackground, image()).size(kCounterSize).at(anchor::kTop),
                BIND(self.symbol_, image()).size(kCounterSize).at(anchor::kTop),
                BIND(self.badge_, image()).size(kBadgeSize).at(anchor::kTopRight),
                BIND(self.strength_, bar()).height(kBarHeight).margin(14, 2).at(anchor::kBottomBar));
    self.strength_->trackHeight = kBarHeight;
    // Both calls write through the pictures bound just above, so they cannot come any earlier.
    self.IwasUnselected();
    self.refresh();
    return button;
}

void UI_unitButtonMarathon::refresh() {
    const auto& sprites = record<UnitsSpritesReferences>();
    const int stage = myRef->strengthStage();
    myBackground->sprite = sprites.background(myRef->unitType, stage);
    symbol_->sprite = sprites.unitsSprites[myRef->unitType][static_cast<std::size_t>(stage)];
    badge_->sprite = levelInsignia(myRef->lvl);
    const float strength = myRef->soldiers / kFullStrength;
    strength_->setValue(strength);
    // Below full strength the colour slides from bad at 0 to gold near 1, so half strength lies
    // midway. At 1 it jumps to good.
    strength_->tint(strength >= 1 ? theme::kGood : lerpClamped(theme::kBad, theme::kGold, strength));
}

void UI_unitButtonMarathon::IwasSelected() {
    button_->selected = true;
    // A second tap on a selected unit keeps the running pulse, so that two routines don't write
    // the same colour.
    if (!selectCor) selectCor = startRoutine(pulse());
}

void UI_unitButtonMarathon::IwasUnselected() {
    selectCor.stop();
    // The handle is emptied because `IwasSelected` starts a pulse only when it holds none. The
    // colour is set again below, since the pulse may have stopped at any shade.
    selectCor = {};
    button_->selected = false;
    myBackground->color = record<UnitsSpritesReferences>().marathonPlayerColor;
}

/// From yellow to white and back, a second each way.
Routine UI_unitButtonMarathon::pulse() {
    // Only blue changes: 0 at the start gives yellow, 1 after a second gives white, and 1.5
    // seconds gives 0.5 on the way back. The remainder carries the overshoot into the next round,
    // so 2.02 goes on from 0.02.
    for (float elapsed = 0;; elapsed = std::fmod(elapsed + deltaTime(), 2.0f)) {
        myBackground->color = {1, 1, 1 - std::abs(1 - elapsed), 1};
        co_await nextFrame();
    }
}

}  // namespace velmora
