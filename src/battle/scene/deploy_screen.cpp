/*
 * Builds the deployment controls once, then shows and hides them as units are selected, formations
 * are opened and deployment ends. The grid manager reports a new or dropped selection, and the
 * buttons call back into it, into the battle manager or into the fight. The orders panel and the
 * formations sheet share the space between the armies, so opening one puts the other away.
 * Deselect and start take turns as well, and offerStart does nothing until the battle manager's
 * isEndDeploy is set.
 */
#include "battle/scene/deploy_screen.h"

#include <fmt/format.h>

#include "battle/scenarios/campaign_battle_manager.h"
#include "battle/scenarios/formations.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/battle_set_up.h"
#include "battle/scene/deploy_grid_manager.h"
#include "battle/scene/fight_start.h"
#include "battle/scene/plans_panel.h"
#include "platform/camera.h"
#include "texts/tables/text_manager_battle.h"

namespace velmora {
namespace {

using Texts = TextManagerBattle;

// The texts stand in the order English, Spanish, French, Portuguese, Italian, and a new entry must
// keep it.
constexpr Localized kFormations{"Formations", "Formaciones", "Formations", "Formações", "Formazioni"};
constexpr Localized kDeselect{"Deselect", "Deseleccionar", "Désélectionner", "Desmarcar", "Deseleziona"};
constexpr Localized kInfantry{"Infantry", "Infantería", "Infanterie", "Infantaria", "Fanteria"};
constexpr Localized kCavalry{"Cavalry", "Caballería", "Cavalerie", "Cavalaria", "Cavalleria"};

// The bottom row's controls share this height, and showBetweenArmies derives its lowest position
// from it, so a taller control would be overlapped by a sheet.
constexpr float kToolHeight = theme::kSmallestControl;
constexpr float kToolWidth = theme::kSmallestControl;

// Formation 2 gives "command/formation_2", so a picture is needed for each index below
// kFormationCount.
Sprite formationPicture(int formation) {
    return Sprite(fmt::format("command/formation_{}", formation));
}

Box& keyEntry(const char* picture, const Localized& meaning) {
    return row(image(Sprite(picture)).size(36), note(meaning).singleLine()).gap(8);
}

// Comes out hidden and grows to fill its row; the code that offers the button has to activate it.
Button& wideButton(Button& plain, const Localized& caption) {
    return plain.with(buttonLabel(caption).centered()).padding(12, 4).height(kToolHeight).grow().hidden();
}

}  // namespace

DeployScreen::DeployScreen(BattleAndDeploy& battle, Node& canvas) : BattleDuty(battle), canvas_(canvas) {}

void DeployScreen::onCreate() {
    // The panel comes first because its unitsOrders is placed in the tree below.
    plans_ = object().add<PlansPanel>(battle_);
    // The end of an ambush's deployment shares its row with nothing, so that its caption has room.
    Box& tools = row(BIND(tools_, buildTools()), BIND(buttonObj_deselect, buildDeselect()),
                     BIND(startBattle, wideButton(primaryButton(ON(ClickOn_StartBattle)), Texts::text_DE_StartBattle)));
    Box& bottomRow =
        column(tools.gap(kTileGap), row(BIND(endDeploy, wideButton(primaryButton(ON(battle_.setUp->ClickOn_EndDeploy)),
                                                                   Texts::text_DE_FinishDeploy))));
    canvas_->append(BIND(UI_Deploy, safeArea(bottomRow.gap(kTileGap).at(anchor::kBottomBar),
                                             BIND(button_switchFactionDeploy, buildSideSwitch()), *plans_->unitsOrders,
                                             BIND(UI_ArmyFormationsScreen, buildFormations()))));
    // Must follow the building of the tree, which fills the button's image and formationButtons_.
    // It marks formation 0 as chosen but does not draw up the army.
    AssignArmyFormationButtonImage(0);
}

Box& DeployScreen::buildTools() {
    DeployGridManager* grids = battle_.deployGridManager;
    return row(selectionButton(ON(grids->ClickOn_SelectAll), {UnitType::HQ, UnitType::LI, UnitType::LC, UnitType::S}),
               selectionButton(ON(grids->ClickOn_SelectAllInfantry), {UnitType::LI}),
               selectionButton(ON(grids->ClickOn_SelectAllCavalry), {UnitType::LC}),
               selectionButton(ON(grids->ClickOn_SelectAllSkirmishers), {UnitType::S}),
               BIND(UI_ArmyFormations, button(ON(ClickOn_ArmyFormations)))
                   .padding(12)
                   .size(168, kToolHeight)
                   .with(BIND(image_ButtonArmyFormations, image().size(144, 84))))
        .gap(kTileGap);
}

Button& DeployScreen::selectionButton(Action action, std::vector<UnitType> types) {
    constexpr float kRoom = 100;
    // Four types make two columns with counters of 50 units each; a single type gets the full 100.
    const int columns = types.size() > 1 ? 2 : 1;
    Box& counters = grid(columns).gap(0).size(kRoom);
    for (UnitType type : types) {
        CounterPicture counter;
        counters.append(counter.build(kRoom / float(columns)));
        counter.show(type);
        // The bases are kept so that SetDeployButtonUnitColor can recolour them when the side
        // changes.
        image_unitColor.push_back(counter.base);
    }
    return button(std::move(action)).padding(8).size(kToolWidth, kToolHeight).with(counters);
}

Button& DeployScreen::buildDeselect() {
    const Action deselect = ON(battle_.deployGridManager->ClickOn_Deselect);
    // In an ambush it shares its place with the button that ends the deployment.
    if (game_.battleType == BattleType::PlayerAmbushes)
        return button(Icon::Close, deselect).size(theme::kSmallestControl, kToolHeight).hidden();
    return wideButton(button(deselect), kDeselect);
}

Box& DeployScreen::buildFormations() {
    Box& choices = grid(4).gap(kTileGap);
    // The index serves as picture number, click argument and place in formationButtons_, so the
    // three must stay in step.
    for (int i = 0; i < kFormationCount; ++i) {
        formationButtons_.push_back(
            card(ON(ClickOn_SelectFormation, i)).padding(14, 10).with(image(formationPicture(i)).height(116)));
        choices.append(*formationButtons_.back());
    }
    Box& key = row(keyEntry("command/key_foot", kInfantry), keyEntry("command/key_horse", kCavalry),
                   keyEntry("command/key_skirmish", Texts::name_S), keyEntry("command/key_general", Texts::name_HQ));
    // The header's button calls the same toggle that opened the sheet, and thereby closes it.
    return fieldPanel(header(heading(kFormations), ON(ClickOn_ArmyFormations)), choices,
                      key.gap(28).justify(Align::Center))
        .at(anchor::kBottomBar)
        .hidden();
}

Button& DeployScreen::buildSideSwitch() {
    Button& toggle = button(ON(battle_.deployGridManager->ClickOn_SwitchPlayerEnemyDeploy))
                         .padding(14, 8)
                         .gap(4)
                         .with(BIND(image_factionSymbol, image().size(66, 88)), image(Sprite("command/swap")).size(64))
                         .at(anchor::kTopLeft);
    // The switch is built in any battle and merely hidden, because AssignBannerForSwitchButton
    // writes to its image regardless.
    toggle.setActive(game_.isCB);
    return toggle;
}

// Places a sheet just past the front edge of the grid in use, and falls back to a place right
// above the tools when there is no room. It works by measuring the sheet at the foot of the safe
// area, converting the front edge from screen to canvas units, and setting the bottom margin from
// that.
void DeployScreen::showBetweenArmies(Node& sheet) {
    constexpr float kClearance = 16;
    constexpr float kRoomForTopButtons = 120;
    const DeployGridManager& grids = *battle_.deployGridManager;
    Insets& margin = sheet.editLayout().margin;
    // A margin left from an earlier placing would raise the resting rectangle and make the front
    // edge come out too low.
    margin.bottom = 0;
    sheet.setActive(true);

    // Lying at the foot of the safe area, the sheet tells where that is and how large a canvas unit is.
    const Rect resting = sheet.screenRect();
    const float height = sheet.laidOutSize().y;
    // If 300 canvas units cover 150 pixels and the sheet rests at pixel 20, a front edge at pixel
    // 500 lies (500 - 20) * 300 / 150 = 960 units up.
    const float front =
        (battle_.view->camera().worldToScreen(grids.frontEdge()).y - resting.min.y) * height / resting.size().y;
    // The enemy's front is its lower edge, so the sheet hangs below it: 960 - 16 - 300 = 644. The
    // player's front is the upper edge, so the sheet stands above it: 960 + 16 = 976.
    const float wanted = grids.isEnemyDeploy ? front - kClearance - height : front + kClearance;
    // With 1080 units inside the padding, 120 kept clear and a sheet of 300, the limit is 660.
    const float highest = UI_Deploy->laidOutSize().y - UI_Deploy->layout().padding.size().y -
                          std::max(kRoomForTopButtons, clearAtTop_) - height;
    const float lowest = kToolHeight + kTileGap;
    // Beyond the limit the sheet drops to the lowest place instead of stopping at the limit: 976
    // exceeds 660 and falls, while 644 stays unless the tools reach higher.
    sheet.editLayout().margin.bottom = wanted > highest ? lowest : std::max(wanted, lowest);
}

// An unchanged height returns early and causes no new placing. An open formations sheet stays
// where it is and takes the new height into account the next time it is opened.
void DeployScreen::keepClearAtTop(float height) {
    if (height == clearAtTop_) return;
    clearAtTop_ = height;
    if (plans_->unitsOrders->activeSelf()) showBetweenArmies(*plans_->unitsOrders);
}

void DeployScreen::OpenUnitsOrdersScreen(const UnitList& selectedUnit, bool isSameType, bool isPlayer) {
    offerDeselect();
    UI_ArmyFormationsScreen->setActive(false);
    UI_ArmyFormations->selected = false;
    // The panel is filled before it is placed, because the placing reads its height.
    plans_->show(selectedUnit, isSameType, isPlayer);
    showBetweenArmies(*plans_->unitsOrders);
}

void DeployScreen::CloseUnitsOrdersScreen() {
    plans_->unitsOrders->setActive(false);
    // Deselect is hidden here as well, since offerStart returns before doing so while deployment
    // is still going on.
    buttonObj_deselect->setActive(false);
    offerStart();
}

void DeployScreen::offerDeselect() {
    startBattle->setActive(false);
    buttonObj_deselect->setActive(true);
}

void DeployScreen::offerStart() {
    if (!battle_.battleManager->isEndDeploy) return;
    buttonObj_deselect->setActive(false);
    startBattle->setActive(true);
}

// The orders panel, deselect and start are left as they are; they do not belong to tools_.
void DeployScreen::putToolsAway() {
    tools_->setActive(false);
    endDeploy->setActive(false);
    UI_ArmyFormationsScreen->setActive(false);
}

void DeployScreen::ClickOn_ArmyFormations() {
    play("SelectSmallUI");
    // The button's mark is set from the sheet's state before the toggle, so it tells below whether
    // to open or close.
    UI_ArmyFormations->selected = !UI_ArmyFormationsScreen->activeSelf();
    if (UI_ArmyFormations->selected) {
        startBattle->setActive(false);
        // The panel alone is hidden: the units stay selected, and closing the formations does not
        // bring it back.
        plans_->unitsOrders->setActive(false);
        showBetweenArmies(*UI_ArmyFormationsScreen);
    } else {
        UI_ArmyFormationsScreen->setActive(false);
        // Deselect keeps its place while there is a selection: the start button would come under the same finger.
        if (!buttonObj_deselect->activeSelf()) offerStart();
    }
}

// Nothing here closes the sheet, so another formation can be tried straight away.
void DeployScreen::ClickOn_SelectFormation(int whatFormation) {
    play("SelectUI");
    battle_.battleManager->ArmyFormationSetUp(whatFormation);
    AssignArmyFormationButtonImage(whatFormation);
}

// The index must lie from 0 to kFormationCount - 1. The loop visits every card, so the former
// choice loses its mark as the new one gains it.
void DeployScreen::AssignArmyFormationButtonImage(int i) {
    image_ButtonArmyFormations->sprite = formationPicture(i);
    for (int other = 0; other < kFormationCount; ++other) formationButtons_[other]->selected = other == i;
}

// Needs the controls to be built already. Banner and counter colours change together, so the tools
// show whose units they select.
void DeployScreen::AssignBannerForSwitchButton(bool isEnemyDeploy) {
    image_factionSymbol->sprite = registry_.bannerOf(isEnemyDeploy ? kEnemyTeam : kPlayerTeam);
    SetDeployButtonUnitColor(isEnemyDeploy);
}

void DeployScreen::SetDeployButtonUnitColor(bool isEnemyDeploy) {
    for (Image* base : image_unitColor) base->color = sideColorOf(isEnemyDeploy ? kEnemyTeam : kPlayerTeam);
}

void DeployScreen::ClickOn_StartBattle() {
    battle_.fight->ClickOn_StartBattle();
    // The callback is optional, and it runs after the fight's own start handler has returned.
    if (battle_.onStartPressed) battle_.onStartPressed();
}

}  // namespace velmora
