#pragma once

#include <array>

#include "battle/scene/unit_order_buttons.h"

namespace velmora {

class BattleHud;

/// The panel of the unit that the player has tapped in the fight: who it is, how it fares and, for his own, its orders.
class UnitInfoPanel : public BattleDuty {
public:
    UnitInfoPanel(BattleAndDeploy& battle, BattleHud& hud);

    Ref<UnitOrderButtons> orders;

    bool isOpen() const { return UI_B_UnitInfo->activeSelf(); }
    void OpenUnitInfo(UnitMovement& umScript);
    /// The unit stays selected.
    void CloseUnitInfo();
    void CloseUnitInfoWhenDestruction();
    /// Takes the marker and the arrow off the selected unit.
    void unmarkSelection();
    void showIdentity(const UnitMovement& unit);

private:
    void onCreate() override;
    Box& buildIdentity();
    Box& buildFigures();
    void CheckUnitInfo();
    void hide();

    BattleHud& hud_;
    Ref<Node> UI_B_UnitInfo;
    Ref<Image> UI_B_UnitInfo_enemyBanner;
    CounterPicture counter_;
    EquipmentPictures image_unitEquipInfo;
    Ref<Label> text_BA_UnitTypeName, text_BA_UnitUniqueName;
    Ref<Label> text_BA_SoldiersX, text_BA_AttackX, text_BA_DefenseX, text_BA_MoraleX, text_BA_StaminaX, text_BA_AmmoX;
    std::array<Ref<Label>, 2> text_battle_hardTerrainX;
    Ref<Node> ammoDisplay, hardTerrDisplay;
};

}  // namespace velmora
