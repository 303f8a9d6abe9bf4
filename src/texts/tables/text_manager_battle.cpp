/*
 * Builds the heading of the campaign statistics and holds the long announcements of the marathon's
 * boss events. The heading is put together anew on each call from a fixed caption and the
 * difficulty in the local campaign save, so it follows the save without any refresh. The
 * announcements are constant data, defined here so that the header carries only their declaration.
 * Nothing in this file changes the save or keeps state of its own.
 */
#include "texts/tables/text_manager_battle.h"

#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

// Returns a string by value, so the caller's text does not change if the save's difficulty does
// later. To show a new difficulty, call again.
std::string TextManagerBattle::string_difficulty() {
    // The code is copied once, so the check and the lookup below work on the same value.
    const Difficulty difficulty = record<LocalCampaignSave>().difficulty;
    // The check comes before the lookup because the code serves as an index into difficultyNames;
    // without it, a save with no valid difficulty would read outside the names. Such a save gives
    // an empty string rather than an error.
    return isValidCode(difficulty) ? difficultyNames[difficulty].str() : std::string();
}

// Depends on string_difficulty for its second line, and so on the campaign save being the one
// whose statistics are shown.
std::string TextManagerBattle::text_CS_Title() {
    // The line break is added even when there is no difficulty. In English a valid one gives
    // "Campaign Stats", a break and the name; an invalid one gives "Campaign Stats" followed by an
    // empty second line, so the heading keeps its two lines in both cases.
    return text_BA_DefeatLoadGame + "\n" + string_difficulty();
}

// The position is the boss event: 0 is the Gaul ambush, 1 the Iberians, 2 Massalia, 3 Rome and 4
// Velmora. This is not the order of the faction descriptions in the main menu, so a faction code
// must not be used as the index. Within an entry the languages run English, Spanish, French,
// Portuguese, Italian. constinit makes the compiler reject an initializer that would need to run
// at startup, so the texts are ready before any dynamic initialization. The outer double braces
// are needed for std::array, which wraps a plain array.
constinit const std::array<Localized, 5> TextManagerBattle::str_Mar_BossMsg{{
    {"Quiet woods, an open road, not a Gaul in sight. Too good to be true? It is: every tree has just grown a "
     "moustache. A vast horde has sprung its trap, and you are the guest of honor!",
     "Bosques tranquilos, camino despejado y ni un galo a la vista. ¿Demasiado bonito para ser verdad? Pues sí: a cada "
     "árbol le acaba de salir bigote. ¡Una horda inmensa ha cerrado su trampa y tú eres el invitado de honor!",
     "Des bois paisibles, une route dégagée, pas un Gaulois en vue. Trop beau pour être vrai ? En effet : chaque arbre "
     "vient de se laisser pousser la moustache. Une horde immense referme son piège, et vous êtes l’invité d’honneur !",
     "Bosques tranquilos, estrada livre, nenhum gaulês à vista. Bom demais para ser verdade? Pois é: cada árvore acaba "
     "de criar bigode. Uma horda imensa fechou a armadilha, e você é o convidado de honra!",
     "Boschi tranquilli, strada sgombra, nemmeno un Gallo in vista. Troppo bello per essere vero? Infatti: a ogni "
     "albero sono appena spuntati i baffi. Un’orda immensa ha fatto scattare la trappola, e l’ospite d’onore sei tu!"},
    {"Pleased with your victories so far? The Iberians would like a word. Those were only their skirmishers, sent "
     "ahead to keep you amused. That cloud of dust on the horizon is the army.",
     "¿Satisfecho con tus victorias? Los iberos tienen algo que decirte. Aquellos solo eran sus hostigadores, enviados "
     "para entretenerte. Esa polvareda en el horizonte es el ejército.",
     "Fier de vos victoires ? Les Ibères ont deux mots à vous dire. Ce n’étaient que leurs tirailleurs, envoyés pour "
     "vous distraire. Ce nuage de poussière à l’horizon, c’est l’armée.",
     "Satisfeito com suas vitórias? Os iberos têm um recado para você. Aqueles eram só os escaramuçadores, enviados "
     "para distraí-lo. Aquela nuvem de poeira no horizonte é o exército.",
     "Soddisfatto delle tue vittorie? Gli Iberi avrebbero due parole da dirti. Quelli erano solo i loro "
     "schermagliatori, mandati avanti a intrattenerti. Quel polverone all’orizzonte è l’esercito."},
    {"The Greek city of Massalia stands squarely in your way. Its philosophers have debated your request to pass, and "
     "the answer is no. The walls are high, and the garrison has drilled since breakfast. You will need a stronger "
     "argument.",
     "La ciudad griega de Masalia te cierra el paso. Sus filósofos han debatido tu petición de cruzar, y la respuesta "
     "es no. Las murallas son altas y la guarnición se entrena desde el alba. Necesitarás argumentos de más peso.",
     "La cité grecque de Massalia vous barre la route. Ses philosophes ont débattu de votre demande de passage, et "
     "c’est non. Les murs sont hauts et la garnison s’exerce depuis l’aube. Il vous faudra des arguments plus "
     "frappants.",
     "A cidade grega de Massália barra seu caminho. Os filósofos debateram seu pedido de passagem, e a resposta é não. "
     "As muralhas são altas e a guarnição treina desde a aurora. Você vai precisar de argumentos mais fortes.",
     "La città greca di Massalia ti sbarra la strada. I suoi filosofi hanno discusso la tua richiesta di passaggio, e "
     "la risposta è no. Le mura sono alte e la guarnigione si addestra dall’alba. Ti serviranno argomenti più solidi."},
    {"Congratulations: Rome has noticed you. It has gathered a huge army under a veteran with more scars than hair. "
     "Break his first line and you will meet the second. Guess what stands behind that one.",
     "Enhorabuena: Roma se ha fijado en ti. Ha reunido un ejército enorme al mando de un veterano con más cicatrices "
     "que pelo. Rompe su primera línea y darás con la segunda. Adivina qué hay detrás.",
     "Félicitations : Rome vous a remarqué. Elle a levé une armée immense, confiée à un vétéran qui a plus de "
     "cicatrices que de cheveux. Enfoncez sa première ligne et vous trouverez la deuxième. Devinez ce qui attend "
     "derrière.",
     "Parabéns: Roma reparou em você. Ela reuniu um exército enorme sob um veterano com mais cicatrizes do que cabelo. "
     "Rompa a primeira linha e você encontrará a segunda. Adivinhe o que vem depois.",
     "Complimenti: Roma si è accorta di te. Ha radunato un esercito enorme, guidato da un veterano con più cicatrici "
     "che capelli. Sfonda la sua prima linea e troverai la seconda. Indovina che cosa c’è dietro."},
    {"Your advance has cost the senators of Velmora their sleep, and now their savings. They have hired every "
     "mercenary who can lift a spear. The general in command is famous for never being where you expect him. Do keep "
     "an eye on your flanks.",
     "Tu avance les ha costado el sueño a los senadores de Velmoro, y ahora también los ahorros. Han contratado a todo "
     "mercenario capaz de alzar una lanza. Su general tiene fama de no estar nunca donde se le espera. No pierdas de "
     "vista tus flancos.",
     "Votre avancée a coûté le sommeil aux sénateurs de Velmora, et maintenant leurs économies. Ils ont engagé tout "
     "mercenaire capable de lever une lance. Leur général est célèbre pour n’être jamais là où on l’attend. Surveillez "
     "donc vos flancs.",
     "Seu avanço custou o sono aos senadores de Velmoro, e agora também as economias. Eles contrataram todo mercenário "
     "capaz de erguer uma lança. O general deles é famoso por nunca estar onde se espera. Fique de olho nos flancos.",
     "La tua avanzata è costata il sonno ai senatori di Velmorine, e ora anche i risparmi. Hanno assoldato ogni "
     "mercenario capace di reggere una lancia. Il loro generale è famoso per non trovarsi mai dove lo aspetti. Tieni "
     "d’occhio i fianchi."},
}};

}  // namespace velmora
