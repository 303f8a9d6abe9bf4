#pragma once

#include "campaign/screens/army_look.h"
#include "campaign/screens/campaign_part.h"
#include "shell/state/units_reference.h"

namespace velmora {

class EquipmentPanel;

/// The army screen's sheet of one unit: its figures, and the orders to rearm, upgrade, equip and disband it.
class UnitDetails : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    Ref<Box> UI_AS_UnitInfo;

    void show(UnitPtr unit);
    void hide();
    /// Closes the equipment panel. False if it is not open.
    bool leaveEquipment();

private:
    void onCreate() override;
    Box& buildNames();
    Box& buildFigures();
    Button& buildEquipment();
    Box& buildOrders();

    void showFigures();
    void CheckUnitUISpriteExp();
    void CalcuteUnitHealCost();
    void CheckAvailableUpgrade();
    void CalculateUpgradeCost();
    void ClickOn_HealUnit();
    void ClickOn_Upgrade();
    void ClickOn_EquipUnit();

    UnitPtr unit_;
    float healingCost = 0;
    float upgradeCost = 0;

    Ref<EquipmentPanel> equipment_;
    Ref<Box> sheet;
    TypeCounter AS_UnitSprite, image_UpgradeTo;
    Ref<Image> AS_Image_expL, AS_Image_expR;
    EnumArray<EquipmentSlot, Ref<Image>> image_AS_showEquip;
    Ref<Label> AS_UnitName, AS_UnitUniqueName, AS_SoldiersNumber, AS_AttackNumber, AS_DefenseNumber;
    Ref<Label> AS_RangeAttackNumber, AS_MoraleNumber, AS_HealUnitNumber, AS_UpgradeNumber;
    Ref<Label> AS_monthlyGold, AS_monthlySupplies;
    /// Forest, then water.
    std::array<Ref<Label>, 2> AS_TerrainNumber;
    Ref<Button> AS_Button_HealUnit, AS_Button_Upgrade, AS_Button_Disband;
};

}  // namespace velmora
