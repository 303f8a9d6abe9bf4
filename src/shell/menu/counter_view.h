#pragma once

#include "platform/ui/controls.h"
#include "shell/units/codes.h"

namespace velmora {

/// A unit's counter at full strength, as the menu's screens show it.
class CounterView : public Styled<CounterView> {
public:
    static CounterView& make(UnitType type, float side);

    UnitType unitType() const { return unitType_; }
    /// Shows it in the style that is in force.
    void show(Color side);
    void show(Color side, UnitStyle style);

private:
    UnitType unitType_ = UnitType::LI;
    Ref<Image> imageBackground;
    Ref<Image> imageSymbol;
};

}  // namespace velmora
