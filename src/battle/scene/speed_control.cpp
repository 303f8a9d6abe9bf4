/*
 * Puts a speed button in the lower-left row of the battle display and a hidden strip of four
 * choices in the bottom bar. A choice only closes the strip and sets the time scale; onUpdate then
 * notices the new scale and redraws the marks, which is why a speed set elsewhere shows up as
 * well.
 */
#include "battle/scene/speed_control.h"

#include "battle/scene/battle_hud.h"

namespace velmora {
namespace {

struct Speed {
    float timeScale;
    OrderLook look;
};

// The order is fixed by the header's choose(0) to choose(3) and by the actions array in the
// constructor; all three must change together.
constexpr Speed kSpeeds[]{
    {0, {"command/pause", {"Pause", "Pausa", "Pause", "Pausa", "Pausa"}}},
    {0.5f, {"command/slow", {"Slow", "Lenta", "Lente", "Lenta", "Lenta"}}},
    {1, {"command/normal", {"Normal", "Normal", "Normale", "Normal", "Normale"}}},
    {2, {"command/fast", {"Fast", "Rápida", "Rapide", "Rápida", "Veloce"}}},
};

}  // namespace

SpeedControl::SpeedControl(BattleAndDeploy& battle, BattleHud& hud) : BattleDuty(battle) {
    hud.buttons_DownLeft->append(
        BIND(opener_, roundButton({"command/normal", kWhite}, ON(ClickOn_SpeedDropMenu), kBottomRowHeight)));
    // Needs opener_ to be bound already, as the picture is taken from that button.
    BIND(image_IconSpeed, pictureOf(*opener_));

    const Action actions[]{ON(ClickOn_ChangeGameSpeedPause), ON(ClickOn_ChangeGameSpeedSlow),
                           ON(ClickOn_ChangeGameSpeedNormal), ON(ClickOn_ChangeGameSpeedFast)};
    Box& tiles = grid(int(choices_.size())).gap(kTileGap).background(theme::kWell).blocking();
    for (std::size_t i = 0; i < choices_.size(); ++i)
        tiles.append(BIND(choices_[i], orderTile(kSpeeds[i].look, actions[i]).padding(4).height(kBottomRowHeight)));
    hud.UI_Battle->append(BIND(buttons_DropdownSpeed, tiles.at(anchor::kBottomBar).hidden()));
}

void SpeedControl::choose(int index) {
    buttons_DropdownSpeed->setActive(false);
    setTimeScale(kSpeeds[index].timeScale);
}

void SpeedControl::onUpdate() {
    // exchange stores the current scale and returns the one shown before, so the rest runs only on
    // a change. shownScale_ starts at -1, which matches no speed in the table, so the first update
    // sets the marks.
    if (std::exchange(shownScale_, timeScale()) == timeScale()) return;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        // A scale outside the table, such as 3, selects no tile, and the button keeps its last
        // picture.
        choices_[i]->selected = kSpeeds[i].timeScale == timeScale();
        if (choices_[i]->selected) image_IconSpeed->sprite = kSpeeds[i].look.sprite();
    }
    opener_->selected = timeScale() == 0;
}

}  // namespace velmora
