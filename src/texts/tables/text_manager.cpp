/*
 * Fills the desertion text of one language with the two figures held in a TextManager and stores
 * the result in the same object. Both figures must be set before the call, and the call repeated
 * when they or the language change, since nothing here refreshes the stored text.
 */
#include "texts/tables/text_manager.h"

#include <fmt/format.h>

namespace velmora {
namespace {

// The translations give the figures after a colon, where they read well for one as for many.
constexpr Localized kDesertion{
    "Due to a lack of gold or supplies, troops under your command are deserting. So far, {} soldiers have abandoned "
    "their posts, and {} entire units have completely disbanded.",
    "Por falta de oro o de víveres, tus tropas están desertando. Soldados que han abandonado su puesto: {}. Unidades "
    "disueltas por completo: {}.",
    "Faute d’or ou de vivres, vos troupes désertent. Soldats ayant abandonné leur poste : {}. Unités entièrement "
    "dissoutes : {}.",
    "Por falta de ouro ou de suprimentos, suas tropas estão desertando. Soldados que abandonaram o posto: {}. Unidades "
    "totalmente desfeitas: {}.",
    "Per mancanza d’oro o di provviste, le tue truppe stanno disertando. Soldati che hanno abbandonato il posto: {}. "
    "Unità completamente sciolte: {}."};

}  // namespace

void TextManager::UpdateDesertionMessage(int language) {
    // The number is checked before the cast, so an unknown one never picks a translation.
    if (!isLanguageNumber(language)) return;
    // The placeholders are filled in order: with "120" and "2" the English reads "120 soldiers"
    // and "2 entire units", so each translation must name the soldiers first. The format is picked
    // at run time, hence fmt::runtime; a malformed one throws here instead of failing to compile.
    text_Desertion_Message =
        fmt::format(fmt::runtime(kDesertion.in(static_cast<Language>(language))), desertedTroops, disbandedUnits);
}

}  // namespace velmora
