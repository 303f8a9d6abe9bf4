#pragma once

#include <array>

#include "shell/menu/custom_army.h"
#include "shell/menu/menu_stage.h"

namespace velmora {

/// A battle of the player's own making: both armies, their factions and experience, and the map.
class CustomBattleScreen {
public:
    /// The general included.
    static constexpr int kMaxUnits = 30;

    CustomBattleScreen(MenuStage& stage, std::function<void()> back);

    /// Starts from two lone generals on the first map.
    void open();

    /// Leaves both generals alone in their lists.
    void ClickOn_ReturnCustomBattle();
    void ClickOn_ChangeMap(bool isNext);
    void ClickOn_CB_ChangePlayerFaction();
    void ClickOn_CB_ChangeEnemyFaction();
    /// 0 for the player's army, 1 for the enemy's.
    void ClickOn_ChangeArmyExp(int whatArmy);
    /// Both do nothing when the army is full.
    void ClickOn_PlayerAvailableUnit(UnitType index);
    void ClickOn_EnemyAvailableUnit(UnitType index);
    void ClickOn_RemoveYourUnit(UnitType unitType);
    void ClickOn_RemoveEnemyUnit(UnitType unitType);
    void ClickOn_StartCustomBattle();

private:
    void ChangeMapName(int index);
    void showSides();
    void showCaps();
    /// Colours the enemy afresh too, who turns dark grey if the two would look alike.
    void CB_ChangePLayerColor(Color color);
    void CB_ChangeEnemyColor(Color color);

    MenuStage& stage_;
    std::function<void()> back_;
    CustomArmy player_;
    CustomArmy enemy_;
    int whatMap = 0;
    /// The units added, in the order of their adding. The general joins them last when the battle starts.
    std::vector<UnitType> list_CByourArmy, list_CBenemyArmy;
    /// The general included.
    int player_currentCap = 1, enemy_currentCap = 1;
    static constexpr int player_maxCap = kMaxUnits, enemy_maxCap = kMaxUnits;

    Ref<Node> UI_CustomBattle;
    Ref<Node> grid_playerArmy, grid_enemyArmy;
    Ref<Image> cb_playerBannerImage, cb_enemyBannerImage;
    std::array<Ref<Image>, 2> image_armyExpCB;
    Ref<Label> text_yourCap, text_enemyCap;
    Ref<Image> mapPicture_;
    Ref<Label> text_MapName, mapNumber_;
};

}  // namespace velmora
