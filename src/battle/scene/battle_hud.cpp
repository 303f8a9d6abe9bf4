/*
 * Lays out the row at the foot of the screen in the constructor, where it stays hidden until open
 * fills in the banners and colours. Nothing here follows the battle by itself: ShowCurrentSoldiers
 * must be called again whenever the registry's counts change, and balanceSlider is left for others
 * to move.
 */
#include "battle/scene/battle_hud.h"

#include "battle/units/units_list_battle.h"

namespace velmora {

BattleHud::BattleHud(BattleAndDeploy& battle, Node& canvas) : BattleDuty(battle) {
    // The rows below dereference these labels and banners, so they are made first. The team
    // numbers index arrays of two.
    for (int team : {kPlayerTeam, kEnemyTeam}) {
        banners_[team] = image().size(63, 84);
        _text_currentSoldiersCount[team] =
            label().singleLine().named("_text_currentSoldiersCount:" + std::to_string(team));
    }
    Box& counts = row(*_text_currentSoldiersCount[kPlayerTeam], icon(Icon::Soldiers, 36),
                      *_text_currentSoldiersCount[kEnemyTeam]);
    Box& scale = column(counts.justify(Align::Stretch), BIND(balanceSlider, bar().range(0, 100)));
    Box& balance = fieldPanel(*banners_[kPlayerTeam], scale.gap(2).grow(), *banners_[kEnemyTeam])
                       .flow(Flow::Row)
                       .items(Align::Center)
                       .padding(20, 12);
    Box& bottomRow = row(BIND(buttons_DownLeft, row()), BIND(battleBalanceSlider, balance.grow()),
                         BIND(buttons_DownRight, row().gap(kTileGap)));
    canvas.append(
        BIND(UI_Battle, safeArea(bottomRow.gap(kTileGap).height(kBottomRowHeight).at(anchor::kBottomBar)).hidden()));
}

Box& BattleHud::addPanel(Box& sheet) {
    // The margin of 132 + 8 = 140 lifts the panel clear of the row. As a child of UI_Battle, the
    // panel also disappears when HideDownBattleButtons hides the row.
    UI_Battle->append(sheet.at(anchor::kBottomBar).margin(0, 0, 0, kBottomRowHeight + kTileGap).hidden());
    return sheet;
}

void BattleHud::open() {
    for (int team : {kPlayerTeam, kEnemyTeam}) banners_[team]->sprite = registry_.bannerOf(team);
    showSideColors(*balanceSlider);
    UI_Battle->setActive(true);
}

void BattleHud::ShowCurrentSoldiers() {
    _text_currentSoldiersCount[kPlayerTeam]->setText(std::to_string(registry_.playerSoldiersCurrent));
    _text_currentSoldiersCount[kEnemyTeam]->setText(std::to_string(registry_.enemySoldiersCurrent));
}

void BattleHud::makeRoomForUnit(bool needed) {
    // Once the battle is finished, closing a unit's panel no longer brings the balance back. The
    // group on the left is not touched.
    const bool shown = !needed && !registry_.isBattleFinished;
    battleBalanceSlider->setActive(shown);
    buttons_DownRight->setActive(shown);
}

void BattleHud::HideDownBattleButtons() {
    UI_Battle->setActive(false);
}

}  // namespace velmora
