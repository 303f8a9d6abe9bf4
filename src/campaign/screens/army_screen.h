#pragma once

#include "campaign/screens/bar_screen.h"
#include "shell/state/units_reference.h"

namespace velmora {

class UnitUI_Campaign;

/// The roster, each unit's details and what can be done with it, the march order and the officers.
class ArmyScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    UnitPtr selectedUnitRef;
    Ref<UnitUI_Campaign> selectedUnitUI;

    virtual void ClickOn_ArmyStats();
    /// Shows the details of the unit whose card has just been selected.
    virtual void ClickOnUnitUI_Camp2();
    /// A tap on the map: closes the equipment panel, or else the unit's details. False if no details are showing.
    virtual bool leaveUnitDetails();
    /// Turns the officers' appointments into LocalCampaignSave::officerMods.
    virtual void ApplyOfficerMods();
};

}  // namespace velmora
