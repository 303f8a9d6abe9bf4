/*
 * Shows the figures of the selected units and lets the player set their orders for each plan. A
 * picker opens its list of choices through toggleChoices, which remembers the plan in
 * selectedPhase; a tap on a choice goes to choose(), which writes the order into every selected
 * unit and closes the list. The picker's picture is then drawn afresh from the units themselves,
 * so the panel holds no copy of the orders. The figures and an open list are never shown together.
 */
#include "battle/scene/plans_panel.h"

#include <fmt/format.h>

#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/deploy_grid_manager.h"
#include "texts/tables/text_manager_battle.h"

namespace velmora {
namespace {

using Texts = TextManagerBattle;

// Pointers to members, with the plan as index, let one function read or write the field of
// whichever plan is meant. Their order must be that of the plans.
constexpr std::array kCombatFields{&UnitOrders::combatModeI, &UnitOrders::combatModeII, &UnitOrders::combatModeIII};
constexpr std::array kMoveFields{&UnitOrders::moveModeI, &UnitOrders::moveModeII, &UnitOrders::moveModeIII};
constexpr std::array kManoeuvreFields{&UnitOrders::MMMI, &UnitOrders::MMMII, &UnitOrders::MMMIII};

/// The figures and the lists of choices take turns in one place, so that the panel keeps its size.
constexpr float kFiguresHeight = 184;

// A half goes to the even neighbour, so 12.5 reads 12 and 13.5 reads 14.
std::string wholeNumber(float value) {
    return std::to_string(roundHalfEven(value));
}

constexpr float kPlanNameWidth = 190;

Button& pickerButton(Action action) {
    return button(std::move(action)).padding(0).height(theme::kSmallestControl).with(image().size(84));
}

/// Shows the order that all the units have in each plan, and nothing where they differ.
template <class Pickers, class Fields, class Looks>
void showShared(const Pickers& pickers, const UnitList& units, const Fields& fields, const Looks& looks) {
    // The first unit is the measure for the rest, so an empty list has to leave here; the pictures
    // stay as they are.
    if (units.empty()) return;
    for (std::size_t plan = 0; plan < pickers.size(); ++plan) {
        // The unit is dereferenced first and the member pointer applied to the result.
        const auto first = *units.front().*fields[plan];
        const bool shared =
            std::all_of(units.begin(), units.end(), [&](const auto& unit) { return *unit.*fields[plan] == first; });
        // If two units walk and a third holds in the same plan, the picker is left blank; if all
        // three walk, it shows the walking order.
        pictureOf(*pickers[plan]).sprite = shared ? looks[first].sprite() : Sprite();
    }
}

}  // namespace

// Stacks the lists of choices and the figures in one place above the plans. The panel starts
// hidden.
PlansPanel::PlansPanel(BattleAndDeploy& battle) : BattleDuty(battle) {
    BIND(unitsOrders, fieldPanel(buildChoices().with(BIND(figures_, buildFigures())).minHeight(kFiguresHeight),
                                 BIND(UI_Phases, buildPlans()))
                          .at(anchor::kBottomBar)
                          .hidden());
}

// Each label is bound to a field as it is built, because showFigures later only changes texts and
// hides parts. The terrain figures are one block so that they can be hidden together.
Box& PlansPanel::buildFigures() {
    Box& names =
        column(BIND(BD_Orders_UnitName, label().fontSize(theme::kBodySize).bold().tint(theme::kGold).singleLine()),
               BIND(BD_Orders_UnitUniqueName, note().italic().singleLine()));
    Box& terrain = column(row(icon(battle_icon::kForest, 36),
                              BIND(text_deploy_hardTerrainX[0], figureLabel().named("text_deploy_hardTerrainX:0"))),
                          row(icon(battle_icon::kWater, 36),
                              BIND(text_deploy_hardTerrainX[1], figureLabel().named("text_deploy_hardTerrainX:1"))));
    return column(
               row(names.gap(0).grow(), image_unitEquip.build("image_unitEquip")).minHeight(90),
               row(figure(Texts::text_DE_Soldiers, Icon::Soldiers, BIND(BD_Orders_SoldiersNumber, figureLabel()))
                       .grow(),
                   figure(Texts::text_DE_Attack, battle_icon::kAttack, BIND(BD_Orders_AttackNumber, figureLabel()))
                       .grow(),
                   figure(Texts::text_DE_Defense, battle_icon::kDefense, BIND(BD_Orders_DefenseNumber, figureLabel()))
                       .grow(),
                   figure(Texts::text_DE_Morale, battle_icon::kMorale, BIND(BD_Orders_MoraleNumber, figureLabel()))
                       .grow(),
                   BIND(terrain_, terrain.gap(0).items(Align::Center).grow())))
        .gap(0)
        .padding(10, 0);
}

// A plan to a row: three pickers a thumb can hit do not fit side by side with the others'.
Box& PlansPanel::buildPlans() {
    Box& plans = column().gap(kTileGap);
    // The plan's number is bound into each picker's action, so the tap tells which plan it belongs
    // to.
    for (int plan = 0; plan < kPlans; ++plan) {
        Box& pickers = grid(3, BIND(image_selectedCM[plan], pickerButton(ON(ClickOn_CM, plan))),
                            BIND(image_selectedMM[plan], pickerButton(ON(ClickOn_MM, plan))),
                            BIND(image_selectedMMM[plan], pickerButton(ON(ClickOn_MMM, plan))));
        Label& name = heading(kPlanLooks[plan].caption).fontSize(theme::kSmallSize).singleLine();
        plans.append(row(name.width(kPlanNameWidth), pickers.gap(kTileGap).grow()).gap(kTileGap));
    }
    return plans;
}

// Builds one list for each kind of order, with a column for every choice. All three begin hidden
// and lie in the same spot, where toggleChoices opens one at a time.
Box& PlansPanel::buildChoices() {
    const auto list = [](int columns) -> Box& { return grid(columns).gap(kTileGap).at(anchor::kMiddleBar).hidden(); };
    const auto choice = [](const OrderLook& look, Action action) -> Button& {
        return orderTile(look, std::move(action), theme::kBodySize).height(156);
    };
    BIND(UI_choseCM, list(sprite_CM.size()));
    BIND(UI_choseMM, list(sprite_MM.size()));
    BIND(UI_choseMMM, list(sprite_MMM.size()));
    for (CombatMode mode : sprite_CM.codes()) UI_choseCM->append(choice(sprite_CM[mode], ON(ClickOn_SelectCM, mode)));
    for (MoveMode mode : sprite_MM.codes()) UI_choseMM->append(choice(sprite_MM[mode], ON(ClickOn_SelectMM, mode)));
    for (SpecialMovement step : sprite_MMM.codes())
        UI_choseMMM->append(choice(sprite_MMM[step], ON(ClickOn_SelectMMM, step)));
    return stack(*UI_choseCM, *UI_choseMM, *UI_choseMMM);
}

// The selection must hold at least one unit, as showFigures reads the first. Lists left open by
// the last selection are closed first, which also brings the figures back. The plans are hidden
// when the units are not the player's.
void PlansPanel::show(const UnitList& selectedUnit, bool isSameType, bool isPlayer) {
    CloseAllChoseOrder();
    UI_Phases->setActive(isPlayer);
    showFigures(selectedUnit, isSameType);
    DisplayCorrectCM(selectedUnit);
    DisplayCorrectMM(selectedUnit);
    DisplayCorrectMMM(selectedUnit);
}

void PlansPanel::showFigures(const UnitList& units, bool isSameType) {
    const UnitMovement& first = *units.front();
    const UnitPtr record = first.unitReference;
    const bool single = units.size() == 1;
    // Attack, defence and morale are read from the first unit, so they are given only when it can
    // speak for all: a single unit or units of one type. A mixed selection shows a dash.
    const bool alike = single || isSameType;

    float soldiers = 0;
    // Soldiers are the one figure that is added up, so it holds for mixed selections too; 80 and
    // 45.5 give 125.5, shown as 126.
    for (const UnitMovement* unit : units) soldiers += unit->health;
    BD_Orders_SoldiersNumber->setText(wholeNumber(soldiers));
    BD_Orders_AttackNumber->setText(alike ? wholeNumber(first.defaultDamage) : "-");
    BD_Orders_DefenseNumber->setText(alike ? wholeNumber(first.defaultDefense) : "-");
    BD_Orders_MoraleNumber->setText(alike ? wholeNumber(first.maxMorale) : "-");

    // The text is made by a function, which captures its values by copy so that it does not depend
    // on the list passed in. Five units of one type read "5 - " and the type's name, a single one
    // just the name.
    BD_Orders_UnitName->setTextSource([record, alike, count = single ? "" : fmt::format("{} - ", units.size())] {
        return count + (alike ? record->unitName() : Texts::string_units.str());
    });
    BD_Orders_UnitUniqueName->setText(record->unitUniqueName);
    // A name of its own is shown for a unit selected alone, and only if it has one.
    BD_Orders_UnitUniqueName->setActive(single && !record->unitUniqueName.empty());

    // Terrain bonuses and equipment are those of the first unit, so they are hidden for a larger
    // selection, though still filled in.
    terrain_->setActive(single);
    text_deploy_hardTerrainX[0]->setText(percentBonus(record->forestMod));
    text_deploy_hardTerrainX[1]->setText(percentBonus(record->waterMod));
    image_unitEquip.strip->setActive(single);
    image_unitEquip.show(record->equipment);
}

void PlansPanel::DisplayCorrectCM(const UnitList& units) {
    showShared(image_selectedCM, units, kCombatFields, sprite_CM);
}

void PlansPanel::DisplayCorrectMM(const UnitList& units) {
    showShared(image_selectedMM, units, kMoveFields, sprite_MM);
}

void PlansPanel::DisplayCorrectMMM(const UnitList& units) {
    showShared(image_selectedMMM, units, kManoeuvreFields, sprite_MMM);
}

// Returns the panel to its resting state: no list open, no picker marked, the figures in view.
void PlansPanel::CloseAllChoseOrder() {
    for (Node* choices : {UI_choseCM, UI_choseMM, UI_choseMMM}) choices->setActive(false);
    // The arrays copied here hold references, so the marks are cleared on the real buttons.
    for (const Pickers& pickers : {image_selectedCM, image_selectedMM, image_selectedMMM})
        for (Button* picker : pickers) picker->selected = false;
    figures_->setActive(true);
}

// A tap on the picker whose list is open closes it; a tap on another switches over to that one's
// list.
void PlansPanel::toggleChoices(Node& choices, const Pickers& pickers, int phase) {
    play("SelectSmallUI");
    // Must be read before CloseAllChoseOrder, which clears the mark on every picker.
    const bool wasOpen = pickers[phase]->selected;
    CloseAllChoseOrder();
    if (wasOpen) return;
    selectedPhase = phase;
    pickers[phase]->selected = true;
    choices.setActive(true);
    figures_->setActive(false);
}

// Writes the order into the field of the plan last opened, so toggleChoices has to have set
// selectedPhase. The template ties the order's type to its fields, which keeps a move order out of
// a combat field. The selection is returned for the caller to redraw its pickers.
template <class Order>
const UnitList& PlansPanel::choose(const std::array<Order UnitOrders::*, kPlans>& fields, Order order) {
    play("SelectSmallUI");
    // A reference to the grid manager's own list, so the order reaches the units selected at this
    // moment, not those from when the panel was shown.
    const UnitList& selection = battle_.deployGridManager->list_selectedUnit;
    for (UnitMovement* unit : selection) unit->*fields[selectedPhase] = order;
    CloseAllChoseOrder();
    return selection;
}

void PlansPanel::ClickOn_SelectCM(CombatMode whatCM) {
    // The order is written before the pickers are drawn, since choose() runs first as the
    // argument. Now that the units agree in this plan, its picker gets a picture even if it was
    // blank before.
    DisplayCorrectCM(choose(kCombatFields, whatCM));
}

void PlansPanel::ClickOn_SelectMM(MoveMode whatMM) {
    DisplayCorrectMM(choose(kMoveFields, whatMM));
}

void PlansPanel::ClickOn_SelectMMM(SpecialMovement whatMMM) {
    DisplayCorrectMMM(choose(kManoeuvreFields, whatMMM));
}

}  // namespace velmora
