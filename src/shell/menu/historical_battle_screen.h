#pragma once

#include "shell/menu/menu_stage.h"

namespace velmora {

/// The seven great battles, each fought with a fixed army at a difficulty of the player's choice.
class HistoricalBattleScreen {
public:
    HistoricalBattleScreen(MenuStage& stage, Action back);

    void open() { stage_.open(UI_HistoricalBattle, kForwardSound); }

    void ClickOn_CustomBattle(int index);
    void ChooseCustomBattleDifficulty() { stage_.open(UI_chooseDifficultyCB, kForwardSound); }
    void ClickOn_ReturnChooseDifficultyCB();
    void ClickOn_DifficultyCB(Difficulty difficulty);

private:
    MenuStage& stage_;
    /// The backdrop to go back to if the battle is not fought after all.
    int earlierBackdrop_ = 0;
    Ref<Node> UI_HistoricalBattle;
    Ref<Node> UI_chooseDifficultyCB;
    Ref<Label> battleName_;
};

}  // namespace velmora
