#pragma once

#include <string>
#include <utility>

#include "platform/record.h"
#include "shell/state/army_skills.h"
#include "widgets/localized.h"

namespace velmora {

/// The army skills screen.
struct SkillTexts {
    static constexpr Localized text_aSkills_Title{"Army skills", "Habilidades del ejército", "Compétences de l’armée",
                                                  "Habilidades do exército", "Abilità dell’esercito"};
    static constexpr Localized text_aSkills_AvailabePoints{
        "Available Points", "Puntos disponibles", "Points disponibles", "Pontos disponíveis", "Punti disponibili"};
    static constexpr Localized currentLevel{"<b>Current Level</b>", "<b>Nivel actual</b>", "<b>Niveau actuel</b>",
                                            "<b>Nível atual</b>", "<b>Livello attuale</b>"};
    static constexpr Localized nextLevel{"<b>Next Level</b>", "<b>Siguiente nivel</b>", "<b>Niveau suivant</b>",
                                         "<b>Próximo nível</b>", "<b>Livello successivo</b>"};

    static const PerSkill<Localized> text_aSkillsName;
    static const PerSkill<Localized> aSkillsDescriptions;

    /// What skill `index` gives now and at its next level. The second text is empty at the highest level, and both
    /// are for an unknown language or skill.
    static std::pair<std::string, std::string> GetCurrentNextSkillsDisplay(
        int language, int index, const ArmySkills& skills = record<ArmySkills>());
};

}  // namespace velmora
