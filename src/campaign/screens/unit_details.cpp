/*
 * Builds and fills the sheet of one unit, and carries out the rearm, upgrade and equip orders
 * given on it. show() is the way in: it keeps the unit, corrects its stats, then works out the
 * figures, the rearm price and the upgrade offer. The order handlers use that unit and the prices
 * stored then, so a unit must have been shown before they run. Rearming and upgrading are both
 * paid from the treasury's equipment. The equipment panel takes the sheet's place while it is
 * open.
 */
#include "campaign/screens/unit_details.h"

#include <fmt/format.h>
#include "campaign/screens/army_prices.h"
#include "campaign/screens/army_screen.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/equipment_panel.h"
#include "campaign/screens/roster.h"
#include "campaign/world/army_resources.h"
#include "shell/state/campaign_statistics.h"
#include "shell/units/unit_pictures.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

using Texts = TextManager;

// The modifier is a factor around 1: 1.25 gives "+25%" in the good colour, and 0.9 gives "-10%" in
// the bad one, the minus coming from the number itself. Sign and colour follow the rounded
// percent, so 1.002 shows a plain "0%".
void showTerrainBonus(Label& figure, float modifier) {
    const int percent = roundHalfEven((modifier - 1) * 100);
    figure.setText(fmt::format("{}{}%", percent > 0 ? "+" : "", percent));
    figure.color = percent > 0 ? theme::kGood : percent < 0 ? theme::kBad : theme::kText;
}

}  // namespace

void UnitDetails::onCreate() {
    // The callback redraws the figures whenever the panel reports that it opened or closed, so
    // that changed equipment shows in the numbers. It reads sheet and unit_ when it is called, not
    // when it is made, so it must not fire before both are set.
    equipment_ = object().add<EquipmentPanel>(ui, [this](bool isOpen) {
        sheet->setActive(!isOpen);
        showFigures();
    });
    BIND(sheet, column(buildNames(), buildFigures(), buildEquipment(), buildOrders())).gap(10);
    BIND(UI_AS_UnitInfo, stack(*sheet, *equipment_->UI_AS_EquipUnit));
}

Box& UnitDetails::buildNames() {
    constexpr float kInsigniaSize = 72;
    Box& names = column(BIND(AS_UnitName, heading()).fontSize(38).singleLine(),
                        BIND(AS_UnitUniqueName, label()).italic().singleLine().centered())
                     .gap(0)
                     .grow();
    return row(roundButton(Icon::Back, ON(ui.army->ClickOn_ViewArmyInfo), theme::kSmallestControl),
               BIND(AS_Image_expL, image()).size(kInsigniaSize), names,
               BIND(AS_Image_expR, image()).size(kInsigniaSize), AS_UnitSprite.build("AS_UnitSprite", 112))
        .gap(8);
}

Box& UnitDetails::buildFigures() {
    using namespace unit_icon;
    AS_TerrainNumber = {figureLabel().named("AS_TerrainNumber:0"), figureLabel().named("AS_TerrainNumber:1")};
    Box& fighting = grid(2, captioned(Texts::text_AS_Attack, kAttack, BIND(AS_AttackNumber, figureLabel())),
                         captioned(Texts::text_AS_Defense, kDefence, BIND(AS_DefenseNumber, figureLabel())),
                         captioned(Texts::text_AS_Strong, kRangedAttack, BIND(AS_RangeAttackNumber, figureLabel())),
                         captioned(Texts::text_AS_Morale, kMorale, BIND(AS_MoraleNumber, figureLabel())));
    Box& keeping = row(
        captioned(Texts::text_AS_soldiers, Icon::Soldiers, BIND(AS_SoldiersNumber, figureLabel())),
        captioned(Texts::text_AS_Terrain, row(stat(kForest, *AS_TerrainNumber[0]), stat(kWater, *AS_TerrainNumber[1]))),
        captioned(Texts::text_AS_monthlycost, row(stat(Icon::Gold, BIND(AS_monthlyGold, figureLabel())),
                                                  stat(Icon::Supplies, BIND(AS_monthlySupplies, figureLabel())))));
    return well(fighting, divider().opacity(0.5f), keeping.justify(Align::Stretch).margin(16, 0))
        .gap(6)
        .padding(20, 10)
        .justify(Align::Center)
        .grow();
}

Button& UnitDetails::buildEquipment() {
    Button& made = button(ON(ClickOn_EquipUnit)).with(buttonLabel(Texts::text_SE_AskEquipment).grow());
    for (EquipmentSlot slot : image_AS_showEquip.codes()) {
        image_AS_showEquip[slot] = image().size(96).named(fmt::format("image_AS_showEquip:{}", toInt(slot)));
        made.append(*image_AS_showEquip[slot]);
    }
    return made.gap(24).with(icon(Icon::Forward));
}

Box& UnitDetails::buildOrders() {
    Button& rearm = primaryButton(Texts::text_AS_Heal, ON(ClickOn_HealUnit))
                        .with(stat(Icon::Equipment, BIND(AS_HealUnitNumber, figureLabel())));
    Button& upgrade = primaryButton(ON(ClickOn_Upgrade))
                          .with(image_UpgradeTo.build("image_UpgradeTo", 84), buttonLabel(Texts::text_AS_Upgrade),
                                stat(Icon::Equipment, BIND(AS_UpgradeNumber, figureLabel())));
    Button& disband = button(Icon{"icons/exit-door"}, Texts::text_AS_Disband, ON(ui.army->ClickOn_Disband));
    // Rearm and upgrade lie on the same spot. CalcuteUnitHealCost shows the first if canRearm
    // holds, and CheckAvailableUpgrade shows the second only if it does not, so after show() at
    // most one of them is visible.
    return row(BIND(AS_Button_Disband, disband).width(340),
               stack(BIND(AS_Button_HealUnit, rearm), BIND(AS_Button_Upgrade, upgrade)).grow())
        .items(Align::Stretch);
}

void UnitDetails::show(UnitPtr unit) {
    unit_ = std::move(unit);
    unit_->GetUnitCorrectStats();
    // An open panel was opened for the unit shown before, so it is opened again for the new one.
    if (equipment_->isOpen()) equipment_->open(unit_);
    UI_AS_UnitInfo->setActive(true);
    showFigures();
    CalcuteUnitHealCost();
    CheckAvailableUpgrade();
    // A unit of type HQ gets no disband button; ArmyResources::Desertion spares that type too.
    AS_Button_Disband->setActive(unit_->unitType != UnitType::HQ);
}

void UnitDetails::hide() {
    if (equipment_->isOpen()) equipment_->hide();
    UI_AS_UnitInfo->setActive(false);
}

bool UnitDetails::leaveEquipment() {
    if (!equipment_->isOpen()) return false;
    equipment_->ClickOn_ExitEquipUnit();
    return true;
}

// Touches neither the two prices nor the order buttons, which is why show() sets those separately.
void UnitDetails::showFigures() {
    const UnitsReference& unit = *unit_;
    AS_UnitName->setText(unit.unitName());
    AS_UnitUniqueName->setText(unit.unitUniqueName);
    AS_UnitSprite.show(unit.unitType);
    CheckUnitUISpriteExp();
    AS_SoldiersNumber->setText(
        fmt::format("{}/{}", roundHalfEven(unit.soldiers), plainNumber(unit.unitTemplate->maxHealth)));
    AS_AttackNumber->setText(fmt::format("{:.1f}", unit.attack));
    AS_DefenseNumber->setText(fmt::format("{:.1f}", unit.defense));
    AS_RangeAttackNumber->setText(std::to_string(roundHalfEven(unit.rangeAttack)));
    AS_MoraleNumber->setText(plainNumber(unit.morale));
    showTerrainBonus(*AS_TerrainNumber[0], unit.forestMod);
    showTerrainBonus(*AS_TerrainNumber[1], unit.waterMod);
    for (EquipmentSlot slot : image_AS_showEquip.codes())
        image_AS_showEquip[slot]->sprite = equipmentPicture(slot, unit.equipment[slot]);
    AS_monthlyGold->setText(std::to_string(monthlyGoldOf(unit)));
    AS_monthlySupplies->setText(std::to_string(monthlySuppliesOf(unit)));
}

void UnitDetails::CheckUnitUISpriteExp() {
    AS_Image_expL->sprite = AS_Image_expR->sprite = levelInsignia(unit_->lvl);
}

void UnitDetails::CalcuteUnitHealCost() {
    // The price is stored unrounded, but the label and the payment in ClickOn_HealUnit round it
    // the same way, so the player pays the number on the button: 12.3 is shown as 12 and costs 12.
    healingCost = rearmPrice(*unit_);
    AS_HealUnitNumber->setText(std::to_string(roundHalfEven(healingCost)));
    AS_Button_HealUnit->setActive(canRearm(*unit_));
    AS_Button_HealUnit->interactable = healingCost < float(treasury().equipment);
}

void UnitDetails::CheckAvailableUpgrade() {
    const auto target = upgradeOf(unit_->unitType);
    AS_Button_Upgrade->setActive(target && !canRearm(*unit_));
    // Without a target there is nothing to draw or price. upgradeCost then keeps an earlier value,
    // and the hidden button keeps it from being spent.
    if (!target) return;
    image_UpgradeTo.show(*target);
    CalculateUpgradeCost();
}

void UnitDetails::CalculateUpgradeCost() {
    upgradeCost = upgradePrice(*unit_);
    AS_UpgradeNumber->setText(std::to_string(roundHalfEven(upgradeCost)));
    // Holding exactly the price is enough: 40 equipment buys an upgrade that costs 40.
    AS_Button_Upgrade->interactable = upgradeCost <= float(treasury().equipment);
}

// The upgrade stays hidden until the unit is chosen again, so a second tap on the same spot buys nothing.
void UnitDetails::ClickOn_HealUnit() {
    play("EquipmentSound");
    treasury().SubstractResources(0, 0, roundHalfEven(healingCost));
    rearmAlone(*unit_);
    AS_Button_HealUnit->setActive(false);
    showFigures();
    ui.army->armyChanged();
}

void UnitDetails::ClickOn_Upgrade() {
    treasury().SubstractResources(0, 0, roundHalfEven(upgradeCost));
    // The button is hidden when upgradeOf gives nothing, so the result is used here without a
    // test. The new template has to be in place before CallMeWhenUpgradingUnit, which is called on
    // the unit as it will be from now on.
    unit_->unitTemplate = &templateOf(*upgradeOf(unit_->unitType));
    unit_->CallMeWhenUpgradingUnit();
    ++record<CampaignStatistics>().troopsUpgraded;
    ui.army->ClickOnUnitUI_Camp2();
    ui.roster->OrderUnitsReferences();
    ui.army->armyChanged();
    play("EquipmentSound");
}

void UnitDetails::ClickOn_EquipUnit() {
    play("SelectSmallUI2");
    equipment_->open(unit_);
}

}  // namespace velmora
