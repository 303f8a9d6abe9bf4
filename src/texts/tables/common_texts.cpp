/*
 * Passes a language number on as the interface-wide Language.
 */
#include "texts/tables/common_texts.h"

namespace velmora {

void CommonTexts::SetLanguage(int language) {
    setInterfaceLanguage(static_cast<Language>(language));
}

}  // namespace velmora
