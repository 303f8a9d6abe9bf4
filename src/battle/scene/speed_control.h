#pragma once

#include <array>

#include "battle/scene/battle_duty.h"
#include "battle/scene/battle_look.h"

namespace velmora {

class BattleHud;

/// The speed button and its four choices. The button shows the speed in force, whoever has set it.
class SpeedControl : public BattleDuty {
public:
    SpeedControl(BattleAndDeploy& battle, BattleHud& hud);

    void ClickOn_SpeedDropMenu() { buttons_DropdownSpeed->setActive(true); }
    void ClickOn_ChangeGameSpeedPause() { choose(0); }
    void ClickOn_ChangeGameSpeedSlow() { choose(1); }
    void ClickOn_ChangeGameSpeedNormal() { choose(2); }
    void ClickOn_ChangeGameSpeedFast() { choose(3); }

    void SetNormalSpeedAfterBattle() { ClickOn_ChangeGameSpeedNormal(); }

private:
    void onUpdate() override;
    void choose(int index);

    Ref<Button> opener_;
    Ref<Image> image_IconSpeed;
    Ref<Node> buttons_DropdownSpeed;
    std::array<Ref<Button>, 4> choices_;
    float shownScale_ = -1;
};

}  // namespace velmora
