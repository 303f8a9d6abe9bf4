/*
 * Holds the fixed data of the historical battles, in the order in which their cards are listed.
 * HistoricalBattleScreen refers to a battle by its index here and copies the settings into the
 * shared records when its card is chosen. The rows are filled by position, so adding or moving a
 * field means changing every row with it.
 */
#pragma once

#include "shell/state/local_campaign_save.h"

namespace velmora {

// Combines what the card shows with what the battle is set up from. The Cannae row, for example,
// reads after its texts: year 216, battle number 47, map 1, a normal battle, the enemy attacking,
// backdrop 4, then the troops and Rome's banner.
struct HistoricalBattle {
    Localized name;
    Localized summary;
    // A positive number, to which the card adds the wording for "BC".
    int yearBC;
    // Ends up in playerIconPosition and is unrelated to the place in the table: Saguntum comes
    // first and has 5.
    int battleNumber;
    /// Counted from 1.
    int map;
    BattleType battleType;
    bool isEnemyAttacking;
    // Shown as soon as the battle is picked, before the difficulty is chosen.
    int backdrop;
    // Copied whole into CB_Troops.
    HistoricalTroops troops;
    // Appears on the card and is also stored in UnitsListBattle as the enemy's banner.
    Faction enemyBanner;
};

// clang-format off
inline constexpr HistoricalBattle kHistoricalBattles[]{
    {{"Saguntum", "Sagunto", "Sagonte", "Sagunto", "Sagunto"},
     {"Storm the walled ridge.", "Asalta la cresta amurallada.", "Prenez d’assaut la crête fortifiée.",
      "Tome de assalto o cume murado.", "Espugna il crinale fortificato."},
     219, 5, 6, BattleType::Normal, false, 0, {{5, 2, 1, 1, 4, 1, 1}, 2001}, Faction::Iberia},
    {{"The Rhône", "El Ródano", "Le Rhône", "O Ródano", "Il Rodano"},
     {"Force the great river.", "Fuerza el paso del gran río.", "Forcez le passage du grand fleuve.",
      "Force a travessia do grande rio.", "Forza il passaggio del grande fiume."},
     218, 16, 12, BattleType::Normal, false, 2, {{4, 2, 2, 2, 3, 1, 1}, 5001}, Faction::Gallia},
    {{"Ticinus", "Tesino", "Le Tessin", "Ticino", "Ticino"},
     {"Horse against horse.", "Caballería contra caballería.", "Cavalerie contre cavalerie.",
      "Cavalaria contra cavalaria.", "Cavalleria contro cavalleria."},
     218, 30, 2, BattleType::Normal, true, 3, {{2, 0, 6, 6, 0, 1, 1}, 10001}, Faction::Rome},
    {{"Trebia", "Trebia", "La Trébie", "Trébia", "Trebbia"},
     {"Lure them over the icy ford.", "Atráelos al vado helado.", "Attirez-les dans le gué glacé.",
      "Atraia-os para o vau gelado.", "Attirali nel guado gelido."},
     218, 31, 3, BattleType::Normal, true, 3, {{6, 4, 2, 4, 4, 1, 1}, 20001}, Faction::Rome},
    {{"Trasimene", "Trasimeno", "Trasimène", "Trasimeno", "Trasimeno"},
     {"Lie in wait above the lake.", "Acecha sobre el lago.", "Guettez-les au-dessus du lac.",
      "Fique de tocaia junto ao lago.", "Tendi l’agguato sopra il lago."},
     217, 37, 15, BattleType::PlayerAmbushes, false, 3, {{8, 4, 4, 4, 6, 1, 0}, 20001}, Faction::Rome},
    {{"Cannae", "Cannas", "Cannes", "Canas", "Canne"},
     {"Surround Rome’s greatest army.", "Rodea al mayor ejército de Roma.", "Encerclez la plus grande armée de Rome.",
      "Cerque o maior exército de Roma.", "Accerchia il più grande esercito di Roma."},
     216, 47, 1, BattleType::Normal, true, 4, {{9, 6, 4, 6, 4, 1, 0}, 45001}, Faction::Rome},
    {{"The Last Plain", "La última llanura", "La dernière plaine", "A última planície", "L’ultima pianura"},
     {"Save Velmora with raw recruits.", "Salva la patria con simples reclutas.", "Sauvez la patrie avec de simples recrues.",
      "Salve a pátria com meros recrutas.", "Salva la patria con semplici reclute."},
     202, 102, 21, BattleType::Normal, true, 4, {{15, 6, 4, 0, 0, 1, 4}, 100}, Faction::Rome},
};
// clang-format on

}  // namespace velmora
