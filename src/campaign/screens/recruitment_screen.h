#pragma once

#include "campaign/screens/bar_screen.h"

namespace velmora {

class UnitUI_Campaign;

/// Local levies for equipment, and mercenaries for gold.
class RecruitmentScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    Ref<Node> Grid_AvailableMercs, Grid_YourArmy_Mercs, Grid_YourArmy_Local;
    /// The offer picked last.
    Ref<UnitUI_Campaign> selectedUnitUI;

    virtual void ClickOn_Recruitment();

    // What the cards report when they are picked or given back.
    virtual void UpdateTotalPrice(float g);
    virtual void UpdateTotalEquipPrice(float g);
    virtual void ShowMercInfo();
    virtual void ShowLocalInfo();
    virtual void UpdateArmyCapacitfy();

    /// The mercenaries of a type who have left a settlement's count to become offers, and are not yet hired.
    virtual int unhiredOffers(UnitType type) const;
};

}  // namespace velmora
