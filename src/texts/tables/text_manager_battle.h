/*
 * Gathers the fixed wording of the battle scene, from deployment through the unit panel and the
 * result to the campaign and marathon statistics. Nearly all of it is compile-time data in five
 * languages, always in the order English, Spanish, French, Portuguese, Italian, and needs no
 * instance. Words that several screens share are copied from one constant, so they are reworded in
 * one place. The exceptions are the two functions that read the campaign save at the time of the
 * call, and the boss announcements, whose text is defined in the source file.
 */
#pragma once

#include <array>
#include <string>

#include "texts/tables/common_texts.h"

namespace velmora {

/// The texts of the battle scene, the marathon's among them.
struct TextManagerBattle : ArmyTexts {
    // A static constexpr member is implicitly inline, so these texts need no definition in a
    // source file.
    static constexpr Localized string_units{"Units", "Unidades", "Unités", "Unidades", "Unità"};
    // Takes its wording from kDismounted; change the text there, not here.
    static constexpr Localized str_dismounted = kDismounted;

    // Deployment.
    static constexpr Localized text_DE_Soldiers = word_Soldiers;
    // Attack, defense and morale come from the same shared words as the labels of the unit panel
    // below, so rewording word_Attack changes both places at once. To make the two differ, give
    // one of them a text of its own.
    static constexpr Localized text_DE_Attack = word_Attack;
    static constexpr Localized text_DE_Defense = word_Defense;
    static constexpr Localized text_DE_Morale = word_Morale;
    static constexpr Localized text_DE_StartBattle{"Start Battle", "Iniciar batalla", "Lancer la bataille",
                                                   "Iniciar batalha", "Inizia battaglia"};
    // A step apart from text_DE_StartBattle: one text speaks of ending the deployment, the other
    // of starting the battle, and each translation keeps that difference.
    static constexpr Localized text_DE_FinishDeploy{"End Deployment", "Terminar despliegue", "Fin du déploiement",
                                                    "Fim do posicionamento", "Fine schieramento"};

    // Unit panel.
    static constexpr Localized text_BA_UnitInfo_Soldiers = word_Soldiers;
    static constexpr Localized text_BA_UnitInfo_Attack = word_Attack;
    static constexpr Localized text_BA_UnitInfo_Defense = word_Defense;
    static constexpr Localized text_BA_UnitInfo_Morale = word_Morale;
    // Stamina and ammo are written out here because the deployment labels above have no
    // counterpart to share them with.
    static constexpr Localized text_BA_UnitInfo_Stamina{"Stamina", "Resistencia", "Endurance", "Vigor", "Vigore"};
    static constexpr Localized text_BA_UnitInfo_Ammo{"Ammo", "Munición", "Munitions", "Munição", "Munizioni"};

    // Result; P is the player's column and E the enemy's.
    static constexpr Localized text_BA_Victory{"Victory", "Victoria", "Victoire", "Vitória", "Vittoria"};
    static constexpr Localized text_BA_Defeat{"Defeat", "Derrota", "Défaite", "Derrota", "Sconfitta"};
    // The colon is part of the text, here and in the other labels that end in one, so code that
    // adds a figure must not add a second. French sets a space before it, which is why the colon
    // belongs to the translation and not to the code.
    static constexpr Localized text_EndB_LossesP{
        "Casualties Sustained:", "Bajas sufridas:", "Pertes subies :", "Baixas sofridas:", "Perdite subite:"};
    // Both columns carry the same wording, each from its own side's point of view. The enemy's
    // label is a copy of the player's and must stay below it, since the initializer of a static
    // member sees only the members declared before it. The pairs that follow work the same way.
    static constexpr Localized text_EndB_LossesE = text_EndB_LossesP;
    static constexpr Localized text_EndB_FledP{
        "Fled Soldiers:", "Soldados huidos:", "Soldats en fuite :", "Soldados em fuga:", "Soldati fuggiti:"};
    static constexpr Localized text_EndB_FledE = text_EndB_FledP;
    static constexpr Localized text_EndB_KillsP{
        "Casualties Inflicted:", "Bajas causadas:", "Pertes infligées :", "Baixas causadas:", "Perdite inflitte:"};
    static constexpr Localized text_EndB_KillsE = text_EndB_KillsP;
    static constexpr Localized text_EndB_PrisonersP{
        "Captured prisoners:", "Prisioneros capturados:", "Prisonniers capturés :", "Prisioneiros capturados:",
        "Prigionieri catturati:"};
    static constexpr Localized text_EndB_PrisonersE = text_EndB_PrisonersP;
    // Has no colon and reads as a caption by itself, whereas text_BA_LostResources ends in one and
    // leads into what follows.
    static constexpr Localized text_BA_Loot{"Battle Loot", "Botín de batalla", "Butin de bataille",
                                            "Espólio de batalha", "Bottino di battaglia"};
    static constexpr Localized text_BA_LostResources{
        "Lost resources:", "Recursos perdidos:", "Ressources perdues :", "Recursos perdidos:", "Risorse perse:"};
    static constexpr Localized text_BA_ExitBattle{"Exit Battle", "Salir de la batalla", "Quitter la bataille",
                                                  "Sair da batalha", "Esci dalla battaglia"};
    // Shares the wording of text_OP_MainMenu, so the two cannot drift apart.
    static constexpr Localized text_BA_DefeatMainMenu = text_OP_MainMenu;
    // Reads "Campaign Stats" whatever the name suggests, and text_CS_Title uses it as its first
    // line. Rewording it therefore changes that heading too.
    static constexpr Localized text_BA_DefeatLoadGame{"Campaign Stats", "Estadísticas de campaña",
                                                      "Bilan de la campagne", "Estatísticas da campanha",
                                                      "Statistiche della campagna"};
    // The blanks at both ends belong to the text: 3 and 10 joined by it read "3 of 10", or "3 sur
    // 10" in French. Trimming them would run the figures into the word.
    static constexpr Localized string_of{" of ", " de ", " sur ", " de ", " su "};

    // In capitals here, while the member of the same name in TextManager reads "Resume"; the two
    // are separate texts and are edited separately.
    static constexpr Localized text_OP_Resume{"RESUME", "CONTINUAR", "REPRENDRE", "CONTINUAR", "RIPRENDI"};

    // Campaign statistics.
    /// The name of the campaign's difficulty; empty if it has none.
    static std::string string_difficulty();
    /// The heading, with the difficulty on its second line.
    static std::string text_CS_Title();
    // Each campaign label is a member of its own and is picked by name, unlike the marathon's,
    // which are picked by position in an array.
    static constexpr Localized text_CS_Days{
        "Days played:", "Días de campaña:", "Jours de campagne :", "Dias de campanha:", "Giorni di campagna:"};
    // English speaks of regions where the other languages speak of settlements or cities, here and
    // in the raid label below. The translations follow one another's sense, not the English word.
    static constexpr Localized text_CS_Captured{"Regions captured:", "Asentamientos conquistados:", "Cités conquises :",
                                                "Povoados conquistados:", "Insediamenti conquistati:"};
    static constexpr Localized text_CS_Raided{"Regions raided:", "Asentamientos saqueados:", "Cités pillées :",
                                              "Povoados saqueados:", "Insediamenti razziati:"};
    static constexpr Localized text_CS_RaidGold{
        "Gold from raids:", "Oro de los saqueos:", "Or des pillages :", "Ouro dos saques:", "Oro dalle razzie:"};
    static constexpr Localized text_CS_RaidSupplies{
        "Supplies from raids:", "Víveres de los saqueos:", "Vivres des pillages :", "Suprimentos dos saques:",
        "Provviste dalle razzie:"};
    static constexpr Localized text_CS_Battles{
        "Battles fought:", "Batallas libradas:", "Batailles livrées :", "Batalhas travadas:", "Battaglie combattute:"};
    // Also serves as row 1 of _str_MarStats, so a change here shows in the marathon statistics as
    // well.
    static constexpr Localized text_CS_EnemiesKilled{
        "Enemies killed:", "Enemigos abatidos:", "Ennemis tués :", "Inimigos mortos:", "Nemici uccisi:"};
    // Also serves as row 2 of _str_MarStats; the wording has to suit both a campaign and a
    // marathon.
    static constexpr Localized text_CS_PlayersLost{
        "Troops losses:", "Soldados perdidos:", "Soldats perdus :", "Soldados perdidos:", "Soldati perduti:"};
    static constexpr Localized text_CS_LocalRcr{
        "Armed soldiers:", "Soldados armados:", "Soldats armés :", "Soldados armados:", "Soldati armati:"};
    static constexpr Localized text_CS_MercRcr{
        "Mercenaries hired:", "Mercenarios contratados:", "Mercenaires engagés :", "Mercenários contratados:",
        "Mercenari assoldati:"};
    static constexpr Localized text_CS_SenateRcr{"Senate reinforcements:", "Refuerzos del Senado:",
                                                 "Renforts du Sénat :", "Reforços do Senado:", "Rinforzi del Senato:"};
    static constexpr Localized text_CS_Upgraded{
        "Troops upgraded:", "Tropas mejoradas:", "Troupes améliorées :", "Tropas aprimoradas:", "Truppe potenziate:"};
    static constexpr Localized text_CS_Disbanded{
        "Troops disbanded:", "Tropas disueltas:", "Troupes dissoutes :", "Tropas dispensadas:", "Truppe congedate:"};
    // The other languages use a single noun, "deserters", in place of the English phrase, so the
    // label is about people and not about whole units.
    static constexpr Localized text_CS_Deserted{
        "Troops deserted:", "Desertores:", "Déserteurs :", "Desertores:", "Disertori:"};

    // Marathon.
    static constexpr Localized str_level{"Level ", "Nivel ", "Niveau ", "Nível ", "Livello "};
    // Ends in a blank so that a number can follow directly: level 4 gives "Level 4".
    static constexpr Localized str_EB_enemyName{"Marathon Level ", "Maratón, nivel ", "Marathon, niveau ",
                                                "Maratona, nível ", "Maratona, livello "};
    // Promises a save before leaving, whereas str_EB_D_MainMenu says only "Exit"; the two are not
    // interchangeable.
    static constexpr Localized str_EB_V_SaveMainMenu{"Save and Exit", "Guardar y salir", "Sauvegarder et quitter",
                                                     "Salvar e sair", "Salva ed esci"};
    static constexpr Localized str_EB_V_NextLevel{"Next Level", "Siguiente nivel", "Niveau suivant", "Próximo nível",
                                                  "Livello successivo"};
    static constexpr Localized str_EB_V_NextBattle{"Battle", "Batalla", "Bataille", "Batalha", "Battaglia"};
    // Names the statistics in general, so it does not repeat the wording of str_MarStats_Title.
    static constexpr Localized str_EB_D_SeeStats{"See Statistics", "Ver estadísticas", "Voir le bilan",
                                                 "Ver estatísticas", "Vedi statistiche"};
    static constexpr Localized str_EB_D_MainMenu{"Exit", "Salir", "Quitter", "Sair", "Esci"};
    static constexpr Localized str_MarStats_Title{"Marathon Statistics", "Estadísticas del maratón",
                                                  "Bilan du marathon", "Estatísticas da maratona",
                                                  "Statistiche della maratona"};
    // The position is the meaning: 0 levels, 1 enemies killed, 2 soldiers lost, 3 units lost, 4
    // units hired. Code that pairs the labels with figures has to use the same order, so swapping
    // two rows here would put them beside the wrong numbers. Rows 1 and 2 copy campaign labels,
    // which must therefore stay declared above this array. Note that row 2 counts soldiers and row
    // 3 whole units.
    static constexpr std::array<Localized, 5> _str_MarStats{{
        {"Levels lasted:", "Niveles disputados:", "Niveaux disputés :", "Níveis disputados:", "Livelli disputati:"},
        text_CS_EnemiesKilled,
        text_CS_PlayersLost,
        {"Lost Units:", "Unidades perdidas:", "Unités perdues :", "Unidades perdidas:", "Unità perdute:"},
        {"Hired Units:", "Unidades contratadas:", "Unités engagées :", "Unidades contratadas:", "Unità assoldate:"},
    }};
    // The translations are feminine plural, which agrees with the words for units used above
    // ("unidades", "unités", "unità"). Beside a masculine noun they would be wrong, although the
    // English would still read well.
    static constexpr Localized str_Mar_All{"All", "Todas", "Toutes", "Todas", "Tutte"};
    /// The announcements, by boss event.
    static const std::array<Localized, 5> str_Mar_BossMsg;
};

}  // namespace velmora
