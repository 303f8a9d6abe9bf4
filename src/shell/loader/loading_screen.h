#pragma once

#include "platform/behaviour.h"
#include "shell/saves/persistence_interfaces.h"
#include "widgets/localized.h"

namespace velmora {

class Label;

/// Puts the saved language in force, and shows a saying in it.
class TextManagerLoadingScreen : public Behaviour, public ILanguagePersistance {
public:
    Ref<Label> text_Quote;

    void LoadLanguage(const GameLanguage& language) override;
    void SaveLanguage(GameLanguage&) override {}
    void ShowQuote(Language language);
};

void buildLoadingScene();

}  // namespace velmora
