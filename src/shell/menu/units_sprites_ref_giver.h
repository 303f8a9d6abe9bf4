#pragma once

#include "platform/behaviour.h"
#include "shell/units/codes.h"

namespace velmora {

/// Hands the equipment icons and the counters of the chosen style to UnitsSpritesReferences.
class UnitsSpritesRefGiver : public Behaviour {
public:
    void AssignEquipmentSprites();
    /// Anything but a real style falls back to pictograms a little later.
    void ChoseStyle(UnitStyle style);

private:
    void onStart() override { AssignEquipmentSprites(); }
    void SecurityStyle() { ChoseStyle(UnitStyle::Pictograms); }
};

}  // namespace velmora
