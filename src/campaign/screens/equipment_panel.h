#pragma once

#include <functional>

#include "campaign/screens/campaign_part.h"
#include "shell/state/units_reference.h"
#include "widgets/widgets.h"

namespace velmora {

/// Changes a unit's four items, free of charge. Nothing reaches the unit until the choice is accepted.
class EquipmentPanel : public CampaignPart {
public:
    /// `onShown` hears whenever the panel opens or closes.
    EquipmentPanel(CampaignUI& owner, std::function<void(bool)> onShown)
        : CampaignPart(owner), onShown_(std::move(onShown)) {}

    Ref<Box> UI_AS_EquipUnit;

    bool isOpen() const { return UI_AS_EquipUnit->activeSelf(); }
    void open(UnitPtr unit);
    void hide();
    void ClickOn_ExitEquipUnit();

private:
    void onCreate() override;
    Button& buildSlot(EquipmentSlot slot);
    void showChoice();
    void ClickOn_ChangeEquip(EquipmentSlot slot);
    void ClickOn_NewEquip(int whatSlot);
    void ClickOn_ExitNewEquip();
    void ClickOn_AcceptNewEquip();

    std::function<void(bool)> onShown_;
    UnitPtr unit_;
    Equipment newEquipment{};
    EquipmentSlot whatEquip = EquipmentSlot::Weapon;
    std::vector<int> list_available_Equip;

    Ref<Box> UI_AS_NewEquipment, button_AS_EquipChoose;
    EnumArray<EquipmentSlot, Ref<Image>> image_AS_EquipSlotSelected;
    EnumArray<EquipmentSlot, Ref<Label>> itemNames;
    Ref<Label> equippedUnit, text_totalEquipModInfo, slotTitle, nothingToCarry;
};

}  // namespace velmora
