/*
 * Shows the army, the points and the offers between two levels, and turns taps into purchases. The
 * constructor only lays out the widgets; SetMarathonScreen must follow to fill them and start the
 * counting, and close() ends the screen. A tap on an action asks run_, which decides and pays, and
 * only a purchase that was made leads to showPurchase and a redraw. run_ is a copy, but it refers
 * to the same save record as its source, so both see the same army and points.
 */
#include "battle/scenarios/marathon/marathon_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/scenarios/marathon/unit_button_marathon.h"
#include "battle/units/units_list_battle.h"
#include "platform/log.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/units_sprites_references.h"
#include "shell/units/unit_levels.h"
#include "shell/units/unit_names.h"
#include "texts/tables/text_manager_battle.h"
#include "widgets/widgets.h"

namespace velmora {
namespace {

using Slot = MarathonCostSlot;

constexpr Localized kChooseUnit{"Tap a unit to train or heal it", "Toca una unidad para instruirla o curarla",
                                "Touchez une unité pour l’entraîner ou la soigner",
                                "Toque em uma unidade para treiná-la ou curá-la",
                                "Tocca un’unità per addestrarla o curarla"};
constexpr Localized kTrain{"Train", "Instruir", "Entraîner", "Treinar", "Addestra"};
constexpr Localized kHeal{"Heal", "Curar", "Soigner", "Curar", "Cura"};
constexpr Localized kRecruit{"Recruit", "Reclutar", "Recruter", "Recrutar", "Recluta"};
constexpr Localized kArmyIsFull{"The ranks are full", "Las filas están completas", "Les rangs sont au complet",
                                "As fileiras estão completas", "I ranghi sono al completo"};

constexpr Icon kHealIcon{"icons/caduceus", theme::kGood};
constexpr int kUnitsPerRow = 6;
constexpr float kOfferPictureSize = 76;
constexpr float kRecruitSectionHeight = 360;

// The first point takes a third of a second to land, and each after it less.
constexpr float kCountInterval = 0.4f;
constexpr float kCountQuickening = 0.85f;
constexpr float kCountPopScale = 2.5f;

void play(const char* sound) {
    record<UnitsListBattle>().audioManagerScript->PlayAudio(sound);
}

Node& freshCounter(UnitType type) {
    const auto& sprites = record<UnitsSpritesReferences>();
    return stack(image(sprites.background(type)).tint(sprites.marathonPlayerColor).named("_UI_unitBackground"),
                 image(sprites.unitsSprites[type][0]).named("_UI_unitSymbol"))
        .size(kOfferPictureSize);
}

Label& offerCaption(const Caption& text) {
    return label(text).fontSize(theme::kSmallSize).centered();
}

Routine scaleOver(float duration, Ref<Node> node, float from, float to) {
    // The captures are copies, because the animation goes on calling this after scaleOver has
    // returned.
    return animate(duration, [=](float share) { node->setLocalScale(lerpClamped(from, to, share)); });
}

}  // namespace

MarathonScreen::MarathonScreen(MarathonRun run, Node& layer, Action start, Action options) : run_(run) {
    Node& content =
        panel(headerRow(std::move(options)), meander(), scroll(BIND(mar_armyScreen, grid(kUnitsPerRow).gap(10))),
              well(row(BIND(text_selectedUnit, label().grow()), stat(Icon::Soldiers, BIND(text_armySize, label())))
                       .margin(8, 0),
                   unitActions())
                  .padding(12)
                  .gap(6),
              recruitSection(),
              primaryButton(Icon{"icons/crossed-swords"}, TextManagerBattle::str_EB_V_NextBattle, std::move(start)));
    // The big level label is a sibling of the main screen, not a part of it, so it can still be
    // shown once close() has hidden the rest.
    layer.append(BIND(marathonMainScreen, modal(content)),
                 BIND(text_animatedLevel, label().fontSize(130).bold().singleLine().at(anchor::kCenter).hidden()));

    // Levels count from 0 in the record and from 1 on the screen. The number is captured now, but
    // the word is read whenever the text is asked for.
    const auto levelName = [level = run_.level() + 1] { return TextManagerBattle::str_level + std::to_string(level); };
    text_nextLevel->setTextSource(levelName);
    text_animatedLevel->setTextSource(levelName);
}

Node& MarathonScreen::headerRow(Action options) {
    return row(image(factionBanner(run_.faction())).size(90, 120),
               BIND(text_nextLevel, title().textAlign(Align::Start).singleLine().grow()), icon(Icon::Laurel, 72),
               BIND(text_availablePoints, label().fontSize(theme::kTitleSize).bold().centered().minWidth(110)),
               button(Icon::Menu, std::move(options)));
}

/// Each action keeps its place while the others come and go.
Node& MarathonScreen::unitActions() {
    Label& text_All = offerCaption({});
    text_All.setTextSource([] { return kHeal + std::string(" · ") + TextManagerBattle::str_Mar_All; });
    const auto place = [](const Icon& trace, Button& action) -> Box& {
        // An empty place looks like an empty place in the army above, marked with what it is for.
        Box& empty = well(icon(trace, 72).tint(theme::kBronze.withAlpha(0.45f)).at(anchor::kCenter)).opacity(0.55f);
        // The empty place lies in the same stack as its button and shows when SetActionsCosts
        // switches the button off. Its minimum height of 140 exceeds the button's 128, so the row
        // doesn't shrink.
        return stack(empty, action).minHeight(140);
    };
    return grid(3,
                place(Icon::Up, priced(Slot::LevelUp, button(ON(ClickOn_IncreaseExperience)),
                                       BIND(_UI_nextExpLvl, image()).size(56), offerCaption(kTrain))),
                place(kHealIcon,
                      priced(Slot::Heal, button(ON(ClickOn_HealSingleUnit)), icon(kHealIcon, 56), offerCaption(kHeal))),
                place(kHealIcon, priced(Slot::HealAll, button(ON(ClickOn_HealAll)), icon(kHealIcon, 56), text_All)));
}

/// It keeps its height when the army is full, lest the battle button slide under a finger that is still recruiting.
Node& MarathonScreen::recruitSection() {
    Node& offers = grid(3);
    for (const UnitType type : kRecruitableTypes)
        offers.append(priced(costSlotOf(type), button(ON(ClickOn_RecruitNewUnits, type)), freshCounter(type),
                             offerCaption(kUnitTypeNames[type])));
    // Both columns share one stack, and SetActionsCosts shows one or the other.
    return stack(BIND(recruiting_, column(heading(kRecruit), offers)),
                 BIND(armyIsFull_, column(icon(Icon::Laurel, 120).at(anchor::kTop), heading(kArmyIsFull)))
                     .at(anchor::kMiddleBar))
        .minHeight(kRecruitSectionHeight);
}

// Registers the button and its price label under the slot. SetActionsCosts goes through all slots
// without a null check, so each one needs a button: three come from unitActions and six from
// recruitSection. A new slot must be given one as well.
Button& MarathonScreen::priced(MarathonCostSlot slot, Button& button, Node& picture, Node& caption) {
    Label& cost = buttonLabel().named(fmt::format("_text_Costs:{}", toInt(slot)));
    _text_Costs[slot] = cost;
    _button_actions[slot] = button;
    return button.flow(Flow::Column)
        .gap(0)
        .padding(12)
        .minHeight(128)
        .with(caption, row(picture, stat(Icon::Laurel, cost)).gap(28).at(anchor::kCenter));
}

void MarathonScreen::SetMarathonScreen() {
    showArmy();
    // Taking the sum out of the record keeps the same reward from being counted up again when the
    // screen is next filled.
    const int won = std::exchange(record<LocalCampaignSave>().pointsToAdd, 0);
    // The points already contain the reward. With 12 points of which 7 were just won, the display
    // starts at 5 and climbs to 12. A reward larger than the total would start it below zero, so
    // that case is logged and the total shown at once.
    if (won > run_.points())
        logError(fmt::format("trying to add more points that it had {}", run_.points() - won));
    else
        uncountedPoints_ = std::max(won, 0);
    showPoints();
    startRoutine(countUpPoints());
}

void MarathonScreen::close() {
    // This has to come before the level text is started, or it would stop that routine too. It
    // also ends any counting still under way.
    stopAllRoutines();
    marathonMainScreen->setActive(false);
    startRoutine(AnimateLevelText());
}

void MarathonScreen::UnitUI_Click(UI_unitButtonMarathon& selUnit) {
    play("SelectUnit1");
    // The former button is told before the reference moves on; on the first tap there is none.
    if (selectedUnit) selectedUnit->IwasUnselected();
    selectedUnit = selUnit;
    SetActionsCosts();
}

void MarathonScreen::ClickOn_IncreaseExperience() {
    if (selection() && run_.levelUp(*selection())) showPurchase("SelectUnit2");
}

void MarathonScreen::ClickOn_RecruitNewUnits(UnitType whatType) {
    if (!run_.recruit(whatType)) return;
    // The buttons are rebuilt before showPurchase refreshes them, so that the recruit has one.
    // This also drops the selection.
    showArmy();
    showPurchase("companionSelected");
}

void MarathonScreen::ClickOn_HealSingleUnit() {
    if (selection() && run_.heal(*selection())) showPurchase("SelectReturnUI");
}

void MarathonScreen::ClickOn_HealAll() {
    if (run_.healAll()) showPurchase("SelectReturnUI");
}

void MarathonScreen::showArmy() {
    // The selection and the button list refer to widgets that are destroyed two lines below, so
    // they are emptied first.
    selectedUnit = nullptr;
    unitButtons_.clear();
    mar_armyScreen->destroyChildren();
    for (const UnitPtr& unit : run_.army()) {
        Button& button = UI_unitButtonMarathon::make(unit, [this](auto& tapped) { UnitUI_Click(tapped); });
        unitButtons_.emplace_back(button.get<UI_unitButtonMarathon>());
        mar_armyScreen->append(button);
    }
    // Empty places fill the grid up to the limit: 12 units leave 18, and the army always takes
    // five rows of six.
    for (std::size_t vacant = run_.army().size(); vacant < kMarathonArmyLimit; ++vacant)
        mar_armyScreen->append(well().height(UI_unitButtonMarathon::kHeight).opacity(0.55f));
    text_armySize->setText(fmt::format("{}/{}", run_.army().size(), kMarathonArmyLimit));
    SetActionsCosts();
}

void MarathonScreen::SetActionsCosts() {
    const UnitsReference* unit = selection();
    const MarathonCosts _costs = run_.costs(unit);
    for (const Slot slot : MarathonCosts::codes()) {
        _text_Costs[slot]->setText(std::to_string(_costs[slot]));
        // Two separate states: a button is greyed when the points don't reach, and hidden further
        // down when the action makes no sense. A free healing costs 0 and so stays usable.
        _button_actions[slot]->interactable = _costs[slot] <= run_.points();
    }

    const Army& army = run_.army();
    // With nobody selected, or at the top level, there is no next insignia to show, and the
    // training button goes.
    const bool canTrain = unit && unit->lvl < kMaxUnitLevel;
    _UI_nextExpLvl->sprite = canTrain ? levelInsignia(unit->lvl + 1) : Sprite();
    _button_actions[Slot::LevelUp]->setActive(canTrain);
    _button_actions[Slot::Heal]->setActive(unit && isWounded(*unit));
    _button_actions[Slot::HealAll]->setActive(
        std::any_of(army.begin(), army.end(), [](const UnitPtr& each) { return isWounded(*each); }));
    recruiting_->setActive(!run_.isArmyFull());
    armyIsFull_->setActive(run_.isArmyFull());

    // The text asks for the selection each time it is built, instead of keeping the unit's
    // pointer, so it cannot show a unit that is no longer selected.
    text_selectedUnit->tint(unit ? theme::kText : theme::kMuted).setTextSource([this] {
        const UnitsReference* shown = selection();
        if (!shown) return kChooseUnit.str();
        return fmt::format("<b>{}</b> · {}/{}", shown->unitName(), roundHalfEven(shown->soldiers), kFullStrength);
    });
}

void MarathonScreen::showPoints() {
    text_availablePoints->setText(std::to_string(run_.points() - uncountedPoints_));
}

void MarathonScreen::showPurchase(const char* sound) {
    play(sound);
    // Whoever buys has no patience for the counting.
    uncountedPoints_ = 0;
    showPoints();
    // Every button is refreshed, not just the selected one, since healing all may change the whole
    // army.
    for (UI_unitButtonMarathon* button : unitButtons_) button->refresh();
    SetActionsCosts();
}

UnitsReference* MarathonScreen::selection() const {
    return selectedUnit ? selectedUnit->myRef.get() : nullptr;
}

Routine MarathonScreen::countUpPoints() {
    // The condition is read again after each wait. When a purchase sets the count to zero, the
    // loop therefore ends after the current pop and never counts below zero.
    for (float interval = kCountInterval; uncountedPoints_ > 0;) {
        --uncountedPoints_;
        showPoints();
        play("SelectSmallUI");
        // Shortened before it is used, so the first pop lasts 0.34 seconds, not 0.4.
        interval *= kCountQuickening;
        co_await scaleOver(interval, text_availablePoints, kCountPopScale, 1);
    }
}

Routine MarathonScreen::AnimateLevelText() {
    const Ref<Label> text = text_animatedLevel;
    text->tint(kBlack).outlined(theme::kParchment).setActive(true);
    co_await scaleOver(0.7f, text, 0, 1.4f);
    co_await seconds(0.5f);
    // Each step starts at the scale where the last one ended, 1.4 here and 1.2 in the burst, so
    // the text never jumps. Together with the pause the whole takes 2.8 seconds.
    co_await scaleOver(1.2f, text, 1.4f, 1.2f);
    const auto burst = [text](float share) {
        // Half-way through the burst the scale is 10.6 and the text half transparent; at the end
        // it has faded out entirely.
        text->setLocalScale(lerpClamped(1.2f, 20.0f, share));
        text->color = lerpClamped(kBlack, kWhite, share);
        text->alpha = 1 - share;
    };
    co_await animate(0.4f, burst);
    text->setActive(false);
}

}  // namespace velmora
