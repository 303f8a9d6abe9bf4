/*
 * Builds the load screen once and refreshes it from the save files whenever it is opened. The
 * constructor lays out one slot for the manual save and one for the autosave, both hidden or shown
 * later by their data. ActivateMenu asks the DataPersistenceManager for the profiles, matches them
 * to the slots by profile id and passes the result to SetData, which picks one of three looks:
 * playable, unreadable or absent. The page is opened last, when its contents are up to date.
 */
#include "shell/menu/save_slots_menu.h"

#include <fmt/format.h>

#include "texts/tables/text_manager.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

using Texts = TextManagerMainMenu;

constexpr Localized kNoSaves{"No campaign has been saved yet.", "Aún no hay ninguna campaña guardada.",
                             "Aucune campagne n’a encore été sauvegardée.", "Nenhuma campanha foi salva ainda.",
                             "Nessuna campagna è stata ancora salvata."};
constexpr Localized kUnreadable{"This save could not be read.", "No se ha podido leer esta partida guardada.",
                                "Cette sauvegarde n’a pas pu être lue.", "Não foi possível ler este salvamento.",
                                "Impossibile leggere questo salvataggio."};

}  // namespace

SaveSlot::SaveSlot(Node& list, std::string id, const Icon& emblem, const Localized& name, Action load)
    : profileId(std::move(id)) {
    // The labels start out empty and are kept in members, so that SetData can fill them without
    // rebuilding the card.
    Box& details = row(stat(Icon::Time, BIND(date_, label())), stat(Icon::Soldiers, BIND(units_, label())),
                       stat(Icon::Gold, BIND(gold_, label())));
    Box& summary = row(icon(emblem, 72), label(name).bold().grow(),
                       BIND(whereabouts_, label().tint(theme::kGold).textAlign(Align::End)));
    list.append(BIND(hasDataContent, card(std::move(load))
                                         .padding(32, 24)
                                         .items(Align::Stretch)
                                         .with(summary, divider(), details.justify(Align::Stretch))));
    // Looks like the slot's card, but cannot be tapped.
    list.append(BIND(unreadableContent_, column()
                                             .background(Sprite("widgets/card"))
                                             .padding(32, 24)
                                             .gap(6)
                                             .items(Align::Stretch)
                                             .with(row(icon(emblem, 72), label(name).bold().grow()), divider(),
                                                   label(kUnreadable).tint(theme::kBad).centered())));
}

// The two cards exclude each other: data shows the playable one, no data with a file set aside
// shows the unreadable one, and neither hides the slot altogether. In the last two cases the
// labels keep their old text, which does no harm while their card is hidden.
void SaveSlot::SetData(const GameData* data, bool wasSetAside) {
    unreadableContent_->setActive(data == nullptr && wasSetAside);
    hasDataContent->setActive(data != nullptr);
    if (!data) return;
    // A new GameData outside the tutorial gives the name of Iberia and, on a second line, 1 out of
    // kLastSettlement.
    whereabouts_->setText(data->isTutorial
                              ? Texts::text_Tutorial.str()
                              : fmt::format("{}\n{}/{}", TextManager::regionName[toInt(data->currentRegion)].str(),
                                            data->playerIconPosition, kLastSettlement));
    date_->setText(fmt::format("{}/{}/{}", data->day, data->month, data->year));
    // Counts units, not soldiers: the list has one health entry for each unit, so a new GameData
    // shows 8.
    units_->setText(std::to_string(data->ArmyHealthList.size()));
    gold_->setText(std::to_string(data->gold));
}

SaveSlotsMenu::SaveSlotsMenu(MenuStage& stage, const std::function<Action(std::string)>& load, Action back)
    : stage_(stage) {
    Box& list = column(BIND(noSaves_, panel(label(kNoSaves).centered())));
    // load runs here, while the screen is built, and returns the action for a later tap. That
    // action is tied to the profile id, not to the data shown on the card.
    saveSlots.emplace_back(list, kManualSaveProfile, Icon{"icons/quill-ink", theme::kGold}, Texts::text_manualSave,
                           load(kManualSaveProfile));
    saveSlots.emplace_back(list, kAutosaveProfile, Icon{"icons/hourglass", theme::kGold}, Texts::text_autoSave,
                           load(kAutosaveProfile));
    BIND(UI_SaveSlotsMenu, stage.addButtonPage(list.with(returnButton(Texts::text_return, std::move(back)))));
}

void SaveSlotsMenu::ActivateMenu() {
    const DataPersistenceManager& saves = *stage_.services.saves;
    const std::map<std::string, GameData> profiles = saves.GetAllProfilesGameData();
    bool anySlotShown = false;
    for (SaveSlot& slot : saveSlots) {
        const auto found = profiles.find(slot.GetProfileId());
        // Asked after the profiles have been fetched, because FileDataHandler sets a damaged file
        // aside while loading it; an earlier answer could miss one found just now.
        const bool wasSetAside = saves.wasSetAside(slot.GetProfileId());
        // The pointer leads into the local map and is good for this call alone, so SetData must
        // copy what it shows and not keep it.
        slot.SetData(found == profiles.end() ? nullptr : &found->second, wasSetAside);
        // A damaged save counts as shown too. With no manual save and a damaged autosave this ends
        // up true, and the note about having no saves stays hidden.
        anySlotShown |= found != profiles.end() || wasSetAside;
    }
    noSaves_->setActive(!anySlotShown);
    stage_.open(UI_SaveSlotsMenu, kForwardSound);
}

}  // namespace velmora
