/*
 * Holds the long texts of the main menu: what the difficulty levels mean, what sets each playable
 * faction apart, and the patch notes. They are constant data, fixed at compile time, so they can
 * be read at any moment of startup and no call has to come first. Each text stands in five
 * languages, in the order English, Spanish, French, Portuguese, Italian. Markup tags and line
 * breaks are part of the strings, so whatever displays them must understand the tags or they will
 * appear as plain characters.
 */
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {

// Neighboring literals join into one string, and only a comma ends a language. If the comma after
// the English text were lost, the Spanish would be appended to it and French would move into the
// Spanish place. The blank lines between the languages make those commas easy to find. The level
// names are written out here in capitals, not taken from difficultyNames, so renaming a level
// means editing both. The effects are described in prose only: a change to how difficulty works
// needs a change in all five translations.
constinit const Localized TextManagerMainMenu::text_DifficultiesInfo{
    "Game Difficulty affects only enemy AI and its troop experience.\n\n"
    "<color=#FFFFFF>EASY:</color> AI rarely implements strategies.\n"
    "<color=#FFFFFF>NORMAL:</color> Balanced AI with moderately experienced troops, providing a standard challenge.\n"
    "<color=#FFFFFF>HARD:</color> Advanced AI that often flanks with highly experienced troops for a tougher "
    "challenge.\n"
    "<color=#FFFFFF>LEGENDARY:</color> Expert AI with veteran troops that employs all available strategies to defeat "
    "you",

    "La dificultad solo afecta a la IA enemiga y a la experiencia de sus tropas.\n\n"
    "<color=#FFFFFF>FÁCIL:</color> La IA rara vez recurre a estrategias.\n"
    "<color=#FFFFFF>NORMAL:</color> Una IA equilibrada, con tropas de cierta experiencia, para un reto moderado.\n"
    "<color=#FFFFFF>DIFÍCIL:</color> Una IA avanzada que flanquea a menudo con tropas muy curtidas, para un reto "
    "mayor.\n"
    "<color=#FFFFFF>LEGENDARIO:</color> Una IA experta, con tropas veteranas, que emplea todas sus estrategias para "
    "derrotarte.",

    "La difficulté n’agit que sur l’IA ennemie et sur l’expérience de ses troupes.\n\n"
    "<color=#FFFFFF>FACILE :</color> L’IA recourt rarement à la stratégie.\n"
    "<color=#FFFFFF>NORMAL :</color> Une IA équilibrée, aux troupes assez aguerries, pour un défi mesuré.\n"
    "<color=#FFFFFF>DIFFICILE :</color> Une IA avancée, aux troupes très aguerries, qui vous prend souvent de flanc.\n"
    "<color=#FFFFFF>LÉGENDAIRE :</color> Une IA experte, à la tête de vétérans, qui use de toutes les stratégies pour "
    "vous vaincre.",

    "A dificuldade afeta apenas a IA inimiga e a experiência de suas tropas.\n\n"
    "<color=#FFFFFF>FÁCIL:</color> A IA raramente recorre a estratégias.\n"
    "<color=#FFFFFF>NORMAL:</color> IA equilibrada, com tropas de alguma experiência, para um desafio moderado.\n"
    "<color=#FFFFFF>DIFÍCIL:</color> IA avançada, que costuma flanquear com tropas muito experientes, para um desafio "
    "maior.\n"
    "<color=#FFFFFF>LENDÁRIO:</color> IA especialista, com tropas veteranas, que usa todas as estratégias para "
    "derrotar você.",

    "La difficoltà influisce solo sull’IA nemica e sull’esperienza delle sue truppe.\n\n"
    "<color=#FFFFFF>FACILE:</color> L’IA ricorre di rado alla strategia.\n"
    "<color=#FFFFFF>NORMALE:</color> Un’IA equilibrata, con truppe di discreta esperienza, per una sfida nella media.\n"
    "<color=#FFFFFF>DIFFICILE:</color> Un’IA avanzata che ti aggira spesso con truppe molto esperte, per una sfida più "
    "dura.\n"
    "<color=#FFFFFF>LEGGENDARIO:</color> Un’IA esperta, con truppe veterane, che usa ogni strategia per sconfiggerti."};

// Entries are matched to factions by position: Velmora, Rome, Iberia, the Gauls, Massalia. They
// must follow the order of the Faction codes, or a faction would show another's text. Each one
// gives a colored name, a description, the bonus and the extra starting unit, which need not
// agree: Iberia gets cheaper light cavalry but starts with heavy cavalry. That unit is experienced
// for the first three factions and veteran for the last two, and the translations keep the
// difference. Literals break in mid-sentence, so the blank at the end of a piece is needed to keep
// words apart.
constinit const EnumArray<Faction, Localized, kPlayableFactions> TextManagerMainMenu::_str_FactionInfo{{
    {"<color=white>VELMORA</color>\nKnown for its versatile troops, Velmora excels in cavalry, boasting both light "
     "skirmisher cavalry for mobility and heavy cavalry capable of devastating "
     "charges.\n\n<color=white>BONUS</color>\nCheaper War Elephants\n\nBegins with an additional experienced War "
     "Elephants unit.",
     "<color=white>VELMORO</color>\nCélebre por la versatilidad de sus tropas, Velmoro destaca por su caballería: "
     "jinetes ligeros que "
     "hostigan sin descanso y jinetes pesados de carga devastadora.\n\n<color=white>VENTAJA</color>\nElefantes de "
     "Guerra más "
     "baratos\n\nEmpieza con una unidad experimentada adicional de Elefantes de Guerra.",
     "<color=white>VELMORA</color>\nRéputée pour ses troupes polyvalentes, Velmora brille par sa cavalerie : des "
     "cavaliers légers pour "
     "harceler, des cavaliers lourds aux charges dévastatrices.\n\n<color=white>BONUS</color>\nÉléphants de Guerre "
     "moins "
     "chers\n\nCommence avec une unité aguerrie d’Éléphants de Guerre en plus.",
     "<color=white>VELMORO</color>\nCélebre pela versatilidade de suas tropas, Velmoro se destaca na cavalaria: "
     "cavaleiros leves para "
     "fustigar e cavaleiros pesados de carga devastadora.\n\n<color=white>BÔNUS</color>\nElefantes de Guerra mais "
     "baratos\n\nComeça com "
     "uma unidade experiente adicional de Elefantes de Guerra.",
     "<color=white>VELMORINE</color>\nCelebre per le sue truppe versatili, Velmorine eccelle nella cavalleria: "
     "cavalieri leggeri per la "
     "schermaglia e cavalieri pesanti dalle cariche devastanti.\n\n<color=white>BONUS</color>\nElefanti da Guerra meno "
     "costosi\n\nInizia "
     "con un’unità esperta di Elefanti da Guerra in più."},
    {"<color=white>ROMAN REPUBLIC</color>\nDominated by well-equipped, disciplined forces, Rome's strength lies in its "
     "formidable heavy infantry, making it a force to be reckoned with on the "
     "battlefield.\n\n<color=white>BONUS</color>\nCheaper Heavy Infantry\n\nBegins with an additional experienced "
     "Heavy Infantry unit.",
     "<color=white>REPÚBLICA ROMANA</color>\nDisciplinada y bien equipada, Roma debe su fuerza a una formidable "
     "infantería pesada, temible "
     "en cualquier campo de batalla.\n\n<color=white>VENTAJA</color>\nInfantería Pesada más barata\n\nEmpieza con una "
     "unidad "
     "experimentada adicional de Infantería Pesada.",
     "<color=white>RÉPUBLIQUE ROMAINE</color>\nDisciplinée et bien équipée, Rome tire sa force d’une formidable "
     "infanterie lourde, redoutée "
     "sur tous les champs de bataille.\n\n<color=white>BONUS</color>\nInfanterie Lourde moins chère\n\nCommence avec "
     "une unité aguerrie "
     "d’Infanterie Lourde en plus.",
     "<color=white>REPÚBLICA ROMANA</color>\nDisciplinada e bem equipada, Roma deve sua força a uma formidável "
     "infantaria pesada, temida em "
     "qualquer campo de batalha.\n\n<color=white>BÔNUS</color>\nInfantaria Pesada mais barata\n\nComeça com uma "
     "unidade experiente "
     "adicional de Infantaria Pesada.",
     "<color=white>REPUBBLICA ROMANA</color>\nDisciplinata e ben equipaggiata, Roma deve la sua forza a una "
     "formidabile fanteria pesante, "
     "temuta su ogni campo di battaglia.\n\n<color=white>BONUS</color>\nFanteria Pesante meno costosa\n\nInizia con "
     "un’unità esperta di "
     "Fanteria Pesante in più."},
    {"<color=white>IBERIAN TRIBES</color>\nUnique among the factions, Iberia fields both heavy and light skirmisher "
     "cavalry, complemented by skilled slinger foot skirmishers, offering a diverse array of ranged "
     "attacks.\n\n<color=white>BONUS</color>\nCheaper Light Cavalry\n\nBegins with an additional experienced Heavy "
     "Cavalry unit.",
     "<color=white>TRIBUS IBERAS</color>\nSolo Iberia cuenta con caballería de hostigamiento tanto pesada como ligera. "
     "Con sus diestros "
     "honderos, dispone de ataques a distancia de todo tipo.\n\n<color=white>VENTAJA</color>\nCaballería Ligera más "
     "barata\n\nEmpieza con "
     "una unidad experimentada adicional de Caballería Pesada.",
     "<color=white>TRIBUS IBÈRES</color>\nSeule l’Ibérie aligne une cavalerie de harcèlement aussi bien lourde que "
     "légère. Avec ses habiles "
     "frondeurs, elle frappe de loin de bien des façons.\n\n<color=white>BONUS</color>\nCavalerie Légère moins "
     "chère\n\nCommence avec une "
     "unité aguerrie de Cavalerie Lourde en plus.",
     "<color=white>TRIBOS IBERAS</color>\nSó a Ibéria conta com cavalaria de escaramuça tanto pesada quanto leve. Com "
     "seus hábeis "
     "fundibulários, dispõe de ataques à distância de todo tipo.\n\n<color=white>BÔNUS</color>\nCavalaria Leve mais "
     "barata\n\nComeça com "
     "uma unidade experiente adicional de Cavalaria Pesada.",
     "<color=white>TRIBÙ IBERICHE</color>\nSolo l’Iberia schiera cavalleria da schermaglia sia pesante sia leggera. "
     "Con i suoi abili "
     "frombolieri, colpisce a distanza in molti modi.\n\n<color=white>BONUS</color>\nCavalleria Leggera meno "
     "costosa\n\nInizia con "
     "un’unità esperta di Cavalleria Pesante in più."},
    {"<color=white>GAUL TRIBES</color>\nStands out with its fierce and cost-effective berserker light infantry, "
     "supported by robust foot skirmishers armed with javelins, ideal for aggressive "
     "tactics.\n\n<color=white>BONUS</color>\nCheaper Light Infantry\n\nBegins with an additional veteran Light "
     "Infantry unit.",
     "<color=white>TRIBUS GALAS</color>\nDestacan por una infantería ligera feroz y barata, apoyada por recios "
     "hostigadores con jabalinas: "
     "ideales para las tácticas agresivas.\n\n<color=white>VENTAJA</color>\nInfantería Ligera más barata\n\nEmpieza "
     "con una unidad "
     "veterana adicional de Infantería Ligera.",
     "<color=white>TRIBUS GAULOISES</color>\nElles se distinguent par une infanterie légère féroce et peu coûteuse, "
     "appuyée de robustes "
     "tirailleurs à javelots : l’idéal pour l’offensive.\n\n<color=white>BONUS</color>\nInfanterie Légère moins "
     "chère\n\nCommence avec "
     "une unité de vétérans d’Infanterie Légère en plus.",
     "<color=white>TRIBOS GAULESAS</color>\nDestacam-se pela infantaria leve feroz e barata, apoiada por robustos "
     "escaramuçadores com "
     "dardos: ideais para táticas agressivas.\n\n<color=white>BÔNUS</color>\nInfantaria Leve mais barata\n\nComeça com "
     "uma unidade "
     "veterana adicional de Infantaria Leve.",
     "<color=white>TRIBÙ GALLICHE</color>\nSi distinguono per una fanteria leggera feroce ed economica, appoggiata da "
     "robusti "
     "schermagliatori con giavellotti: l’ideale per le tattiche aggressive.\n\n<color=white>BONUS</color>\nFanteria "
     "Leggera meno "
     "costosa\n\nInizia con un’unità veterana di Fanteria Leggera in più."},
    {"<color=white>MASSALIA</color>\nMassalia’s distinction lies in its light infantry wielding sarissas, providing "
     "exceptional line-holding capabilities on favorable terrain.\n\n<color=white>BONUS</color>\nCheaper troop level "
     "upgrades\n\nBegins with an additional veteran Archers unit.",
     "<color=white>MASALIA</color>\nMasalia se distingue por su infantería ligera armada con sarisas, que mantiene la "
     "línea como ninguna "
     "en terreno favorable.\n\n<color=white>VENTAJA</color>\nSubidas de nivel más baratas\n\nEmpieza con una unidad "
     "veterana adicional de "
     "arqueros.",
     "<color=white>MASSALIA</color>\nMassalia se distingue par son infanterie légère armée de sarisses, qui tient la "
     "ligne comme nulle "
     "autre en terrain favorable.\n\n<color=white>BONUS</color>\nMontées de niveau moins chères\n\nCommence avec une "
     "unité d’archers "
     "vétérans en plus.",
     "<color=white>MASSÁLIA</color>\nMassália se distingue pela infantaria leve armada de sarissas, que sustenta a "
     "linha como nenhuma outra "
     "em terreno favorável.\n\n<color=white>BÔNUS</color>\nSubidas de nível mais baratas\n\nComeça com uma unidade "
     "veterana adicional de "
     "arqueiros.",
     "<color=white>MASSALIA</color>\nMassalia si distingue per la fanteria leggera armata di sarisse, che su terreno "
     "favorevole tiene la "
     "linea come nessun’altra.\n\n<color=white>BONUS</color>\nPassaggi di livello meno costosi\n\nInizia con un’unità "
     "veterana di arcieri "
     "in più."},
}};

// The figures are plain text, not taken from the game's data: 55 settlements, seven historical
// battles, 16 maps and five factions. Each is repeated in every language, some as digits and some
// as words, so a new map means five edits and a search for "16" would not find a count written out
// as "seven". The five factions match the five entries of _str_FactionInfo above. Every heading
// needs its closing b tag, or the bold could run on into the paragraph below. As above, a comma
// ends each language.
constinit const Localized TextManagerMainMenu::text_PatchNotes{
    "<b>Version 1.0</b>\nWelcome, general. The army awaits your orders.\n\n"
    "<b>Campaign</b>\nMarch through 55 settlements, from Iberia over the Alps to the gates of Rome.\n\n"
    "<b>Battles</b>\nRefight seven historical battles, or set up your own on 16 maps.\n\n"
    "<b>Conquest Marathon</b>\nLead one of five factions through battle after battle, for as long as your army "
    "lasts.\n\n"
    "New to command? Begin with the Tutorial.",

    "<b>Versión 1.0</b>\nBienvenido, general. El ejército espera tus órdenes.\n\n"
    "<b>Campaña</b>\nRecorre 55 asentamientos, desde Iberia y a través de los Alpes hasta las puertas de Roma.\n\n"
    "<b>Batallas</b>\nRevive siete batallas históricas o prepara las tuyas en 16 mapas.\n\n"
    "<b>Maratón de conquista</b>\nGuía a una de las cinco facciones, batalla tras batalla, mientras tu ejército "
    "resista.\n\n"
    "¿Es tu primer mando? Empieza por el tutorial.",

    "<b>Version 1.0</b>\nBienvenue, général. L’armée attend vos ordres.\n\n"
    "<b>Campagne</b>\nTraversez 55 cités, de l’Ibérie aux portes de Rome en passant par les Alpes.\n\n"
    "<b>Batailles</b>\nRevivez sept batailles historiques ou composez les vôtres sur 16 cartes.\n\n"
    "<b>Marathon de conquête</b>\nMenez l’une des cinq factions de bataille en bataille, tant que votre armée "
    "tiendra.\n\n"
    "C’est votre premier commandement ? Commencez par le didacticiel.",

    "<b>Versão 1.0</b>\nBem-vindo, general. O exército aguarda suas ordens.\n\n"
    "<b>Campanha</b>\nPercorra 55 povoados, da Ibéria aos portões de Roma, passando pelos Alpes.\n\n"
    "<b>Batalhas</b>\nReviva sete batalhas históricas ou monte as suas em 16 mapas.\n\n"
    "<b>Maratona de conquista</b>\nLidere uma das cinco facções, batalha após batalha, enquanto seu exército "
    "resistir.\n\n"
    "É seu primeiro comando? Comece pelo tutorial.",

    "<b>Versione 1.0</b>\nBenvenuto, generale. L’esercito attende i tuoi ordini.\n\n"
    "<b>Campagna</b>\nAttraversa 55 insediamenti, dall’Iberia alle porte di Roma passando per le Alpi.\n\n"
    "<b>Battaglie</b>\nRivivi sette battaglie storiche o prepara le tue su 16 mappe.\n\n"
    "<b>Maratona di conquista</b>\nGuida una delle cinque fazioni, battaglia dopo battaglia, finché il tuo esercito "
    "resiste.\n\n"
    "È il tuo primo comando? Comincia dal tutorial."};

}  // namespace velmora
