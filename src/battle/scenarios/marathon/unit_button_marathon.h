#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "shell/state/units_reference.h"

namespace velmora {

class Button;
class Image;
class Slider;

/// One unit on the marathon screen: its counter, strength and level. Its counter pulses while it is selected.
class UI_unitButtonMarathon : public Behaviour {
public:
    static constexpr float kHeight = 132;  // The least that a thumb hits.

    /// Makes the button; `onClick` hears of each tap before the pulse starts.
    static Button& make(UnitPtr unit, std::function<void(UI_unitButtonMarathon&)> onClick);

    UnitPtr myRef;

    /// Shows the unit as it now is.
    void refresh();
    void IwasSelected();
    void IwasUnselected();

private:
    Routine pulse();

    Ref<Button> button_;
    Ref<Image> myBackground;
    Ref<Image> symbol_;
    Ref<Image> badge_;
    Ref<Slider> strength_;
    RoutineHandle selectCor;
};

}  // namespace velmora
