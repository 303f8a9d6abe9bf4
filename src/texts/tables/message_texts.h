/*
 * Keeps the campaign's messages in two ways. The short warnings are constants whose words stand
 * here, while the story and the random events are only declared and get their words in a source
 * file, so that editing those does not recompile everything that includes this header. The array
 * sizes are part of the declared types and have to change together with the definitions.
 */
#pragma once

#include <array>

#include "widgets/localized.h"

namespace velmora {

/// What the campaign tells the player: warnings, the story and the random events.
struct MessageTexts {
    static constexpr Localized text_Desertion_Title{"Desertion!", "¡Deserción!", "Désertion !", "Deserção!",
                                                    "Diserzione!"};
    // Gives no figure, so the limit can change without a new text.
    static constexpr Localized text_WS_overCapacityLimit{
        "Your army size exceeds the limit. Please address this issue to proceed with your movement.",
        "Tu ejército supera el límite de unidades. Redúcelo para poder seguir la marcha.",
        "Votre armée dépasse sa capacité. Réduisez-la pour reprendre la marche.",
        "Seu exército excede o limite de unidades. Reduza-o para seguir a marcha.",
        "Il tuo esercito supera il limite di unità. Riducilo per riprendere la marcia."};
    static constexpr Localized text_WS_skillPoints{
        "You have available skill points. You can allocate them to learn new abilities.",
        "Tienes puntos de habilidad disponibles. Úsalos para aprender nuevas habilidades.",
        "Vous avez des points de compétence. Dépensez-les pour acquérir de nouvelles compétences.",
        "Você tem pontos de habilidade disponíveis. Use-os para aprender novas habilidades.",
        "Hai punti abilità disponibili. Usali per apprendere nuove abilità."};
    // The closing space separates the colon from the equipment named after it.
    static constexpr Localized text_WS_newEquip{
        "New equipment captured from the enemy is now available for your troops: ",
        "Tus tropas ya disponen de nuevo equipo capturado al enemigo: ",
        "Vos troupes disposent d’un nouvel équipement pris à l’ennemi : ",
        "Suas tropas já dispõem de um novo equipamento tomado do inimigo: ",
        "Le tue truppe dispongono di nuovo equipaggiamento sottratto al nemico: "};

    // The pieces of the regions warning; the first two are followed by region names.
    static constexpr Localized text_WS_RegionsIssues_compliance{
        "Compliance levels are currently quite low and decreasing in ", "La obediencia es muy baja y sigue cayendo en ",
        "L’obéissance est très faible et continue de baisser en ",
        "A obediência está muito baixa e continua caindo na ", "L’obbedienza è molto bassa e continua a calare in "};
    // The two line breaks leave an empty line below the compliance part. With Gaul as the region,
    // the text ends in "significant issues in Gaul".
    static constexpr Localized text_WS_RegionsIssues_bandits{
        "\n\nThe presence of bandits is leading to significant issues in ",
        "\n\nLos bandidos causan graves problemas en ", "\n\nLes bandits causent de graves troubles en ",
        "\n\nOs bandidos causam graves problemas na ", "\n\nI banditi causano gravi problemi in "};
    // Starts with a line break because it follows the region names, which end without one.
    static constexpr Localized text_WS_RegionsIssues_complCons{
        "\nReduced compliance results in decreased collection of resources.",
        "\nCon menos obediencia se recaudan menos recursos.",
        "\nMoins une région obéit, moins elle fournit de ressources.",
        "\nCom menos obediência, arrecadam-se menos recursos.", "\nCon meno obbedienza si riscuotono meno risorse."};
    // The counterpart of text_WS_RegionsIssues_complCons for bandits, again on a line of its own.
    static constexpr Localized text_WS_RegionsIssues_banditsCons{
        "\nElevated bandit activity raises the risk of your convoys being targeted.",
        "\nCuantos más bandidos, más riesgo corren tus convoyes.",
        "\nPlus les bandits sont nombreux, plus vos convois sont menacés.",
        "\nQuanto mais bandidos, maior o risco para seus comboios.",
        "\nPiù banditi ci sono, più i tuoi convogli sono a rischio."};
    // Worded to suit low compliance, bandits or both, and set off by an empty line as the closing
    // advice.
    static constexpr Localized text_WS_RegionsIssues_solution{
        "\n\nAllocate additional resources to bolster the garrisoned forces and address these challenges.",
        "\n\nDestina más recursos a las guarniciones para poner remedio.",
        "\n\nConsacrez davantage de ressources aux garnisons pour y remédier.",
        "\n\nDestine mais recursos às guarnições para resolver a situação.",
        "\n\nDestina più risorse alle guarnigioni per porvi rimedio."};

    /// The story, in the order of the road. The last entry is empty.
    static const std::array<Localized, 21> text_event;

    // Random events: title and content by event, conclusions by outcome, decisions by choice.
    static const std::array<Localized, 15> text_REM_title;
    // Shares its index with text_REM_title: entry 4 of both is the lost supply carts.
    static const std::array<Localized, 15> text_REM_content;
    // Twenty entries: eleven for the events without a choice, then one for each of the nine
    // decisions.
    static const std::array<Localized, 20> text_REM_conclusion;
    // Nine entries: three for the noble captives, and two each for the uprising, the militia and
    // the plea for mercy.
    static const std::array<Localized, 9> text_REM_decisions;
};

}  // namespace velmora
