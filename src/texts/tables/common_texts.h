#pragma once

#include "platform/enum_array.h"
#include "shell/units/unit_names.h"
#include "widgets/settings_texts.h"

namespace velmora {

/// What the menu, the campaign and the battle all show: the difficulties and the settings panel.
struct CommonTexts : SettingsTexts {
    /// Switches every text to `language` (0 to 4). Any other number changes nothing.
    static void SetLanguage(int language);

    static constexpr EnumArray<Difficulty, Localized> difficultyNames{{
        {"Easy", "Fácil", "Facile", "Fácil", "Facile"},
        {"Normal", "Normal", "Normal", "Normal", "Normale"},
        {"Hard", "Difícil", "Difficile", "Difícil", "Difficile"},
        {"Legendary", "Legendario", "Légendaire", "Lendário", "Leggendario"},
    }};
};

/// The words that the campaign and the battle share: unit types, figures, peoples and the options menu.
struct ArmyTexts : CommonTexts {
    static constexpr Localized name_LI = kUnitTypeNames[UnitType::LI];
    static constexpr Localized name_HI = kUnitTypeNames[UnitType::HI];
    static constexpr Localized name_LC = kUnitTypeNames[UnitType::LC];
    static constexpr Localized name_HC = kUnitTypeNames[UnitType::HC];
    static constexpr Localized name_S = kUnitTypeNames[UnitType::S];
    static constexpr Localized name_HQ = kUnitTypeNames[UnitType::HQ];
    static constexpr Localized name_EL = kUnitTypeNames[UnitType::EL];

    static constexpr Localized factionName1{"Local Tribes", "Tribus locales", "Tribus locales", "Tribos locais",
                                            "Tribù locali"};
    static constexpr Localized factionName2{"Roman Republic", "República romana", "République romaine",
                                            "República Romana", "Repubblica romana"};

    static constexpr Localized word_Soldiers{"Soldiers", "Soldados", "Soldats", "Soldados", "Soldati"};
    static constexpr Localized word_Attack{"Attack", "Ataque", "Attaque", "Ataque", "Attacco"};
    static constexpr Localized word_Defense{"Defense", "Defensa", "Défense", "Defesa", "Difesa"};
    static constexpr Localized word_Morale{"Morale", "Moral", "Moral", "Moral", "Morale"};

    static constexpr Localized text_OP_Settings = text_Sett_Title;
    static constexpr Localized text_OP_MainMenu{"Main Menu", "Menú principal", "Menu principal", "Menu principal",
                                                "Menu principale"};
    static constexpr Localized text_OP_ExitGame{"Exit Game", "Salir del juego", "Quitter le jeu", "Sair do jogo",
                                                "Esci dal gioco"};
};

/// Whether `language` is the number of one of the five languages.
constexpr bool isLanguageNumber(int language) {
    return language >= 0 && language < kLanguageCount;
}

}  // namespace velmora
