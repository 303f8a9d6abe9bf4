/*
 * Lets the player steer the general and manage the companions who escort him. ClickOn_ControlHQ
 * switches the steering on and off, and keeps battle_.isControlHQ, the general's own state, the
 * button and the drop-down panel in step. Companions are called in two steps: a tap on a free slot
 * has the general look for one, and CheckCompanionResult fills the slot when a unit was found.
 * Slot changes go through fillSlot, so that a tile shows who is in it. The general may be gone at
 * any time, so registry_.HQscript is tested before use.
 */
#include "battle/scene/general_control.h"

#include "battle/scene/army_orders.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_hud.h"
#include "battle/scene/unit_info_panel.h"
#include "battle/units/battle_effects.h"
#include "platform/renderers.h"
#include "shell/state/army_skills.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

constexpr Localized kHint{"Tap the field to lead your general", "Toca el campo para guiar a tu general",
                          "Touchez le terrain pour guider votre général", "Toque no campo para guiar seu general",
                          "Tocca il campo per guidare il tuo generale"};
constexpr OrderLook kCallLook{"command/call_companion", {"Follower", "Seguidor", "Compagnon", "Seguidor", "Seguace"}};
constexpr Localized kRelease{"Release", "Liberar", "Libérer", "Liberar", "Libera"};

// Tints of the picture on the general's button, while he is steered and while he is not.
constexpr Color kSteering{0.53f, 0.5f, 1, 1};
constexpr Color kNotSteering{1, 1, 1, 0.9f};
constexpr float kCompanionCallSize = 4.5f;
constexpr float kCaptionSize = theme::kSmallSize;

}  // namespace

// Builds the panel with one tile for each combat mode and one for each companion slot, then the
// button that opens it.
GeneralControl::GeneralControl(BattleAndDeploy& battle, BattleHud& hud) : BattleDuty(battle) {
    // The general's stance above, his companions below: side by side their captions would be too small to read.
    Box& stances = row().gap(4);
    for (CombatMode mode : button_HQ_CM.codes())
        stances.append(
            BIND(button_HQ_CM[mode], orderTile(sprite_CM[mode], ON(ClickOn_ChangeHQ_CM, mode), kCaptionSize).grow()));
    Box& companions = row().gap(4);
    for (int slot = 0; slot < kCompanionSlots; ++slot)
        companions.append(
            BIND(button_companion[slot], orderTile(kCallLook, ON(ClickOn_CompanionSlot, slot), kCaptionSize).grow()));
    BIND(UI_B_HQcontrol_DropDown,
         hud.addPanel(fieldPanel(label(kHint).fontSize(theme::kBodySize).tint(theme::kGold).centered(),
                                 column(stances, companions).gap(4))));

    hud.buttons_DownRight->append(
        BIND(button_ControlHQ, roundButton({"command/general", kWhite}, ON(ClickOn_ControlHQ), kBottomRowHeight)));
    // The button was appended last and has to stand first in its row.
    button_ControlHQ->setSiblingIndex(0);
    // Kept apart from the button because the steering state is shown by tinting the picture.
    image_DownButton_controlHQ = pictureOf(*button_ControlHQ);
}

void GeneralControl::ClickOn_ControlHQ() {
    battle_.unitInfo->unmarkSelection();
    // Without a general there is nobody to steer, so the button is switched off for good at the
    // first tap that finds him missing.
    if (!registry_.HQscript) {
        button_ControlHQ->interactable = false;
        return;
    }
    // A second tap ends the steering. The panel is closed here because StopHQcontrol leaves it
    // alone.
    if (battle_.isControlHQ) {
        CloseHQcontrolScreen();
        StopHQcontrol();
        return;
    }
    // Whatever is open gives way before the general's panel appears.
    if (battle_.armyOrders->isOpen())
        battle_.armyOrders->ExitOrdersBUI();
    else if (battle_.unitInfo->isOpen())
        battle_.unitInfo->CloseUnitInfo();
    // While this is set, FieldInput selects no units, so a tap on the field does not open a unit's
    // sheet.
    battle_.isControlHQ = true;
    OpenHQcontrolScreen();
    registry_.HQscript->StartControlHQ();
    button_ControlHQ->selected = true;
    image_DownButton_controlHQ->color = kSteering;
}

// Can be called when the general is already gone: the button, its tint and the flag are reset all
// the same.
void GeneralControl::StopHQcontrol() {
    if (registry_.HQscript) registry_.HQscript->StopControlHQ();
    button_ControlHQ->selected = false;
    image_DownButton_controlHQ->color = kNotSteering;
    battle_.isControlHQ = false;
}

void GeneralControl::OpenHQcontrolScreen() {
    UI_B_HQcontrol_DropDown->setActive(true);
    Check_HQ_CM_Buttons();
}

// Marks the mode in use and makes its tile untappable, leaving the others free to choose. With no
// general, or a routing one, the tiles keep their last state.
void GeneralControl::Check_HQ_CM_Buttons() {
    const UnitMovement* general = registry_.HQscript;
    if (!general || general->isRouting()) return;
    for (CombatMode mode : button_HQ_CM.codes()) {
        markOrder(*button_HQ_CM[mode], mode == general->combatMode, 0.2f);
        button_HQ_CM[mode]->interactable = mode != general->combatMode;
    }
}

void GeneralControl::ClickOn_ChangeHQ_CM(CombatMode cm) {
    if (!registry_.HQscript) return;
    registry_.HQscript->combatMode = cm;
    Check_HQ_CM_Buttons();
}

void GeneralControl::SetUpAvailableCompanions() {
    const int level = record<ArmySkills>().armySkillsLevels[ArmySkill::FollowerRegiment];
    // Level 0 hides every slot, level 1 shows slot 0 alone, and from level 2 the others appear
    // too.
    for (int slot = 0; slot < kCompanionSlots; ++slot) button_companion[slot]->setActive(level >= (slot == 0 ? 1 : 2));
}

// One tile serves two purposes: on a taken slot the tap releases the escort at once, on a free one
// it sends out the call. The free slot stays empty until CheckCompanionResult is given a unit.
void GeneralControl::ClickOn_CompanionSlot(int companionSlot) {
    if (UnitMovement* escort = companion[companionSlot]) {
        escort->isCompanion = false;
        fillSlot(companionSlot, nullptr);
    } else if (UnitMovement* general = registry_.HQscript) {
        play("SelectUI");
        ringOutPref(general->position(), record<UnitsSpritesReferences>().playerColor, kCompanionCallSize);
        general->CheckingCompanions(companionSlot);
    }
}

// A search that found nobody, or a general lost in the meantime, leaves the slot as it was. The
// unit is then sent to follow the place beside the general that belongs to this slot.
void GeneralControl::CheckCompanionResult(UnitMovement* choosenCompanion, int compSlot) {
    if (!choosenCompanion || !registry_.HQscript) return;
    fillSlot(compSlot, choosenCompanion);
    choosenCompanion->startRoutine(
        choosenCompanion->StartBeingCompanion(registry_.HQscript->companionTransf[compSlot]));
}

// Can be called for any unit, as one that holds no slot changes nothing.
void GeneralControl::CompanionDies(const UnitMovement& comp) {
    for (int slot = 0; slot < kCompanionSlots; ++slot)
        if (companion[slot] == &comp) fillSlot(slot, nullptr);
}

// Writes the slot and redraws its tile together. A unit lends the tile its own sprite and a
// background in the player's colour; null brings back the picture and caption of the call.
void GeneralControl::fillSlot(int slot, UnitMovement* unit) {
    companion[slot] = unit;
    Button& tile = *button_companion[slot];
    tile.selected = unit != nullptr;
    Image& picture = pictureOf(tile);
    picture.sprite = unit ? unit->sprRend->sprite : kCallLook.sprite();
    if (unit)
        picture.background(unit->sprRendBackground->sprite, sideColorOf(kPlayerTeam));
    else
        picture.background(kTransparent);
    // The caption must remain the tile's last child and a Label, since the cast to a reference
    // throws otherwise.
    dynamic_cast<Label&>(*tile.children().back()).setText(unit ? kRelease : kCallLook.caption);
}

}  // namespace velmora
