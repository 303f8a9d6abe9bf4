/*
 * Gathers the labels, messages and name tables of the army screen and of recruitment as static
 * members, each text in five languages. A wording used in several places is defined once and the
 * other members are set from it, first from the shared army words, then from one screen to the
 * next. An initialiser of a static member can only use members declared above it, so the army
 * screen's texts must come before the recruitment texts that reuse them. Two larger tables are
 * only declared here and get their values in the source file.
 */
#pragma once

#include <array>
#include <span>

#include "texts/tables/common_texts.h"
#include "texts/tables/names.h"

namespace velmora {

/// The army screen with its officers and equipment, and recruitment.
struct ArmyScreenTexts {
    static constexpr Localized string_AS_Title{"Army", "Ejército", "Armée", "Exército", "Esercito"};
    // Soldiers, attack, defense and morale come from the shared army words, so a change of wording
    // there also changes these labels and the recruitment labels set from them.
    static constexpr Localized text_AS_soldiers = ArmyTexts::word_Soldiers;
    static constexpr Localized text_AS_Attack = ArmyTexts::word_Attack;
    static constexpr Localized text_AS_Defense = ArmyTexts::word_Defense;
    // Despite its name this is the label for ranged attack. It also serves as the ranged entry of
    // the equipment table below, and through that as the source of the officers' ranged trait.
    static constexpr Localized text_AS_Strong{"Range attack", "Ataque a distancia", "Attaque à distance",
                                              "Ataque à distância", "Attacco a distanza"};
    // Also supplies the stat name of the officers' morale trait, since the equipment table has no
    // morale entry.
    static constexpr Localized text_AS_Morale = ArmyTexts::word_Morale;
    // A separate text from the "Hard terrain" entry of the equipment table; changing one leaves
    // the other as it is.
    static constexpr Localized text_AS_Terrain{"Terrain Bonus", "Ventaja de terreno", "Bonus de terrain",
                                               "Bônus de terreno", "Bonus del terreno"};
    // The name speaks of healing, but the player reads "Rearm" here and in the label for the whole
    // army that follows.
    static constexpr Localized text_AS_Heal{"Rearm", "Rearmar", "Réarmer", "Rearmar", "Riarma"};
    // Spanish, Portuguese and Italian shorten this to "rearm all" and leave the units unsaid. The
    // feminine "todas" and "tutte" agree with that unspoken word, so they must change if the noun
    // ever does.
    static constexpr Localized text_AS_HealArmy{"Rearm all units", "Rearmar todas", "Tout réarmer", "Rearmar todas",
                                                "Riarma tutte"};
    static constexpr Localized text_AS_Disband{"Disband", "Disolver", "Dissoudre", "Dispensar", "Congeda"};
    // Shows the constant for the general as the army's name, with no wording of its own.
    static constexpr Localized text_AS_ArmyName = names::kGeneral;
    static constexpr Localized text_AS_TotalSoldiers{"Total Soldiers", "Total de soldados", "Effectif total",
                                                     "Total de soldados", "Soldati totali"};
    // A full question, unlike the bare verb of the disband label. Spanish needs its opening
    // question mark, and French sets a space before the closing one.
    static constexpr Localized text_AS_DisbandWarning{
        "Are you sure you want to disband this unit?", "¿Seguro que quieres disolver esta unidad?",
        "Voulez-vous vraiment dissoudre cette unité ?", "Tem certeza de que quer dispensar esta unidade?",
        "Vuoi davvero congedare questa unità?"};
    static constexpr Localized text_AS_Capacity{"Capacity", "Capacidad", "Capacité", "Capacidade", "Capacità"};
    static constexpr Localized text_AS_TotalLosses{"Total Losses", "Bajas totales", "Pertes totales", "Baixas totais",
                                                   "Perdite totali"};
    static constexpr Localized text_AS_EnemiesKilled{"Enemies Killed", "Enemigos abatidos", "Ennemis tués",
                                                     "Inimigos mortos", "Nemici uccisi"};
    static constexpr Localized text_AS_Upgrade{"Upgrade", "Mejorar", "Améliorer", "Aprimorar", "Potenzia"};
    // The recruitment texts for locals and for mercenaries both take their monthly cost from here,
    // so one edit changes three labels.
    static constexpr Localized text_AS_monthlycost{"Monthly Cost", "Coste mensual", "Coût mensuel", "Custo mensal",
                                                   "Costo mensile"};
    static constexpr Localized text_AS_marchFormation{"March Formation", "Orden de marcha", "Ordre de marche",
                                                      "Ordem de marcha", "Ordine di marcia"};
    static constexpr Localized text_AS_officers{"Officers", "Oficiales", "Officiers", "Oficiais", "Ufficiali"};

    // Indexed by equipment modifier, so the entries must follow the order of that enumeration:
    // looking up ranged attack has to land on the fourth entry, "Range attack". The officers'
    // traits look up their stats here as well, which means that a misplaced entry would mislabel
    // both the equipment and the officers' cards. The inner pair of braces wraps the list for the
    // array held inside.
    static constexpr EnumArray<EquipmentModifier, Localized> string_equipment{{
        text_AS_Attack,
        text_AS_Defense,
        {"Movement speed", "Velocidad de movimiento", "Vitesse de déplacement", "Velocidade de movimento",
         "Velocità di movimento"},
        text_AS_Strong,
        {"Hard terrain", "Terreno difícil", "Terrain difficile", "Terreno difícil", "Terreno difficile"},
        {"Anti-cavalry", "Contra caballería", "Anti-cavalerie", "Contra cavalaria", "Anticavalleria"},
        {"Charge damage", "Daño de carga", "Dégâts de charge", "Dano de carga", "Danni da carica"},
    }};

    /// By equipment slot, then by item.
    static const EnumArray<EquipmentSlot, std::span<const Localized>> string_EquipmentNames;

    /// The entry of `string_officers` that stands for an empty post.
    static constexpr std::size_t kEmptyPost = kOfficerCount;
    /// Each candidate's name and effects, then the empty post.
    static const std::array<std::array<Localized, 2>, kEmptyPost + 1> string_officers;

    // Recruitment: the menu, local levies (RL) and mercenaries (RM).
    static constexpr Localized text_RE_Title{"Recruitment", "Reclutamiento", "Recrutement", "Recrutamento",
                                             "Reclutamento"};
    // One of the two choices in the recruitment menu; the other leads to the mercenaries.
    static constexpr Localized text_RE_ChooseLocal{"Local Recruitment", "Reclutamiento local", "Recrutement local",
                                                   "Recrutamento local", "Reclutamento locale"};
    static constexpr Localized text_RE_ChooseMerc{"Mercenary Recruitment", "Reclutamiento de mercenarios",
                                                  "Recrutement de mercenaires", "Recrutamento de mercenários",
                                                  "Reclutamento di mercenari"};
    // The labels for local levies repeat those of the army screen under names of their own. They
    // are copies made at compile time, so a label can later be given a different text here without
    // touching the army screen.
    static constexpr Localized text_RL_Soldiers = text_AS_soldiers;
    static constexpr Localized text_RL_Attack = text_AS_Attack;
    static constexpr Localized text_RL_Defense = text_AS_Defense;
    static constexpr Localized text_RL_MonthlyCost = text_AS_monthlycost;
    // The one-time cost of raising a unit has its own text on each side, training for locals and
    // hiring for mercenaries, while the monthly cost is shared.
    static constexpr Localized text_RL_AssembleCost{"Training Cost", "Coste de instrucción", "Coût d’entraînement",
                                                    "Custo de treinamento", "Costo di addestramento"};
    // The text is an instruction to train locals, not a statement that some are available, whereas
    // its mercenary counterpart does say "Available Mercenaries".
    static constexpr Localized text_RL_Available{"Train Locals", "Instruir reclutas", "Entraîner des recrues",
                                                 "Treinar recrutas", "Addestra reclute"};
    // Defined with the local levies and reused for the mercenaries further down, so it must stay
    // above that member.
    static constexpr Localized text_RL_YourArmy{"Your Army", "Tu ejército", "Votre armée", "Seu exército",
                                                "Il tuo esercito"};
    // Local training is refused for lack of equipment, mercenaries for lack of gold, so the two
    // messages are not interchangeable.
    static constexpr Localized text_RL_NotEnoughEquip{"Not enough equipment!", "¡No hay equipo suficiente!",
                                                      "Pas assez d’équipement !", "Equipamento insuficiente!",
                                                      "Equipaggiamento insufficiente!"};
    // The bare verb, as opposed to the longer "Train Locals" above. In every language both use the
    // same verb, so they should be changed together.
    static constexpr Localized text_RL_Assemble{"Train", "Instruir", "Entraîner", "Treinar", "Addestra"};
    static constexpr Localized text_RL_Capacity = text_AS_Capacity;
    // The mercenary labels take the same army screen texts as the local ones, which keeps the
    // figures of both kinds of troops under identical names.
    static constexpr Localized text_RM_Soldiers = text_AS_soldiers;
    static constexpr Localized text_RM_Attack = text_AS_Attack;
    static constexpr Localized text_RM_Defense = text_AS_Defense;
    static constexpr Localized text_RM_MonthlyCost = text_AS_monthlycost;
    // The counterpart of the training cost, and a price separate from the monthly cost.
    static constexpr Localized text_RM_HirePrice{"Hire Cost", "Coste de contratación", "Coût d’engagement",
                                                 "Custo de contratação", "Costo d’ingaggio"};
    static constexpr Localized text_RM_Available{"Available Mercenaries", "Mercenarios disponibles",
                                                 "Mercenaires disponibles", "Mercenários disponíveis",
                                                 "Mercenari disponibili"};
    // Taken from the local levies' label and not from the army screen, whose title says only
    // "Army".
    static constexpr Localized text_RM_YourArmy = text_RL_YourArmy;
    static constexpr Localized text_RM_NotEnoughGold{"Not enough gold!", "¡No hay oro suficiente!", "Pas assez d’or !",
                                                     "Ouro insuficiente!", "Oro insufficiente!"};
    // Spanish and Portuguese happen to share the word "Contratar", but each language still has its
    // own entry, so the five positions stay filled.
    static constexpr Localized text_RM_Hire{"Hire", "Contratar", "Engager", "Contratar", "Assolda"};
    static constexpr Localized text_RM_Capacity = text_AS_Capacity;
};

}  // namespace velmora
