#pragma once

#include <array>

#include "battle/scene/battle_duty.h"
#include "battle/scene/battle_look.h"

namespace velmora {

/// The row at the foot of the screen during the fight: the balance of the armies between two groups of buttons. The
/// other duties put their buttons into the groups and their panels over the row.
class BattleHud : public BattleDuty {
public:
    BattleHud(BattleAndDeploy& battle, Node& canvas);

    Ref<Node> UI_Battle;
    Ref<Node> buttons_DownLeft;
    Ref<Node> buttons_DownRight;
    Ref<Slider> balanceSlider;

    /// Adds a hidden panel just above the row.
    Box& addPanel(Box& sheet);

    void open();
    void ShowCurrentSoldiers();
    /// A selected unit's panel takes the place of the balance and of the buttons on the right.
    void makeRoomForUnit(bool needed);
    void HideDownBattleButtons();

private:
    Ref<Node> battleBalanceSlider;
    std::array<Ref<Label>, 2> _text_currentSoldiersCount;
    std::array<Ref<Image>, 2> banners_;
};

}  // namespace velmora
