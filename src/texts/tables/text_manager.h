#pragma once

#include <string>

#include "texts/tables/army_screen_texts.h"
#include "texts/tables/common_texts.h"
#include "texts/tables/government_texts.h"
#include "texts/tables/message_texts.h"
#include "texts/tables/settlement_texts.h"
#include "texts/tables/skill_texts.h"
#include "texts/tables/unit_name_parts.h"

namespace velmora {

/// The texts of the campaign map. Only the desertion message needs an instance; all else is static.
struct TextManager : ArmyTexts,
                     ArmyScreenTexts,
                     SettlementTexts,
                     GovernmentTexts,
                     MessageTexts,
                     SkillTexts,
                     UnitNameParts {
    static constexpr Localized factionName0{"Velmora", "Velmoro", "Velmora", "Velmoro", "Velmorine"};
    static constexpr Localized text_OP_Resume{"Resume", "Continuar", "Reprendre", "Continuar", "Riprendi"};
    static constexpr Localized text_OP_Save{"Save", "Guardar", "Sauvegarder", "Salvar", "Salva"};

    /// Composes `text_Desertion_Message` from the two figures. An unknown language leaves it as it was.
    void UpdateDesertionMessage(int language);

    std::string desertedTroops;
    std::string disbandedUnits;
    std::string text_Desertion_Message;
};

}  // namespace velmora
