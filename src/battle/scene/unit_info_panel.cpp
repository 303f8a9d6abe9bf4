/*
 * Shows the tapped unit's identity, figures and orders, and keeps the figures current with a
 * repeating call. battle_.selectedUnitScript is the shared state: OpenUnitInfo sets it,
 * CheckUnitInfo reads it on each refresh, and the order buttons send messengers to the unit it
 * names. Closing by hand keeps that selection, while CloseUnitInfoWhenDestruction clears it and
 * withdraws the orders. The tree is built in onCreate, which must have run before the panel is
 * opened.
 */
#include "battle/scene/unit_info_panel.h"

#include <fmt/format.h>

#include "battle/scene/army_orders.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/battle_hud.h"
#include "texts/tables/text_manager_battle.h"

namespace velmora {
namespace {

using Texts = TextManagerBattle;

constexpr float kRefreshSeconds = 3;
/// The selected unit is kept this far above its panel, in reference pixels.
constexpr float kUnitClearance = 150;

// Both numbers are rounded to whole ones, as for soldiers, morale and stamina.
std::string wholeOf(float part, float whole) {
    return fmt::format("{}/{}", roundHalfEven(part), roundHalfEven(whole));
}

// Keeps one decimal, so that small changes in attack and defence remain visible: 7 of 10 reads
// "7.0/10.0".
std::string tenthsOf(float part, float whole) {
    return fmt::format("{:.1f}/{:.1f}", part, whole);
}

}  // namespace

UnitInfoPanel::UnitInfoPanel(BattleAndDeploy& battle, BattleHud& hud) : BattleDuty(battle), hud_(hud) {}

void UnitInfoPanel::onCreate() {
    // Must come first: the foot and the sheet below embed the messenger row and the button grid,
    // which the UnitOrderButtons constructor creates.
    orders = object().add<UnitOrderButtons>(battle_);
    // The foot leaves the speed button free, so that the game can be paused to give orders.
    Box& foot = row(fieldPanel(*orders->messengers).padding(30, 12).justify(Align::Center).grow(),
                    roundButton(Icon::Close, ON(CloseUnitInfo), kBottomRowHeight))
                    .gap(kTileGap)
                    .height(kBottomRowHeight)
                    .margin(kBottomRowHeight + kTileGap, 0, 0, 0);
    Box& sheet =
        fieldPanel(buildIdentity(), buildFigures().named("unitFigures"), *orders->UI_B_UnitInfo_buttonsGrid).gap(8);
    hud_.UI_Battle->append(BIND(UI_B_UnitInfo, column(sheet, foot).gap(kTileGap).at(anchor::kBottomBar).hidden()));
}

Box& UnitInfoPanel::buildIdentity() {
    Box& names =
        column(BIND(text_BA_UnitTypeName, label().fontSize(theme::kBodySize).bold().tint(theme::kGold).singleLine()),
               BIND(text_BA_UnitUniqueName, note().italic().singleLine()));
    return row(BIND(UI_B_UnitInfo_enemyBanner, image().size(60, 80)), counter_.build(80), names.gap(0).grow(),
               image_unitEquipInfo.build("image_unitEquipInfo"))
        .gap(12);
}

Box& UnitInfoPanel::buildFigures() {
    const auto entry = [](const Localized& name, const Icon& which, Label& value) -> Box& {
        return column(row(icon(which, 30), note(name).singleLine()).gap(4), value.fontSize(theme::kBodySize))
            .gap(0)
            .items(Align::Center);
    };
    // Stores the label under its index before placing it, so that CheckUnitInfo can write to it
    // later. Index 0 is forest and 1 is water in both places.
    const auto terrain = [this](int index, const Icon& which) -> Box& {
        text_battle_hardTerrainX[index] = figureLabel().named(fmt::format("text_battle_hardTerrainX:{}", index));
        return row(icon(which, 32), *text_battle_hardTerrainX[index]).gap(8);
    };
    // Four to a row, so that the figures can be read: two rows, whether or not the unit carries ammunition.
    return grid(4, entry(Texts::text_BA_UnitInfo_Soldiers, Icon::Soldiers, BIND(text_BA_SoldiersX, figureLabel())),
                entry(Texts::text_BA_UnitInfo_Attack, battle_icon::kAttack, BIND(text_BA_AttackX, figureLabel())),
                entry(Texts::text_BA_UnitInfo_Defense, battle_icon::kDefense, BIND(text_BA_DefenseX, figureLabel())),
                entry(Texts::text_BA_UnitInfo_Morale, battle_icon::kMorale, BIND(text_BA_MoraleX, figureLabel())),
                entry(Texts::text_BA_UnitInfo_Stamina, battle_icon::kStamina, BIND(text_BA_StaminaX, figureLabel())),
                BIND(ammoDisplay,
                     entry(Texts::text_BA_UnitInfo_Ammo, battle_icon::kAmmo, BIND(text_BA_AmmoX, figureLabel()))),
                BIND(hardTerrDisplay, column(terrain(0, battle_icon::kForest), terrain(1, battle_icon::kWater)).gap(0)))
        .gap(4)
        .padding(6, 0);
}

void UnitInfoPanel::OpenUnitInfo(UnitMovement& umScript) {
    // Has to precede the new assignment to selectedUnitScript, since it finds the old marker and
    // arrow through that pointer.
    unmarkSelection();
    // A raging unit cannot be selected: the tap plays its sound, closes the panel and drops any
    // earlier selection.
    if (umScript.isRage) {
        playAt(AudioIndex::ElephantRage, umScript);
        CloseUnitInfoWhenDestruction();
        return;
    }
    hud_.makeRoomForUnit(true);
    if (battle_.armyOrders->isOpen()) battle_.armyOrders->ExitOrdersBUI();
    battle_.selectedUnitScript = umScript;
    umScript.selectionSprite->setActive(true);
    umScript.SetArrowPositions();

    orders->offerFor(umScript);
    UI_B_UnitInfo_enemyBanner->sprite = registry_.bannerOf(kEnemyTeam);
    UI_B_UnitInfo_enemyBanner->setActive(!umScript.playerUnit);
    showIdentity(umScript);
    UI_B_UnitInfo->setActive(true);

    // Fills the figures at once, because the repeating call first fires only after
    // kRefreshSeconds.
    CheckUnitInfo();
    // Opening a second unit without closing the first would otherwise leave two repeating calls
    // running.
    cancelCall(&UnitInfoPanel::CheckUnitInfo);
    callRepeating(kRefreshSeconds, kRefreshSeconds, &UnitInfoPanel::CheckUnitInfo);
    // Comes after the panel is activated and filled, as it measures the panel's upper edge: with
    // that edge at 500, the unit is lifted to 650.
    battle_.view->lift(umScript.position(), UI_B_UnitInfo->screenRect().max.y + kUnitClearance);
}

void UnitInfoPanel::showIdentity(const UnitMovement& unit) {
    const UnitPtr record = unit.unitReference;
    // The type name is supplied by a function, not as fixed text. The function holds its own copy
    // of record because it is used after this call has returned.
    text_BA_UnitTypeName->setTextSource([record] { return record->unitName(); });
    text_BA_UnitUniqueName->setText(record->unitUniqueName);
    text_BA_UnitUniqueName->setActive(!record->unitUniqueName.empty());
    image_unitEquipInfo.show(record->equipment);
}

void UnitInfoPanel::CheckUnitInfo() {
    const UnitMovement* unit = battle_.selectedUnitScript;
    // The selection can be gone by the time a refresh fires; the panel then closes itself, which
    // also cancels the repeating call.
    if (!unit) {
        CloseUnitInfoWhenDestruction();
        return;
    }
    counter_.show(*unit);
    text_BA_SoldiersX->setText(wholeOf(unit->health, kFullStrength));
    text_BA_AttackX->setText(tenthsOf(unit->finalDamage, unit->defaultDamage));
    text_BA_DefenseX->setText(tenthsOf(unit->defense, unit->defaultDefense));
    text_BA_MoraleX->setText(wholeOf(unit->morale, unit->maxMorale));
    text_BA_StaminaX->setText(wholeOf(unit->stamina, kFullStamina));

    // A single volley of javelins is not worth a count.
    const bool shoots = unit->unitReference->ammo >= 2 && unit->ammo > 0;
    // Ammunition and terrain bonuses take turns in one place, so exactly one of them is active. A
    // unit whose record holds 10 shows its count until the last shot is spent, then the terrain;
    // one whose record holds 1 shows the terrain throughout.
    ammoDisplay->setActive(shoots);
    hardTerrDisplay->setActive(!shoots);
    text_BA_AmmoX->setText(fmt::format("{}/{}", unit->ammo, unit->unitReference->ammo));
    text_battle_hardTerrainX[0]->setText(percentBonus(unit->TBforest));
    text_battle_hardTerrainX[1]->setText(percentBonus(unit->TBlowWater));
}

// Leaves selectedUnitScript as it is; callers decide whether the selection ends.
void UnitInfoPanel::unmarkSelection() {
    if (UnitMovement* unit = battle_.selectedUnitScript) {
        unit->selectionSprite->setActive(false);
        unit->StopArrowPosUpdate();
    }
}

void UnitInfoPanel::hide() {
    cancelCall(&UnitInfoPanel::CheckUnitInfo);
    hud_.makeRoomForUnit(false);
    UI_B_UnitInfo->setActive(false);
    unmarkSelection();
}

// Does not withdraw the orders, so a move order still waiting for its destination stays pending
// with the unit selected.
void UnitInfoPanel::CloseUnitInfo() {
    hide();
    play("SelectUnit2");
}

void UnitInfoPanel::CloseUnitInfoWhenDestruction() {
    // Must run before the pointer is cleared, or unmarkSelection would find no unit and leave its
    // marker showing.
    hide();
    orders->withdraw();
    battle_.selectedUnitScript = nullptr;
}

}  // namespace velmora
