#pragma once

#include "shell/menu/custom_army.h"
#include "shell/menu/menu_stage.h"

namespace velmora {

/// A battle of the player's own making: both armies, their factions and experience, and the map.
class CustomBattleScreen {
public:
    CustomBattleScreen(MenuStage& stage, Action back);

    /// Starts from two lone generals on the first map.
    void open();

    void ClickOn_ChangeMap(bool isNext);
    void ClickOn_CB_ChangePlayerFaction();
    void ClickOn_CB_ChangeEnemyFaction();
    /// 0 for the player's army, 1 for the enemy's.
    void ClickOn_ChangeArmyExp(int whatArmy);
    void ClickOn_PlayerAvailableUnit(UnitType type) { player_.add(type); }
    void ClickOn_EnemyAvailableUnit(UnitType type) { enemy_.add(type); }
    void ClickOn_RemoveYourUnit(UnitType type) { player_.remove(type); }
    void ClickOn_RemoveEnemyUnit(UnitType type) { enemy_.remove(type); }
    void ClickOn_StartCustomBattle();

private:
    void ChangeMapName(int index);
    void showSides();
    /// Colours the enemy afresh too, who turns dark grey if the two would look alike.
    void CB_ChangePLayerColor(Color color);
    void CB_ChangeEnemyColor(Color color);

    MenuStage& stage_;
    CustomArmy player_;
    CustomArmy enemy_;
    int whatMap = 0;
    Ref<Node> UI_CustomBattle;
    Ref<Image> mapPicture_;
    Ref<Label> text_MapName, mapNumber_;
};

}  // namespace velmora
