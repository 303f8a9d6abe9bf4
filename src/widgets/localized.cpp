/*
 * Keeps the interface language in one shared record, English until it is set, and refreshes the
 * labels after a new value is stored.
 */
#include "widgets/localized.h"

#include "platform/record.h"
#include "platform/ui/label.h"

namespace velmora {
namespace {

struct InterfaceLanguage {
    Language current = Language::English;
};

}  // namespace

Language interfaceLanguage() {
    return record<InterfaceLanguage>().current;
}

void setInterfaceLanguage(Language language) {
    // Localized::in indexes its five texts without a check, so this range must hold.
    if (language < Language::English || language > Language::Italian) return;
    record<InterfaceLanguage>().current = language;
    refreshLabels();
}

}  // namespace velmora
