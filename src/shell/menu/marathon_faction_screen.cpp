/*
 * Presents one faction at a time with its record, description and equipment, and starts a marathon
 * with it. Everything follows selectedMarFaction: ClickOn_Mar_SelectFaction changes it and redraws
 * the page, and start reads it. Starting fills the current-run fields of LocalCampaignSave, either
 * from what is saved for the faction or from a fresh set of starting values. The menu then departs
 * while a page with the faction's banner fades in.
 */
#include "shell/menu/marathon_faction_screen.h"

#include <fmt/format.h>

#include "platform/random.h"
#include "platform/record.h"
#include "shell/menu/standalone_battle.h"
#include "shell/state/local_campaign_save.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

using Texts = TextManagerMainMenu;

constexpr Localized kNewRun{"New run", "Nueva partida", "Nouvelle partie", "Novo jogo", "Nuova partita"};
constexpr Localized kContinue{"Continue", "Continuar", "Continuer", "Continuar", "Continua"};

constexpr int kStartingPoints = 27;
// The side of the square pictures in the equipment table. Seven of them and six gaps give
// kDetailsHeight, 7 * 102 + 6 * 8 = 762, so a change here resizes the box as well.
constexpr float kCounterSize = 102;
constexpr float kTableGap = 8;
/// The box grows no taller than the equipment table; what room is left goes round the banners.
constexpr float kDetailsHeight = 7 * kCounterSize + 6 * kTableGap;
constexpr float kTransitionTime = 1.2f;

/// The veterans that each faction's general sets out with.
constexpr PerPlayableFaction<UnitData> kStartingUnit{
    UnitData(UnitType::EL, kFullStrength, 5001), UnitData(UnitType::HI, kFullStrength, 10001),
    UnitData(UnitType::HC, kFullStrength, 10001), UnitData(UnitType::LI, kFullStrength, 90001),
    UnitData(UnitType::S, kFullStrength, 90001)};

// A slot's position here is also its column in kShownEquipment and its index in _mar_equipImages,
// which has room for four. The three must change together.
constexpr EquipmentSlot kShownSlots[]{EquipmentSlot::Weapon, EquipmentSlot::Shield, EquipmentSlot::Armour,
                                      EquipmentSlot::Ranged};

// clang-format off
/// A row for each faction, with the items of kShownSlots for each unit type.
constexpr int kShownEquipment[kPlayableFactions][7][4]{
    {{5, 2, 1, 0}, {0, 1, 5, 0}, {5, 2, 1, 3}, {0, 2, 5, 3}, {1, 0, 2, 1}, {2, 1, 5, 0}, {5, 0, 0, 3}},
    {{5, 4, 2, 3}, {4, 4, 4, 3}, {5, 2, 2, 0}, {4, 2, 4, 0}, {1, 0, 2, 1}, {4, 4, 4, 0}, {5, 0, 0, 3}},
    {{5, 2, 2, 3}, {0, 3, 3, 3}, {0, 2, 2, 3}, {0, 2, 3, 3}, {1, 0, 0, 2}, {0, 3, 3, 3}, {5, 0, 0, 3}},
    {{3, 0, 0, 0}, {2, 3, 3, 0}, {5, 0, 2, 3}, {2, 2, 3, 0}, {3, 2, 2, 3}, {2, 3, 3, 0}, {5, 0, 0, 3}},
    {{6, 2, 1, 0}, {5, 1, 5, 0}, {5, 2, 1, 0}, {5, 2, 5, 0}, {1, 0, 1, 1}, {5, 2, 5, 0}, {5, 0, 0, 3}},
};
// clang-format on

Faction neighbour(Faction faction, int step) {
    // Adding kPlayableFactions first keeps the remainder from turning negative: one step back from
    // faction 0 gives kPlayableFactions - 1, the last one. This holds for steps down to
    // -kPlayableFactions.
    return static_cast<Faction>((toInt(faction) + step + kPlayableFactions) % kPlayableFactions);
}

// Sets what new and continued runs have in common. The preparation comes first so that the values
// below it stand; the army and the points are left to Mar_SetPlayerArmy.
void SetLocalDataMarathon() {
    prepareStandaloneBattle(Difficulty::Normal);
    auto& game = record<LocalCampaignSave>();
    game.isMarathon = true;
    game.pointsToAdd = 0;
    game.isEnemyAttacking = true;
    game.enemyMoveMode = MoveMode::Walk;
    game.playerIconPosition = 0;
    game.battleType = BattleType::Normal;
}

}  // namespace

MarathonFactionScreen::MarathonFactionScreen(MenuStage& stage, Action back) : stage_(stage) {
    Box& tabs = grid(2, BIND(infoTab_, button(Texts::text_mar_FactionInfo, ON(ClickOn_Mar_FactionInfo))),
                     BIND(equipmentTab_, button(Texts::text_mar_FactionEquip, ON(ClickOn_Mar_FactionEquipment))));
    // The description and the equipment table share one scroll box, and showEquipment keeps just
    // one of them active.
    Box& details = well(scroll(BIND(text_factionInfo, label().tint(theme::kMuted).margin(12)), buildEquipment())
                            .maxHeight(kDetailsHeight));
    Box& starts = row(BIND(mar_LoadMarButton, button(Icon::Forward, kContinue, ON(ClickOn_ContinueMarathon)).grow()),
                      primaryButton(Icon{"icons/crossed-swords"}, kNewRun, ON(ClickOn_PlayMarathon)).grow());
    BIND(screen_Marathon, stage.addTallPage(panel(header(heading(Texts::text_ConquestMarathon), std::move(back)),
                                                  spacer(), buildCarousel(), BIND(text_mar_factioName, title()),
                                                  spacer(), tabs, details.grow(4), starts.items(Align::Stretch))));

    Box& colours = column(BIND(transitionBanner_, image().height(360)), BIND(transitionName_, title())).gap(40);
    // This page is never passed to MenuStage::open. It stays hidden until start activates it
    // directly.
    BIND(mar_TransitionPart, stage.addPage(stack(colours.at(anchor::kMiddleBar)).background(theme::kWell)));
}

Box& MarathonFactionScreen::buildCarousel() {
    for (Ref<Image>& banner : _prevNextFactionImage) banner = image().size(135, 180).opacity(0.45f);
    // The middle banner is the chosen faction, so it is larger and fully opaque between its two
    // faded neighbours.
    _prevNextFactionImage[1]->size(225, 300).opacity(1);
    return row(button(Icon::Back, ON(ClickOn_Mar_SelectFaction, -1)), *_prevNextFactionImage[0],
               *_prevNextFactionImage[1], *_prevNextFactionImage[2],
               button(Icon::Forward, ON(ClickOn_Mar_SelectFaction, 1)))
        .justify(Align::Stretch);
}

Box& MarathonFactionScreen::buildEquipment() {
    Box& table = column().gap(kTableGap);
    for (UnitType type : _mar_unitsImages.codes()) {
        // The base and the soldiers are separate pictures, which lets ClickOn_Mar_SelectFaction
        // tint the base alone.
        Box& counter =
            stack(BIND(_mar_unitsBackgrounds[type], image(basePicture(type))), BIND(_mar_unitsImages[type], image()))
                .size(kCounterSize);
        Box& line = row(counter, label(kUnitTypeNames[type]).grow()).gap(14);
        // Each picture is stored and appended in one expression. It has no sprite yet;
        // Mar_AssignCorrectEquipment supplies it once a faction is selected.
        for (Ref<Image>& item : _mar_equipImages[type]) line.append(*(item = image().size(kCounterSize)));
        table.append(line);
    }
    return BIND(mar_FactionEquipment, table);
}

void MarathonFactionScreen::open() {
    // The soldiers depend on the chosen style and not on the faction, so setting them once per
    // opening is enough.
    for (UnitType type : _mar_unitsImages.codes())
        _mar_unitsImages[type]->sprite = soldiersPicture(record<LocalCampaignSave>().choosenStyle, type);
    // A step of 0 keeps the faction but redraws everything, which brings in a record or a saved
    // run that has changed since the last visit.
    ClickOn_Mar_SelectFaction(0);
    ClickOn_Mar_FactionInfo();
    stage_.open(screen_Marathon);
}

void MarathonFactionScreen::ClickOn_Mar_SelectFaction(int whatInt) {
    stage_.play(kForwardSound);
    const Faction faction = selectedMarFaction = neighbour(selectedMarFaction, whatInt);
    const auto& game = record<LocalCampaignSave>();
    // Steps -1, 0 and 1 land on pictures 0, 1 and 2, and neighbour wraps at both ends.
    for (int step : {-1, 0, 1}) _prevNextFactionImage[step + 1]->sprite = factionBanner(neighbour(faction, step));
    text_mar_factioName->setText(Texts::_str_factionName[faction]);
    text_factionInfo->setText(fmt::format("{}<color=white>{}</color>\n\n{}", Texts::str_FactionRecord.str(),
                                          game.marathonRecords[faction], Texts::_str_FactionInfo[faction].str()));
    // Without a saved run there is nothing to continue, so the button is offered only where
    // _mar_hasData is set.
    mar_LoadMarButton->setActive(game._mar_hasData[faction]);

    const Color color = UnitsSpritesReferences::ObtainMarathonPlayerColor(faction);
    record<UnitsSpritesReferences>().marathonPlayerColor = color;
    for (Image* background : _mar_unitsBackgrounds) background->color = color;
    Mar_AssignCorrectEquipment();
}

void MarathonFactionScreen::Mar_AssignCorrectEquipment() {
    for (UnitType type : _mar_equipImages.codes()) {
        // The enum values serve as row numbers, so the table must follow the order of Faction and
        // UnitType. Faction 0 with unit type 1 finds {0, 1, 5, 0}, which means weapon 0, shield 1,
        // armour 5 and ranged 0.
        const auto& items = kShownEquipment[toInt(selectedMarFaction)][toInt(type)];
        for (std::size_t i = 0; i < std::size(kShownSlots); ++i)
            _mar_equipImages[type][i]->sprite = equipmentPicture(kShownSlots[i], items[i]);
    }
}

void MarathonFactionScreen::showEquipment(bool shown) {
    stage_.play(kForwardSound);
    text_factionInfo->setActive(!shown);
    mar_FactionEquipment->setActive(shown);
    infoTab_->selected = !shown;
    equipmentTab_->selected = shown;
}

void MarathonFactionScreen::start(bool hasData) {
    SetLocalDataMarathon();
    Mar_SetPlayerArmy(hasData);
    // Departing closes the open page, so the transition page is activated afterwards and on its
    // own. Its fade of 1.2 seconds ends well before the 3 seconds that MenuStage waits before
    // loading.
    stage_.setOutToBattle(SceneIndex::MarathonOrTutorial);
    transitionBanner_->sprite = factionBanner(selectedMarFaction);
    transitionName_->setText(Texts::_str_factionName[selectedMarFaction]);
    mar_TransitionPart->setActive(true);
    stage_.startRoutine(animate(kTransitionTime, [page = mar_TransitionPart](float share) { page->alpha = share; }));
}

void MarathonFactionScreen::Mar_SetPlayerArmy(bool hasData) const {
    auto& game = record<LocalCampaignSave>();
    const Faction faction = game.marathonFaction = selectedMarFaction;
    // A reference, so the reset for a new run below reaches the saved stats. The army, in
    // contrast, is a copy of the saved list.
    MarathonStats& stats = game.marathonStats[faction];
    std::vector<UnitData> army = game.list_MarathonArmy[faction];
    if (!hasData) {
        army = {UnitData(UnitType::HQ, kFullStrength, 0), kStartingUnit[faction]};
        stats = {};
        stats[MarathonStat::SavedPoints] = kStartingPoints;
        // Drawn once for each new run and kept with the faction, so that a continued run gets the
        // same value again.
        game.marathonFixedRandomMap[faction] = rng().range(0, kMarathonRandomMaps);
    }
    game.list_MarathonArmy_Current.clear();
    // Each unit is copied into an object of its own, so changes to the current army do not reach
    // the saved list.
    for (const UnitData& unit : army) game.list_MarathonArmy_Current.push_back(std::make_shared<UnitData>(unit));
    // For a new run these are 27 points and the level of an empty MarathonStats.
    game.marathonStats_Current = {stats[MarathonStat::SavedPoints], stats[MarathonStat::SavedLevel]};
    game.currentRandomBM = game.marathonFixedRandomMap[faction];
}

}  // namespace velmora
