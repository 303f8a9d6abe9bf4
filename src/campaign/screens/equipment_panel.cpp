#include "campaign/screens/equipment_panel.h"

#include <fmt/format.h>
#include "campaign/screens/army_look.h"
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/equipment_choice.h"
#include "campaign/screens/map_interface.h"
#include "shell/units/unit_pictures.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

constexpr EnumArray<EquipmentSlot, Localized> kSlotNames{{
    {"Weapon", "Arma", "Arme", "Arma", "Arma"},
    {"Shield", "Escudo", "Bouclier", "Escudo", "Scudo"},
    {"Missiles", "Proyectiles", "Projectiles", "Projéteis", "Proiettili"},
    {"Armor", "Armadura", "Armure", "Armadura", "Armatura"},
}};
constexpr Localized kNothingToCarry{"This unit can carry nothing here.", "Esta unidad no puede llevar nada aquí.",
                                    "Cette unité ne peut rien porter ici.", "Esta unidade não pode levar nada aqui.",
                                    "Questa unità non può portare nulla qui."};

constexpr float kItemSize = 112;

}  // namespace

void EquipmentPanel::onCreate() {
    Box& slots = grid(int(newEquipment.size())).gap(8);
    for (EquipmentSlot slot : newEquipment.codes()) slots.append(buildSlot(slot));
    BIND(UI_AS_EquipUnit,
         column(BIND(equippedUnit, heading()).fontSize(38).singleLine(), slots,
                well(BIND(text_totalEquipModInfo, label()).fontSize(theme::kBodySize).centered().grow())
                    .padding(20, 8)
                    .grow(),
                grid(2, button(kCancelCaption, ON(ClickOn_ExitEquipUnit)),
                     primaryButton(Icon::Check, kAcceptCaption, ON(ClickOn_AcceptNewEquip)))))
        .gap(10)
        .hidden();

    Box& options = panel(header(BIND(slotTitle, heading()), ON(ClickOn_ExitNewEquip)),
                         scroll(BIND(button_AS_EquipChoose, column()).gap(8)),
                         BIND(nothingToCarry, label(kNothingToCarry)).centered());
    BIND(UI_AS_NewEquipment, ui.mapInterface->addMessage(options));
}

Button& EquipmentPanel::buildSlot(EquipmentSlot slot) {
    image_AS_EquipSlotSelected[slot] =
        image().size(kItemSize).at(anchor::kCenter).named(fmt::format("image_AS_EquipSlotSelected:{}", toInt(slot)));
    itemNames[slot] = label().fontSize(theme::kSmallSize).centered().height(92);
    return card(ON(ClickOn_ChangeEquip, slot))
        .gap(0)
        .padding(8, 10)
        .with(note(kSlotNames[slot]).singleLine().centered(), *image_AS_EquipSlotSelected[slot], *itemNames[slot]);
}

void EquipmentPanel::open(UnitPtr unit) {
    unit_ = std::move(unit);
    newEquipment = unit_->equipment;
    equippedUnit->setText(unit_->unitUniqueName);
    showChoice();
    UI_AS_EquipUnit->setActive(true);
    onShown_(true);
}

void EquipmentPanel::hide() {
    UI_AS_NewEquipment->setActive(false);
    UI_AS_EquipUnit->setActive(false);
    onShown_(false);
}

void EquipmentPanel::showChoice() {
    for (EquipmentSlot slot : newEquipment.codes()) {
        image_AS_EquipSlotSelected[slot]->sprite = equipmentPicture(slot, newEquipment[slot]);
        itemNames[slot]->setText(TextManager::string_EquipmentNames[slot][newEquipment[slot]]);
    }
    text_totalEquipModInfo->setText(GetEquipmentStringInfo(totalModifiers(newEquipment)));
}

void EquipmentPanel::ClickOn_ChangeEquip(EquipmentSlot slot) {
    play("SelectSmallUI2");
    whatEquip = slot;
    list_available_Equip = availableItems(unit_->unitType, slot);
    slotTitle->setText(kSlotNames[slot]);
    nothingToCarry->setActive(list_available_Equip.empty());

    button_AS_EquipChoose->destroyChildren();
    int place = 0;
    for (int item : list_available_Equip) {
        Label& effects = label(GetEquipmentStringInfo(slot, item)).named(fmt::format("text_EquipInfoChoose:{}", place));
        Button& entry = card(ON(ClickOn_NewEquip, place)).flow(Flow::Row).items(Align::Center).gap(20);
        entry.selected = item == newEquipment[slot];
        Image& picture = image(equipmentPicture(slot, item)).named(fmt::format("image_AS_EquipSlotChoose:{}", place));
        button_AS_EquipChoose->append(entry.with(picture.size(kItemSize), effects.grow()));
        ++place;
    }
    UI_AS_NewEquipment->setActive(true);
}

void EquipmentPanel::ClickOn_NewEquip(int whatSlot) {
    play("SelectSmallUI2");
    takeItem(newEquipment, whatEquip, list_available_Equip[whatSlot]);
    UI_AS_NewEquipment->setActive(false);
    showChoice();
}

void EquipmentPanel::ClickOn_ExitNewEquip() {
    play("SelectSmallUI");
    UI_AS_NewEquipment->setActive(false);
}

void EquipmentPanel::ClickOn_AcceptNewEquip() {
    play("EquipmentSound");
    unit_->AssignNewEquipment(newEquipment);
    hide();
}

void EquipmentPanel::ClickOn_ExitEquipUnit() {
    play("SelectSmallUI");
    hide();
}

}  // namespace velmora
