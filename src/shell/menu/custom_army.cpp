#include "shell/menu/custom_army.h"

#include <fmt/format.h>

#include "shell/menu/counter_view.h"
#include "shell/units/unit_pictures.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

constexpr UnitType kOnOffer[]{UnitType::LI, UnitType::HI, UnitType::LC, UnitType::HC, UnitType::S, UnitType::EL};
constexpr Localized kLevel{"Level", "Nivel", "Niveau", "Nível", "Livello"};
constexpr float kEntrySize = 98;

}  // namespace

Box& CustomArmy::build(const Localized& name, const char* countName, Controls controls) {
    removed_ = std::move(controls.removed);
    Button& faction = card(std::move(controls.changeFaction))
                          .with(BIND(banner_, image().height(130)),
                                BIND(factionName_, note().tint(theme::kText).centered().singleLine()));
    Button& experience = card(std::move(controls.changeExperience))
                             .with(BIND(insignia_, image().size(72).margin(0, 29).at(anchor::kCenter)),
                                   BIND(level_, note().tint(theme::kText).centered().singleLine()));

    Box& offers = grid(3).gap(10);
    for (UnitType type : kOnOffer) {
        CounterView& counter = *counters_.emplace_back(CounterView::make(type, 96));
        Image& plus = icon(Icon::Plus, 28).tint(theme::kGold).at(anchor::kTopRight);
        offers.append(button(controls.add(type)).padding(12).with(stack(counter, plus).grow()));
    }

    BIND(grid_, grid(4, *counters_.emplace_back(CounterView::make(UnitType::HQ, kEntrySize))).gap(6));
    Box& vacancies = grid(4).gap(6).opacity(0.3f);
    for (int i = 0; i < kMaxUnits; ++i)
        vacancies.append(stack(image(basePicture(UnitType::LI))
                                   .tint(theme::kBronze.withAlpha(0.4f))
                                   .size(kEntrySize * 0.7f)
                                   .at(anchor::kCenter))
                             .height(kEntrySize));
    return column(label(name).bold().tint(theme::kGold).centered().singleLine(),
                  row(faction.grow(), experience.width(160)).gap(10), offers,
                  well(stat(Icon::Soldiers, BIND(count_, label().named(countName))).at(anchor::kCenter),
                       BIND(list_, scroll(stack(vacancies, *grid_))))
                      .padding(14)
                      .gap(8)
                      .grow())
        .gap(12);
}

void CustomArmy::clear() {
    const std::vector<Object*> entries(grid_->children().begin() + 1, grid_->children().end());
    for (Object* entry : entries) {
        entry->setActive(false);
        entry->destroy();
    }
    units_.clear();
    showCount();
}

void CustomArmy::add(UnitType type) {
    if (std::ssize(units_) + 1 >= kMaxUnits) return;
    units_.push_back(type);
    CounterView& counter = *counters_.emplace_back(CounterView::make(type, kEntrySize));
    counter.show(color_);
    Button& entry = makeNode<Button>(Action{"ClickOn_RemoveMe"}).with(counter);
    entry.onClick = [this, &entry, type] { ClickOn_RemoveMe(entry, type); };
    grid_->append(entry);
    list_->reveal(entry);
    showCount();
}

void CustomArmy::ClickOn_RemoveMe(Node& entry, UnitType type) {
    entry.setActive(false);
    entry.destroy();
    removed_(type);
}

void CustomArmy::remove(UnitType type) {
    if (const auto found = std::find(units_.begin(), units_.end(), type); found != units_.end()) units_.erase(found);
    showCount();
}

std::vector<UnitType> CustomArmy::unitsWithGeneral() const {
    std::vector<UnitType> units = units_;
    units.push_back(UnitType::HQ);
    return units;
}

void CustomArmy::showCount() {
    count_->setText(fmt::format("{}/{}", units_.size() + 1, kMaxUnits));
}

void CustomArmy::showFaction(Faction faction) {
    banner_->sprite = factionBanner(faction);
    factionName_->setText(TextManagerMainMenu::_str_factionName[faction]);
}

void CustomArmy::showExperience(int grade) {
    insignia_->sprite = levelInsignia(grade + 1);
    level_->setText(fmt::format("{} {}", kLevel.str(), grade + 1));
}

void CustomArmy::showColor(Color color) {
    color_ = color;
    std::erase(counters_, nullptr);
    for (CounterView* counter : counters_) counter->show(color);
}

}  // namespace velmora
