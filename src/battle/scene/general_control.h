#pragma once

#include <array>

#include "battle/scene/battle_duty.h"
#include "battle/scene/battle_look.h"

namespace velmora {

class BattleHud;

/// The player's own hand on the general's reins: the switch for it, his combat mode, and the companions who escort him.
class GeneralControl : public BattleDuty {
public:
    GeneralControl(BattleAndDeploy& battle, BattleHud& hud);

    std::array<Ref<UnitMovement>, kCompanionSlots> companion;

    void ClickOn_ControlHQ();
    void StopHQcontrol();
    void OpenHQcontrolScreen();
    void CloseHQcontrolScreen() { UI_B_HQcontrol_DropDown->setActive(false); }
    void ClickOn_ChangeHQ_CM(CombatMode cm);

    /// Offers as many slots as the army's skill allows.
    void SetUpAvailableCompanions();
    void ClickOn_CompanionSlot(int companionSlot);
    void CheckCompanionResult(UnitMovement* choosenCompanion, int compSlot);
    void CompanionDies(const UnitMovement& comp);

private:
    void Check_HQ_CM_Buttons();
    void fillSlot(int slot, UnitMovement* unit);

    Ref<Button> button_ControlHQ;
    Ref<Image> image_DownButton_controlHQ;
    Ref<Node> UI_B_HQcontrol_DropDown;
    EnumArray<CombatMode, Ref<Button>, sprite_CM.size()> button_HQ_CM;
    std::array<Ref<Button>, kCompanionSlots> button_companion;
};

}  // namespace velmora
