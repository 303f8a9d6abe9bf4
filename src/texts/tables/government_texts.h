/*
 * Supplies the fixed words of the campaign's government screens as compile-time constants, so that
 * it needs no source file of its own. Words that recur are copied from one source, either an
 * earlier member or another table, and a source must stand above its copies because each copy is
 * made while compiling. The convoy reports are cut into pieces that bring their own spaces and
 * punctuation. Pieces of convoyMessage_1 join up as "Convoy from " + "Gaul" + " travelled for " +
 * "3" + " months and has brought:".
 */
#pragma once

#include <array>

#include "texts/tables/army_screen_texts.h"
#include "texts/tables/settlement_texts.h"

namespace velmora {

/// Logistics, the regions with their governors and tribute convoys, and the senate.
struct GovernmentTexts {
    // Plural in every language. The convoy report has its own word for months inside
    // convoyMessage_1, so a change here does not reach it.
    static constexpr Localized monthName{"months", "meses", "mois", "meses", "mesi"};

    // Entries are matched to Region by position, so they must follow the order of its enumerators.
    // The names also have to fit behind the prepositions in the convoy messages. Portuguese writes
    // "da " and "na " there, which contain the feminine article, and French writes "en ": "na
    // Gália", "en Gaule". A region whose Portuguese name is masculine would need "do" and "no",
    // and so other pieces.
    static constexpr EnumArray<Region, Localized> regionName{{
        {"Iberia", "Iberia", "Ibérie", "Ibéria", "Iberia"},
        {"Gaul", "Galia", "Gaule", "Gália", "Gallia"},
        {"Cisalpine Gaul", "Galia Cisalpina", "Gaule cisalpine", "Gália Cisalpina", "Gallia Cisalpina"},
        {"Italy", "Italia", "Italie", "Itália", "Italia"},
    }};

    // Logistics.
    static constexpr Localized text_LO_Title{"Logistics", "Logística", "Logistique", "Logística", "Logistica"};
    static constexpr Localized text_LO_mIncome{"Income", "Ingresos", "Revenus", "Receitas", "Entrate"};
    static constexpr Localized text_LO_mExpenses{"Expenses", "Gastos", "Dépenses", "Despesas", "Uscite"};
    // A copy of the whole table, so logistics and the convoy reports call a region by the same
    // name.
    static constexpr EnumArray<Region, Localized> text_LO_Region = regionName;
    // Says only "Total" in each language, without naming income or expenses.
    static constexpr Localized text_LO_TotalIncome{"Total", "Total", "Total", "Total", "Totale"};
    // Taken from the army screen's title. A new wording there changes this line too.
    static constexpr Localized text_LO_Army = ArmyScreenTexts::string_AS_Title;
    // The sum left over, as "Saldo" and "Solde" show, and not an equilibrium. A further
    // translation needs the bookkeeping word.
    static constexpr Localized text_LO_Balance{"Balance", "Saldo", "Solde", "Saldo", "Saldo"};

    // Regions.
    static constexpr Localized text_RegionsListTitle{"Regions", "Regiones", "Régions", "Regiões", "Regioni"};
    static constexpr Localized text_RL_captured{"Captured", "Conquistado", "Conquis", "Conquistado", "Conquistato"};
    // Source of text_RL_tribute2 and generalTribute, which change with it.
    static constexpr Localized text_RL_tribute{"Tribute", "Tributo", "Tribut", "Tributo", "Tributo"};
    static constexpr Localized text_RL_time{"Delivery time", "Plazo de entrega", "Délai de livraison",
                                            "Prazo de entrega", "Tempo di consegna"};
    // Shares its words with the settlement texts and hands them on to text_RL_compliance2 and
    // generalCompliance. All of these follow an edit of SettlementTexts::text_REG_Compliance.
    static constexpr Localized text_RL_compliance = SettlementTexts::text_REG_Compliance;
    // The long form, which names the threat. Only text_RL_bandits2 copies it; the governors'
    // caption has a shorter text of its own.
    static constexpr Localized text_RL_bandits{"Bandits threat", "Amenaza de bandidos", "Menace des bandits",
                                               "Ameaça de bandidos", "Minaccia dei banditi"};
    static constexpr Localized text_RL_unkeep{"Upkeep", "Mantenimiento", "Entretien", "Manutenção", "Mantenimento"};
    static constexpr Localized text_RL_army{"Regional Army", "Ejército regional", "Armée régionale",
                                            "Exército regional", "Esercito regionale"};
    // The name of the HQ unit type, which ArmyTexts takes from kUnitTypeNames. Renaming that unit
    // type renames this label as well.
    static constexpr Localized text_RL_general = ArmyTexts::name_HQ;
    static constexpr Localized text_RL_armyTraits{"Army traits", "Rasgos del ejército", "Traits de l’armée",
                                                  "Traços do exército", "Tratti dell’esercito"};
    // This and the next two members repeat the captions above under a second name. To give one of
    // them different words, replace the copy with a text of its own; editing the source changes
    // both.
    static constexpr Localized text_RL_tribute2 = text_RL_tribute;
    static constexpr Localized text_RL_compliance2 = text_RL_compliance;
    static constexpr Localized text_RL_bandits2 = text_RL_bandits;

    // The captions of a governor's traits, the same for every candidate.
    static constexpr Localized generalTribute = text_RL_tribute;
    static constexpr Localized generalCompliance = text_RL_compliance;
    // Not a copy of text_RL_bandits, unlike the two captions before it: it says "Bandits" and
    // leaves out the threat. A new wording has to be made in both places.
    static constexpr Localized generalBandits{"Bandits", "Bandidos", "Bandits", "Bandidos", "Banditi"};

    // Tribute convoys. Region names and months go between the pieces, which are worded so that no name needs an
    // article.
    static constexpr std::array<Localized, 3> text_convoyMessage{{
        {"Tribute and Supplies Arrived!", "¡Han llegado tributos y víveres!", "Tribut et vivres sont arrivés !",
         "Chegaram tributos e suprimentos!", "Sono arrivati tributi e provviste!"},
        {"Total tributes received:", "Total de tributos recibidos:", "Total des tributs reçus :",
         "Total de tributos recebidos:", "Totale dei tributi ricevuti:"},
        {"Detailed info", "Detalles", "Détails", "Detalhes", "Dettagli"},
    }};
    /// A convoy that was destroyed.
    static constexpr std::array<Localized, 3> convoyMessage_0{{
        {"Convoy from ", "El convoy de ", "Le convoi formé en ", "O comboio da ", "Il convoglio allestito in "},
        {" was completely destroyed by bandits. It encountered bandits in ",
         " fue destruido por completo. Se topó con bandidos en ",
         " a été entièrement détruit. Il a croisé des bandits en ", " foi totalmente destruído. Encontrou bandidos na ",
         " è stato completamente distrutto. Ha incontrato i banditi in "},
        {"Resources lost:", "Recursos perdidos:", "Ressources perdues :", "Recursos perdidos:", "Risorse perse:"},
    }};
    /// A convoy that arrived.
    static constexpr std::array<Localized, 3> convoyMessage_1{{
        convoyMessage_0[0],
        {" travelled for ", " viajó durante ", " a voyagé pendant ", " viajou por ", " ha viaggiato per "},
        {" months and has brought:", " meses y ha traído:", " mois et apporte :", " meses e trouxe:",
         " mesi e ha portato:"},
    }};
    /// What it met on the way.
    static constexpr std::array<Localized, 3> convoyMessage_2{{
        {"It encountered bandits in ", "Se topó con bandidos en ", "Il a croisé des bandits en ",
         "Encontrou bandidos na ", "Ha incontrato i banditi in "},
        {" and lost some goods:", " y perdió parte de la carga:", " et perdu une partie de son chargement :",
         " e perdeu parte da carga:", " e ha perso parte del carico:"},
        {"It didn't encounter any bandits and had a safe journey delivering all goods.",
         "No se topó con bandidos y ha llegado a salvo con toda la carga.",
         "Il n’a croisé aucun bandit et a livré tout son chargement sans encombre.",
         "Não encontrou bandidos e chegou em segurança com toda a carga.",
         "Non ha incontrato banditi ed è giunto sano e salvo con tutto il carico."},
    }};

    // The senate.
    static constexpr Localized text_SE_Title{"Senate", "Senado", "Sénat", "Senado", "Senato"};
    static constexpr Localized text_SE_Support{"Senate's Support", "Apoyo del Senado", "Soutien du Sénat",
                                               "Apoio do Senado", "Sostegno del Senato"};
    // Ends in a colon because the choices follow it, as text_SE_Ask does. French sets a space
    // before the colon.
    static constexpr Localized text_SE_Gift{
        "Send gifts to the Senate:", "Enviar regalos al Senado:", "Envoyer des présents au Sénat :",
        "Enviar presentes ao Senado:", "Invia doni al Senato:"};
    static constexpr Localized text_SE_GiftGold{"Gold", "Oro", "Or", "Ouro", "Oro"};
    // Also the source of text_SE_AskSupport, so the word has to suit both the gifts to the Senate
    // and the requests made of it.
    static constexpr Localized text_SE_GiftSupport{"Support", "Apoyo", "Soutien", "Apoio", "Sostegno"};
    static constexpr Localized text_SE_Ask{
        "Ask for resources and troops:", "Pedir recursos y tropas:", "Demander ressources et troupes :",
        "Pedir recursos e tropas:", "Chiedi risorse e truppe:"};
    // The Spanish, French and Italian words are those that the tribute message uses for supplies,
    // "víveres", "vivres" and "provviste". Keep them alike, so that the player recognises the same
    // goods.
    static constexpr Localized text_SE_AskSupplies{"Supplies", "Víveres", "Vivres", "Suprimentos", "Provviste"};
    static constexpr Localized text_SE_AskEquipment{"Equipment", "Equipo", "Équipement", "Equipamento",
                                                    "Equipaggiamento"};
    static constexpr Localized text_SE_AskInfantry{"Infantry", "Infantería", "Infanterie", "Infantaria", "Fanteria"};
    static constexpr Localized text_SE_AskCavalry{"Cavalry", "Caballería", "Cavalerie", "Cavalaria", "Cavalleria"};
    static constexpr Localized text_SE_AskSupport = text_SE_GiftSupport;
    static constexpr Localized text_SE_Convoys{"Arriving Senate's convoys", "Convoyes del Senado en camino",
                                               "Convois du Sénat en route", "Comboios do Senado a caminho",
                                               "Convogli del Senato in arrivo"};
    // Opens with a space in all five languages, so a new translation should keep it. The text only
    // tells the player of the limit of one convoy and checks nothing itself.
    static constexpr Localized text_SE_WarningConvoy{
        " A convoy is already on its way from the Senate. You can only have one convoy in transit at a time.",
        " Ya hay un convoy del Senado en camino. Solo puede viajar uno a la vez.",
        " Un convoi du Sénat est déjà en route. Il ne peut y en avoir qu’un à la fois.",
        " Já há um comboio do Senado a caminho. Só pode haver um em viagem por vez.",
        " Un convoglio del Senato è già in viaggio. Può essercene uno solo alla volta."};
    static constexpr Localized text_RFT_Title{"Support Convoy Arrived", "Ha llegado el convoy de apoyo",
                                              "Le convoi de soutien est arrivé", "O comboio de apoio chegou",
                                              "È arrivato il convoglio di sostegno"};
    // Names neither goods nor amounts, so the same words fit whatever the convoy brings.
    static constexpr Localized text_RFT_Message{
        "A convoy of military support has arrived from the Senate to aid your campaign. Check your rewards!",
        "El Senado ha enviado un convoy de apoyo militar para tu campaña. ¡Mira lo que trae!",
        "Le Sénat vous envoie un convoi de soutien militaire pour votre campagne. Voyez ce qu’il apporte !",
        "O Senado enviou um comboio de apoio militar para sua campanha. Veja o que ele traz!",
        "Il Senato ha inviato un convoglio di sostegno militare per la tua campagna. Guarda che cosa porta!"};
};

}  // namespace velmora
