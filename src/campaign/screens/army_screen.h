#pragma once

#include "campaign/screens/bar_screen.h"
#include "shell/state/units_reference.h"

namespace velmora {

class MarchFormation;
class OfficersScreen;
class UnitDetails;
class UnitUI_Campaign;

/// The roster under an overview of the army. It leads to each unit's details, the march order and the officers.
class ArmyScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    UnitPtr selectedUnitRef;
    Ref<UnitUI_Campaign> selectedUnitUI;

    void ClickOn_ArmyStats();
    /// Shows the details of the unit whose card has just been selected.
    void ClickOnUnitUI_Camp2();
    /// Back from a unit's details to the overview.
    void ClickOn_ViewArmyInfo();
    /// A tap on the map: closes the equipment panel, or else the unit's details. False if no details are showing.
    bool leaveUnitDetails();

    /// Asks before the selected unit is sent home.
    void ClickOn_Disband();
    /// Shows the roster and its totals anew, and works out the upkeep, after a unit has changed.
    void armyChanged();

private:
    void onCreate() override;
    Box& buildOverview();
    Box& buildDisbandWarning();

    void ClickOn_ReturnFromAS();
    void showPage(const Node& page, const Localized& name);
    void showRoster();
    void ClickOn_OpenMarchingFormationScreen();
    void ExitMarchingFormationScreen() { showRoster(); }
    void ClickOn_OpenOfficersScreen();
    void ExitOfficersScreen() { showRoster(); }

    void showArmy();
    void CalcuteArmyHealCost();
    void CalculateTotalSoldiers();
    void UpdateArmyInformation();
    void ShowArmyCapacity();
    void ClickOn_HealArmy();

    void showDisbandWarning(bool shown);
    void ClickOn_RejectDisband();
    void ClickOn_AcceptDisband() { DestroyDisbandedUnit(); }
    void DestroyDisbandedUnit();

    float totalHealingCost = 0;

    Ref<UnitDetails> details_;
    Ref<MarchFormation> march_;
    Ref<OfficersScreen> officers_;

    Ref<Box> UI_ArmyStats, rosterPage, UI_AS_ArmyInfo, UI_DisplayArmy, AS_DisbandWarning;
    Ref<Label> text_AS_Title, AS_HealArmyNumber, disbandedName;
    Ref<Label> AS_ArmyInfo_TotalSoldiers, AS_ArmyInfo_CapacityNumber, AS_ArmyInfo_TotalLossesX,
        AS_ArmyInfo_EnemiesKilledX;
    Ref<Button> AS_Button_HealArmy;
};

}  // namespace velmora
