/*
 * Lays out one side's half of the custom battle screen and keeps it in step with what the screen
 * reports. build must come first, since the other methods write to the pieces it stores or
 * creates. Taps go to the screen through the given actions; a list entry reports its own removal
 * and then destroys itself. Each counter is remembered in counters_, so that one call can recolour
 * the side.
 */
#include "shell/menu/custom_army.h"

#include <fmt/format.h>

#include "shell/menu/counter_view.h"
#include "shell/menu/custom_battle_screen.h"
#include "shell/units/unit_pictures.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

constexpr UnitType kOnOffer[]{UnitType::LI, UnitType::HI, UnitType::LC, UnitType::HC, UnitType::S, UnitType::EL};
constexpr Localized kLevel{"Level", "Nivel", "Niveau", "Nível", "Livello"};
constexpr float kEntrySize = theme::kSmallestControl;
constexpr int kColumns = 3;

}  // namespace

UnitCB::UnitCB(CustomBattleScreen& screen, UnitType type, bool player)
    : Button(Action{"ClickOn_RemoveMe", [this] { ClickOn_RemoveMe(); }}),
      unitType(type),
      isPlayer(player),
      mainScript(screen) {
    with(BIND(counter_, CounterView::make(type, kEntrySize)));
}

void UnitCB::ClickOn_RemoveMe() {
    if (isPlayer)
        mainScript.ClickOn_RemoveYourUnit(unitType);
    else
        mainScript.ClickOn_RemoveEnemyUnit(unitType);
    // The screen is told first, while the entry is still whole; after destroy nothing more is done
    // with it.
    setActive(false);
    destroy();
}

Box& CustomArmy::makeList() {
    return grid(kColumns).gap(6);
}

Box& CustomArmy::build(const Localized& name, Controls controls, Parts parts) {
    banner_ = parts.banner;
    insignia_ = parts.experience;
    grid_ = parts.list;
    // The general goes in first, and clear relies on finding it at the front.
    grid_->append(*counters_.emplace_back(CounterView::make(UnitType::HQ, kEntrySize)));
    Button& faction = card(std::move(controls.changeFaction))
                          .with(parts.banner.height(130), BIND(factionName_, note().tint(theme::kText).centered()));
    Button& experience = card(std::move(controls.changeExperience))
                             .with(parts.experience.size(72).margin(0, 29).at(anchor::kCenter),
                                   BIND(level_, note().fontSize(theme::kBodySize).tint(theme::kText).centered()));

    Box& offers = grid(3).gap(10);
    for (UnitType type : kOnOffer) {
        CounterView& counter = *counters_.emplace_back(CounterView::make(type, 96));
        Image& plus = icon(Icon::Plus, 28).tint(theme::kGold).at(anchor::kTopRight);
        offers.append(button(controls.add(type)).padding(12).with(stack(counter, plus).grow()));
    }

    // Faint places that lie under the list. They repeat its three columns, gap and entry height,
    // so that each entry covers one place exactly.
    Box& vacancies = grid(kColumns).gap(6).opacity(0.3f);
    for (int i = 0; i < CustomBattleScreen::kMaxUnits; ++i)
        vacancies.append(stack(image(basePicture(UnitType::LI))
                                   .tint(theme::kBronze.withAlpha(0.4f))
                                   .size(kEntrySize * 0.7f)
                                   .at(anchor::kCenter))
                             .height(kEntrySize));
    return column(label(name).bold().tint(theme::kGold).centered().singleLine(),
                  row(faction.grow(), experience.width(160)).gap(10), offers,
                  well(stat(Icon::Soldiers, parts.count).at(anchor::kCenter),
                       BIND(scroll_, scroll(stack(vacancies, parts.list))))
                      .padding(14)
                      .gap(8)
                      .grow())
        .gap(12);
}

void CustomArmy::clear() {
    // Works on a copy, because removing entries could change the children while they are being
    // walked. Skipping the first one spares the general and needs a list that build has already
    // filled.
    const std::vector<Object*> entries(grid_->children().begin() + 1, grid_->children().end());
    for (Object* entry : entries) {
        entry->setActive(false);
        entry->destroy();
    }
}

void CustomArmy::append(UnitCB& entry) {
    // Uses the colour last given to showColor, so a new entry matches the rest of its side.
    entry.counter().show(color_);
    counters_.emplace_back(entry.counter());
    grid_->append(entry);
    scroll_->reveal(entry);
}

void CustomArmy::showFaction(Faction faction) {
    banner_->sprite = factionBanner(faction);
    factionName_->setText(TextManagerMainMenu::_str_factionName[faction]);
}

void CustomArmy::showExperience(int grade) {
    // Grades count from 0 and levels from 1: grade 0 shows the first insignia and "Level 1".
    insignia_->sprite = levelInsignia(grade + 1);
    level_->setText(fmt::format("{} {}", kLevel.str(), grade + 1));
}

void CustomArmy::showColor(Color color) {
    color_ = color;
    // Entries are destroyed without being taken out of counters_, so references that have become
    // null are dropped before the loop uses them.
    std::erase(counters_, nullptr);
    for (CounterView* counter : counters_) counter->show(color);
}

}  // namespace velmora
