/*
 * Holds the captions of the main menu and its sub-screens as compile-time constants, one Localized
 * per text with its five languages side by side. It adds them to those inherited from CommonTexts,
 * so one table gives access to both sets. All members are static, so they are read without an
 * object and hold no state. Several entries are initialised from others, which keeps equal wording
 * in one place: a change to the source entry reaches its aliases on the next build. Four longer
 * texts are only declared here and take their values from definitions outside the struct.
 */
#pragma once

#include <array>

#include "texts/tables/common_texts.h"

namespace velmora {

/// The texts of the main menu and of the screens that open from it.
struct TextManagerMainMenu : CommonTexts {
    // The strings go by position: English, Spanish, French, Portuguese, Italian. All five have the
    // same type, so the compiler accepts two that are swapped, and the wrong language would then
    // show. Keep this order in every entry.
    static constexpr Localized text_NewCampaign{"New Campaign", "Nueva campaña", "Nouvelle campagne", "Nova campanha",
                                                "Nuova campagna"};
    // The wording is "Load" in all five languages, although the member is called Continue. Search
    // for the member and not for the word when changing this button.
    static constexpr Localized text_Continue{"Load", "Cargar", "Charger", "Carregar", "Carica"};
    static constexpr Localized text_CustomBattle{"Custom Battle", "Batalla personalizada", "Bataille personnalisée",
                                                 "Batalha personalizada", "Battaglia personalizzata"};
    static constexpr Localized text_Tutorial{"Tutorial", "Tutorial", "Didacticiel", "Tutorial", "Tutorial"};
    // The source text is declared outside this struct. It has to be constexpr itself, or this
    // initialiser would not compile.
    static constexpr Localized text_Settings = text_Sett_Title;
    static constexpr Localized text_Exit{"Exit", "Salir", "Quitter", "Sair", "Esci"};
    static constexpr Localized text_HistoricalBattle{"Historical Battle", "Batalla histórica", "Bataille historique",
                                                     "Batalha histórica", "Battaglia storica"};
    static constexpr Localized text_ConquestMarathon{"Conquest Marathon", "Maratón de conquista",
                                                     "Marathon de conquête", "Maratona de conquista",
                                                     "Maratona di conquista"};
    static constexpr Localized text_PlayCampaign{"Campaign", "Campaña", "Campagne", "Campanha", "Campagna"};
    static constexpr Localized text_PlayBattle{"Battles", "Batallas", "Batailles", "Batalhas", "Battaglie"};
    static constexpr Localized text_return{"Return", "Volver", "Retour", "Voltar", "Indietro"};
    // An in-class initialiser can use only what is declared above it, so text_return has to stay
    // before its two aliases. To give one of the two buttons its own wording, replace its
    // initialiser with five strings and leave text_return alone.
    static constexpr Localized text_ReturnPlayCampaign = text_return;
    static constexpr Localized text_ReturnPlayBattle = text_return;

    // Difficulty of a new campaign and of a historical battle.
    static constexpr Localized text_EasyCampaign = difficultyNames[Difficulty::Easy];
    // The name is looked up by enumerator and not by a written number, so reordering Difficulty
    // together with its table leaves these four lines correct.
    static constexpr Localized text_NormalCampaign = difficultyNames[Difficulty::Normal];
    static constexpr Localized text_HardCampaign = difficultyNames[Difficulty::Hard];
    static constexpr Localized text_LegendCampaign = difficultyNames[Difficulty::Legendary];
    // These four go through the campaign names, which in turn come from difficultyNames. Changing
    // the wording of text_EasyCampaign therefore changes text_EasyCB too, while a change in
    // difficultyNames reaches both.
    static constexpr Localized text_EasyCB = text_EasyCampaign;
    static constexpr Localized text_NormalCB = text_NormalCampaign;
    static constexpr Localized text_HardCB = text_HardCampaign;
    static constexpr Localized text_LegendCB = text_LegendCampaign;
    // Only declared here, so it needs exactly one definition in a source file. Without a constexpr
    // value in view it cannot initialise another constexpr member of this table.
    static const Localized text_DifficultiesInfo;

    // Load screen.
    static constexpr Localized text_manualSave{"Load Game", "Cargar partida", "Charger la partie", "Carregar jogo",
                                               "Carica partita"};
    // The line break splits the caption in two, and each language has exactly one. The first line
    // repeats text_manualSave word for word, as in "Cargar partida", so the two entries should be
    // changed together.
    static constexpr Localized text_autoSave{
        "Load Game\nauto-save", "Cargar partida\nautoguardado", "Charger la partie\nsauvegarde auto",
        "Carregar jogo\nsalvamento automático", "Carica partita\nsalvataggio automatico"};

    // Style chooser.
    static constexpr Localized text_Sett_Style{"Units Style", "Estilo de las unidades", "Style des unités",
                                               "Estilo das unidades", "Stile delle unità"};
    static constexpr Localized text_Sett_ButtonStyle{"Change style", "Cambiar estilo", "Changer de style",
                                                     "Mudar estilo", "Cambia stile"};
    static constexpr Localized text_style_title{"Choose the style", "Elige el estilo", "Choisissez le style",
                                                "Escolha o estilo", "Scegli lo stile"};

    // Custom battle.
    static constexpr std::array<const char*, 16> string_MapNames{
        "Cannae",   "Ticinus",  "Trebia",  "Allobroges", "Agathe",      "Ausetani", "Rome",      "Dertosa",
        "Emporion", "Leukanto", "Areeate", "Segusio",    "Graian Alps", "Castrum",  "Pistoriae", "Geronium"};
    static constexpr Localized text_yourArmy{"Your Army", "Tu ejército", "Votre armée", "Seu exército",
                                             "Il tuo esercito"};
    static constexpr Localized text_enemyArmy{"Enemy Army", "Ejército enemigo", "Armée ennemie", "Exército inimigo",
                                              "Esercito nemico"};
    static constexpr Localized text_startCB{"Start", "Empezar", "Commencer", "Começar", "Inizia"};

    // Marathon.
    static constexpr EnumArray<Faction, Localized, kPlayableFactions> _str_factionName{{
        {"Velmora", "Velmoro", "Velmora", "Velmoro", "Velmorine"},
        ArmyTexts::factionName2,
        {"Iberia", "Iberia", "Ibérie", "Ibéria", "Iberia"},
        {"Gallia", "Galia", "Gaule", "Gália", "Gallia"},
        {"Massalia", "Masalia", "Massalia", "Massália", "Massalia"},
    }};
    // Has the same key and length as _str_factionName, so one Faction value finds both the name
    // and the description. A further playable faction needs a row in each. Like
    // text_DifficultiesInfo, this is defined outside the struct.
    static const EnumArray<Faction, Localized, kPlayableFactions> _str_FactionInfo;
    static constexpr Localized text_mar_FactionEquip{"Equipment", "Equipo", "Équipement", "Equipamento",
                                                     "Equipaggiamento"};
    static constexpr Localized text_mar_FactionInfo{"Faction Info", "Sobre la facción", "À propos de la faction",
                                                    "Sobre a facção", "Sulla fazione"};
    // Each string ends in a space, so a value can be put straight after it: "Faction Record: " and
    // 12 make "Faction Record: 12". The French text also has a space before the colon, as French
    // typography asks. Trimming these strings would run the value into the colon.
    static constexpr Localized str_FactionRecord{
        "Faction Record: ", "Récord de la facción: ", "Record de la faction : ", "Recorde da facção: ",
        "Record della fazione: "};

    // Credits and patch notes.
    static constexpr Localized text_Subtitle{"The Road to Rome", "El camino a Roma", "La route de Rome",
                                             "O caminho para Roma", "La via per Roma"};
    static constexpr Localized text_CreditsTitle{"Credits", "Créditos", "Crédits", "Créditos", "Riconoscimenti"};
    // Declared without a value, so that the long text stays out of each source that includes this
    // header; the same goes for text_PatchNotes.
    static const Localized text_Credits;
    static constexpr Localized text_PatchNotesTitle{"Patch Notes", "Notas de la versión", "Notes de version",
                                                    "Notas da versão", "Note di versione"};
    static const Localized text_PatchNotes;
};

}  // namespace velmora
