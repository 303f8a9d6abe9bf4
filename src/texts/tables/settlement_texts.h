/*
 * Holds the wording for settlements in five languages, fixed at compile time and read straight
 * from the type without creating an object. Each text lists English, Spanish, French, Portuguese
 * and Italian in that order, and the two arrays hold variants picked by index. Some texts are
 * complete sentences, while others end in a colon and a space so that a value can follow directly;
 * that ending is part of the text and must survive edits. Static constexpr members are implicitly
 * inline, so many source files can include the header without duplicate definitions.
 */
#pragma once

#include <array>

#include "widgets/localized.h"

namespace velmora {

/// Settlements: capturing and raiding them, prisoners, scouting and flanking.
struct SettlementTexts {
    // Spanish and Portuguese share a word here, yet both places must be filled because languages
    // are told apart by position. Dropping the repeat would move the Italian word into the
    // Portuguese place.
    static constexpr Localized text_QM_Capture{"Capture", "Conquistar", "Conquérir", "Conquistar", "Conquista"};
    static constexpr Localized text_QM_Raid{"Raid", "Saquear", "Piller", "Saquear", "Razzia"};
    // A heading, so it uses the noun for the raid (saqueo, pillage, saque), where the label above
    // uses the verb in Spanish, French and Portuguese.
    static constexpr Localized text_RAID_Title{"Raid Results", "Resultado del saqueo", "Bilan du pillage",
                                               "Resultado do saque", "Esito della razzia"};
    // The nouns chosen here (asentamiento, cité, povoado, insediamento) recur in the capture
    // message and in most scouting sentences. Changing one means changing those too, along with
    // the articles and endings that agree with its gender.
    static constexpr Localized text_REG_Title{"Settlement", "Asentamiento", "Cité", "Povoado", "Insediamento"};
    static constexpr Localized text_REG_Owner{"Owner", "Dueño", "Maître", "Dono", "Padrone"};
    // The execution message in _str_PrisonersMsg speaks of this same quality. English says
    // Compliance here and Obedience there, but the other four languages use one word in both
    // places, so a new translation has to be made in both.
    static constexpr Localized text_REG_Compliance{"Compliance", "Obediencia", "Obéissance", "Obediência",
                                                   "Obbedienza"};
    // The wording is Resources in all five languages, although the member is called Supplies.
    static constexpr Localized text_REG_Supplies{"Resources", "Recursos", "Ressources", "Recursos", "Risorse"};
    // A victory announcement in two parts, a headline and a sentence split by a line break, so
    // whatever displays it needs room for at least two lines.
    static constexpr Localized text_REG_CaptureWarning{
        "VICTORY!\nYour forces captured the settlement.", "¡VICTORIA!\nTus tropas han conquistado el asentamiento.",
        "VICTOIRE !\nVos troupes ont conquis la cité.", "VITÓRIA!\nSuas tropas conquistaram o povoado.",
        "VITTORIA!\nLe tue truppe hanno conquistato l’insediamento."};

    /// The count's caption, then the results of executing, selling and sending the prisoners home.
    static constexpr std::array<Localized, 4> _str_PrisonersMsg{{
        {"Captured prisoners: ", "Prisioneros capturados: ", "Prisonniers capturés : ", "Prisioneiros capturados: ",
         "Prigionieri catturati: "},
        {"You have mercilessly executed the prisoners. Obedience in the current region has increased.",
         "Has ejecutado sin piedad a los prisioneros. La obediencia de la región ha aumentado.",
         "Vous avez exécuté les prisonniers sans pitié. L’obéissance de la région a augmenté.",
         "Você executou os prisioneiros sem piedade. A obediência da região aumentou.",
         "Hai giustiziato i prigionieri senza pietà. L’obbedienza della regione è aumentata."},
        {"You have sold the prisoners to local traders in exchange for gold: ",
         "Has vendido a los prisioneros a mercaderes locales a cambio de oro: ",
         "Vous avez vendu les prisonniers aux marchands du pays contre de l’or : ",
         "Você vendeu os prisioneiros a mercadores locais em troca de ouro: ",
         "Hai venduto i prigionieri ai mercanti del luogo in cambio d’oro: "},
        {"You have sent the prisoners to Velmora to appease the senators. Your influence has increased: ",
         "Has enviado a los prisioneros a Velmoro para aplacar a los senadores. Tu influencia ha aumentado: ",
         "Vous avez envoyé les prisonniers à Velmora pour amadouer les sénateurs. Votre influence a grandi : ",
         "Você enviou os prisioneiros a Velmoro para apaziguar os senadores. Sua influência aumentou: ",
         "Hai inviato i prigionieri a Velmorine per placare i senatori. La tua influenza è cresciuta: "},
    }};

    // Scouting.
    static constexpr Localized text_Sc_sendScouts{"Send Scouts", "Enviar exploradores", "Envoyer des éclaireurs",
                                                  "Enviar batedores", "Invia esploratori"};
    static constexpr Localized text_Sc_title{"Scouts Report", "Informe de los exploradores", "Rapport des éclaireurs",
                                             "Relatório dos batedores", "Rapporto degli esploratori"};
    static constexpr Localized text_Sc_risk{"Scouting Risk", "Riesgo de exploración", "Risque de reconnaissance",
                                            "Risco de reconhecimento", "Rischio di esplorazione"};
    // Means that nobody has looked, so nothing is known about the enemy. Keep it distinct from
    // string_Sc_settlementClear, where scouts looked and found no one, and from
    // string_Sc_scoutFailed, where they tried and learned nothing.
    static constexpr Localized string_Sc_noReport{
        "Your scouts are not deployed in this settlement, so there is no information available about enemy forces.",
        "Tus exploradores no han visitado este asentamiento, así que no se sabe nada de las fuerzas enemigas.",
        "Vos éclaireurs n’ont pas reconnu cette cité : on ne sait rien des forces ennemies.",
        "Seus batedores não visitaram este povoado, por isso nada se sabe das forças inimigas.",
        "I tuoi esploratori non hanno visitato questo insediamento, perciò non si sa nulla delle forze nemiche."};
    // The one scouting result that reports an absence of enemies. Showing it when scouting failed
    // or never took place would tell the player that an unknown settlement is empty.
    static constexpr Localized string_Sc_settlementClear{
        "Your scouts didn't find enemy forces in this settlement.",
        "Tus exploradores no han encontrado fuerzas enemigas en este asentamiento.",
        "Vos éclaireurs n’ont trouvé aucune force ennemie dans cette cité.",
        "Seus batedores não encontraram forças inimigas neste povoado.",
        "I tuoi esploratori non hanno trovato forze nemiche in questo insediamento."};
    // Leaves the enemy's presence open: the wording says neither that troops are there nor that
    // they are absent.
    static constexpr Localized string_Sc_scoutFailed{
        "Your scouts failed to gather information about enemy forces in this settlement.",
        "Tus exploradores no han logrado averiguar nada de las fuerzas enemigas de este asentamiento.",
        "Vos éclaireurs n’ont rien pu apprendre des forces ennemies de cette cité.",
        "Seus batedores não conseguiram descobrir nada sobre as forças inimigas deste povoado.",
        "I tuoi esploratori non sono riusciti a scoprire nulla sulle forze nemiche di questo insediamento."};
    // Introduces what was found and ends in a bare colon, without the trailing space that
    // string_FlankTroops has. Text joined directly to it would touch the colon, so it needs a line
    // break or a space first.
    static constexpr Localized string_Sc_foundEnemy{
        "Your scouts found enemy troops in the settlement:",
        "Tus exploradores han encontrado tropas enemigas en el asentamiento:",
        "Vos éclaireurs ont repéré des troupes ennemies dans la cité :",
        "Seus batedores encontraram tropas inimigas no povoado:",
        "I tuoi esploratori hanno trovato truppe nemiche nell’insediamento:"};
    // This and the next three sentences describe different enemy postures: ready to defend,
    // perhaps lying in ambush, about to attack, or behind the walls. Each is complete in itself
    // and has no place for a value.
    static constexpr Localized string_Sc_normalEnemy{"Enemy troops are ready to protect the settlement.",
                                                     "Las tropas enemigas están listas para defender el asentamiento.",
                                                     "Les troupes ennemies sont prêtes à défendre la cité.",
                                                     "As tropas inimigas estão prontas para defender o povoado.",
                                                     "Le truppe nemiche sono pronte a difendere l’insediamento."};
    // Every language hedges here (might, puede que, peut-être, podem, potrebbero), because the
    // ambush is only a possibility. A firmer translation would blur the difference from
    // string_Sc_enemyBlocking.
    static constexpr Localized string_Sc_riskOfAmbush{
        "Enemy troops might be expecting your arrival and might be preparing an ambush.",
        "Puede que las tropas enemigas esperen tu llegada y preparen una emboscada.",
        "Les troupes ennemies vous attendent peut-être et pourraient préparer une embuscade.",
        "As tropas inimigas podem estar à sua espera, preparando uma emboscada.",
        "Le truppe nemiche potrebbero attendere il tuo arrivo e preparare un’imboscata."};
    // States the coming attack as a fact, with no hedge, and speaks of an army where the
    // neighbouring sentences speak of troops.
    static constexpr Localized string_Sc_enemyBlocking{
        "Enemy army is expecting your arrival and they are preparing an attack.",
        "El ejército enemigo espera tu llegada y se dispone a atacar.",
        "L’armée ennemie vous attend et se prépare à attaquer.",
        "O exército inimigo está à sua espera e se prepara para atacar.",
        "L’esercito nemico attende il tuo arrivo e si prepara ad attaccare."};
    static constexpr Localized string_Sc_enemyBehindWalls{
        "Enemy troops have taken refuge behind settlement walls.",
        "Las tropas enemigas se han refugiado tras las murallas del asentamiento.",
        "Les troupes ennemies se sont retranchées derrière les murs de la cité.",
        "As tropas inimigas se refugiaram atrás das muralhas do povoado.",
        "Le truppe nemiche si sono rifugiate dietro le mura dell’insediamento."};
    static constexpr Localized string_Sc_battalionWord{"battalions", "batallón", "bataillon", "batalhão",
                                                       "battaglione"};
    // Describes scouts still travelling, so it promises no result; the findings have their own
    // sentences above.
    static constexpr Localized string_Sc_scoutsOnWay{
        "The scouts are on their way...", "Los exploradores están en camino…", "Les éclaireurs sont en route…",
        "Os batedores estão a caminho…", "Gli esploratori sono in cammino…"};

    // Flanking.
    static constexpr Localized text_Sc_prepEncirclement{"Prepare Flanking", "Preparar flanqueo",
                                                        "Préparer le débordement", "Preparar flanqueamento",
                                                        "Prepara aggiramento"};
    // The closing space separates the caption from its value: adding 3 gives "Flanking Troops: 3".
    // Without it the number would stick to the colon.
    static constexpr Localized string_FlankTroops{
        "Flanking Troops: ", "Tropas de flanqueo: ", "Troupes de débordement : ", "Tropas de flanqueamento: ",
        "Truppe di aggiramento: "};
    // Caption for the side names in _string_FlankSide, whose name differs only by the leading
    // underscore. Joined in English with element 0 it reads "Flanking Side: Left".
    static constexpr Localized string_FlankSide{"Flanking Side: ", "Lado del flanqueo: ", "Côté du débordement : ",
                                                "Lado do flanqueamento: ", "Lato dell’aggiramento: "};
    // Index 0 is left and 1 is right, so code that stores a side as a number must keep to this
    // order, or the player sees the opposite side named. Other indices are out of range, and
    // operator[] on std::array does not promise to check for them.
    static constexpr std::array<Localized, 2> _string_FlankSide{{
        {"Left", "Izquierda", "Gauche", "Esquerda", "Sinistra"},
        {"Right", "Derecha", "Droite", "Direita", "Destra"},
    }};
};

}  // namespace velmora
