/*
 * Defines five articles on leading the general's unit in battle and on what follows the fighting,
 * each as five complete texts in the order English, Spanish, French, Portuguese, Italian. The
 * first three describe connected rules: messengers ride out from the general, companions ride with
 * him, and the player can steer him directly. The other two cover the wounded, the loot and the
 * prisoners. No paragraph here contains a colon, so styledArticle tags the headings alone. Putting
 * a colon at byte index 28 or lower in a line would turn the words before it bold.
 */
#include "texts/help/articles.h"

namespace velmora {

// The rule for single units has an exception that is told elsewhere: info_controlHQ says that the
// general's combat behavior changes without a messenger. If either rule changes, read both
// articles. The number of messengers is given only as "few", so the text needs no edit when the
// amount is tuned. The horn that carries orders to the whole army is also the one heard in
// info_companions, and the two articles share its name in each language: "cuerno", "cor", "trompa"
// and "corno". The skill names Field Couriers and Swift Mounts are written into the text in
// translation.
const Localized info_messengers{
    "MESSENGERS\n\n"
    "An order to a single unit, such as a change of its combat or movement behavior, is carried by a messenger who "
    "sets out from the general's unit. It takes effect only when he arrives, and he must ride back before he can "
    "carry another.\n\n"
    "You have few messengers, so save them for the orders that matter, and keep the general near the part of the "
    "field where you will need them. Orders to the whole army are sounded on the horn and need none.\n\n"
    "The Field Couriers skill gives you more messengers, and Swift Mounts makes them faster.",

    "MENSAJEROS\n\n"
    "Una orden a una sola unidad, como un cambio de su modo de combate o de movimiento, la lleva un mensajero que "
    "parte de la unidad del general. Solo surte efecto cuando llega, y el mensajero debe regresar antes de poder "
    "llevar otra.\n\n"
    "Tienes pocos mensajeros, así que resérvalos para las órdenes importantes y mantén al general cerca de la zona "
    "donde vayas a necesitarlos. Las órdenes a todo el ejército se dan con el cuerno y no requieren ninguno.\n\n"
    "La habilidad Correos de campaña te da más mensajeros, y Monturas veloces los hace más rápidos.",

    "MESSAGERS\n\n"
    "Un ordre destiné à une seule unité, comme un changement de mode de combat ou de déplacement, est porté par un "
    "messager qui part de l’unité du général. Il ne prend effet qu’à son arrivée, et le messager doit revenir avant "
    "d’en porter un autre.\n\n"
    "Vos messagers sont peu nombreux. Réservez-les aux ordres qui comptent, et gardez le général près de l’endroit "
    "où vous en aurez besoin. Les ordres à toute l’armée sont sonnés au cor et n’en demandent aucun.\n\n"
    "La compétence Estafettes vous donne plus de messagers, et Montures rapides les rend plus véloces.",

    "MENSAGEIROS\n\n"
    "Uma ordem a uma única unidade, como a mudança do modo de combate ou de movimento, é levada por um mensageiro "
    "que parte da unidade do general. Ela só tem efeito quando ele chega, e o mensageiro precisa voltar antes de "
    "levar outra.\n\n"
    "Você tem poucos mensageiros, por isso guarde-os para as ordens importantes e mantenha o general perto de onde "
    "vai precisar deles. As ordens a todo o exército são dadas com a trompa e dispensam mensageiros.\n\n"
    "A habilidade Correios de campanha dá mais mensageiros, e Montarias velozes os torna mais rápidos.",

    "MESSAGGERI\n\n"
    "Un ordine a una singola unità, come un cambio del modo di combattimento o di movimento, viene portato da un "
    "messaggero che parte dall’unità del generale. Ha effetto solo al suo arrivo, e il messaggero deve tornare prima "
    "di poterne portare un altro.\n\n"
    "Hai pochi messaggeri, quindi riservali agli ordini che contano e tieni il generale vicino alla zona in cui ti "
    "serviranno. Gli ordini a tutto l’esercito si danno con il corno e non ne richiedono.\n\n"
    "L’abilità Staffette ti dà più messaggeri, e Destrieri veloci li rende più rapidi."};

// The figures 1 and 3 for the skill's two levels are typed into each language, and the noun agrees
// with the first of them. If the first level came to allow 2, "1 follower" would have to become "2
// followers", and "1 seguidor", "1 compagnon" and "1 seguace" would need their plurals too.
// English calls the units companions in the heading but followers in the skill and slot names,
// while the other languages keep to one word throughout. A search for a single English word
// therefore misses part of the article. The steps assume that the reader can take control of the
// general, which info_controlHQ explains.
const Localized info_companions{
    "COMPANIONS\n\n"
    "With the Follower Regiment skill, cavalry and elephants can ride with the general as his companions, so that "
    "you can lead them round a flank yourself. Its first level allows 1 follower and its second allows 3.\n\n"
    "Take control of the general and tap an empty follower slot. A horn sounds, and the closest available unit joins "
    "him, breaking into a run at once. If none is near enough, nobody answers.\n\n"
    "A companion stops following when it enters combat, or when you tap its slot again to release it.",

    "SEGUIDORES\n\n"
    "Con la habilidad Regimiento de seguidores, la caballería y los elefantes pueden acompañar al general, de modo "
    "que tú mismo los guíes hacia un flanco. Su primer nivel permite 1 seguidor y el segundo, 3.\n\n"
    "Toma el control del general y toca una casilla de seguidor vacía. Suena un cuerno y se le une la unidad "
    "disponible más cercana, que echa a correr de inmediato. Si no hay ninguna lo bastante cerca, nadie responde.\n\n"
    "Un seguidor deja de serlo cuando entra en combate o cuando vuelves a tocar su casilla para liberarlo.",

    "COMPAGNONS\n\n"
    "Avec la compétence Régiment de compagnons, la cavalerie et les éléphants peuvent suivre le général, ce qui vous "
    "permet de mener vous-même un débordement. Son premier niveau autorise 1 compagnon, et le second 3.\n\n"
    "Prenez le contrôle du général et touchez un emplacement de compagnon vide. Un cor retentit, et l’unité "
    "disponible la plus proche le rejoint en se mettant aussitôt à courir. Si aucune n’est assez près, personne ne "
    "répond.\n\n"
    "Un compagnon cesse de suivre quand il engage le combat, ou quand vous touchez de nouveau son emplacement pour "
    "le libérer.",

    "SEGUIDORES\n\n"
    "Com a habilidade Regimento de seguidores, a cavalaria e os elefantes podem acompanhar o general, para que você "
    "mesmo os conduza até um flanco. O primeiro nível permite 1 seguidor, e o segundo, 3.\n\n"
    "Assuma o controle do general e toque em um espaço de seguidor vazio. Uma trompa soa, e a unidade disponível "
    "mais próxima se junta a ele, passando logo a correr. Se nenhuma estiver perto o bastante, ninguém responde.\n\n"
    "Um seguidor deixa de seguir quando entra em combate ou quando você toca de novo em seu espaço para liberá-lo.",

    "SEGUACI\n\n"
    "Con l’abilità Reggimento di seguaci, la cavalleria e gli elefanti possono accompagnare il generale, così che tu "
    "stesso possa guidarli in un aggiramento. Il primo livello consente 1 seguace, il secondo 3.\n\n"
    "Prendi il controllo del generale e tocca una casella di seguace vuota. Suona un corno, e l’unità disponibile più "
    "vicina lo raggiunge mettendosi subito a correre. Se nessuna è abbastanza vicina, nessuno risponde.\n\n"
    "Un seguace smette di seguire quando entra in combattimento, o quando tocchi di nuovo la sua casella per "
    "liberarlo."};

// The length of a heading is free, because styledArticle passes it straight to rubric and the
// 28-byte limit is tested only in styledLine. The French heading shows this: it has 30 characters,
// and 36 bytes in UTF-8, yet it is tagged as a whole. The warning at the end gives the loss of
// defense as a half, spelled out as a word in each language, so a search for a digit will not find
// it. It speaks of any unit on its way to an ordered place, not of the general alone, and must
// stay that general when it is reworded.
const Localized info_controlHQ{
    "CONTROL OF GENERAL'S UNIT\n\n"
    "The general's unit is the only one that you can steer directly. Tap the general's button to take control, then "
    "tap the field wherever you want him to go. He sets off at a run, and his combat behavior can be changed without "
    "a messenger.\n\n"
    "Use him to strike an exposed flank, to shorten your messengers' ride or to get him out of danger.\n\n"
    "Tap the button again to give up control. He will then seek out the enemy by himself, like any other unit.\n\n"
    "Take care when you pull him out of a melee. A unit that is moving to an ordered place has only half of its "
    "defense.",

    "CONTROL DE LA UNIDAD DEL GENERAL\n\n"
    "La unidad del general es la única que puedes dirigir directamente. Toca el botón del general para tomar el "
    "control y después toca el lugar del campo al que quieras que vaya. Parte a la carrera, y su modo de combate se "
    "cambia sin mensajeros.\n\n"
    "Úsalo para golpear un flanco descubierto, acortar el viaje de tus mensajeros o sacarlo del peligro.\n\n"
    "Vuelve a tocar el botón para dejar el control. Entonces buscará al enemigo por su cuenta, como cualquier otra "
    "unidad.\n\n"
    "Ten cuidado al sacarlo de un cuerpo a cuerpo. Una unidad que se dirige al lugar ordenado solo tiene la mitad de "
    "su defensa.",

    "CONTRÔLE DE L’UNITÉ DU GÉNÉRAL\n\n"
    "L’unité du général est la seule que vous puissiez diriger vous-même. Touchez le bouton du général pour en "
    "prendre le contrôle, puis touchez le terrain là où il doit aller. Il part au galop, et son mode de combat se "
    "change sans messager.\n\n"
    "Servez-vous-en pour frapper un flanc découvert, raccourcir le trajet de vos messagers ou le tirer du danger.\n\n"
    "Touchez de nouveau le bouton pour rendre le contrôle. Il cherchera alors l’ennemi de lui-même, comme toute "
    "autre unité.\n\n"
    "Prenez garde en le retirant d’une mêlée. Une unité qui se rend à l’endroit ordonné n’a que la moitié de sa "
    "défense.",

    "CONTROLE DA UNIDADE DO GENERAL\n\n"
    "A unidade do general é a única que você pode conduzir diretamente. Toque no botão do general para assumir o "
    "controle e depois toque no ponto do campo para onde ele deve ir. Ele parte correndo, e seu modo de combate muda "
    "sem mensageiros.\n\n"
    "Use-o para atingir um flanco exposto, encurtar o trajeto dos mensageiros ou tirá-lo do perigo.\n\n"
    "Toque de novo no botão para deixar o controle. Ele passará a procurar o inimigo por conta própria, como "
    "qualquer outra unidade.\n\n"
    "Cuidado ao tirá-lo de um corpo a corpo. Uma unidade a caminho do lugar ordenado tem apenas metade da defesa.",

    "CONTROLLO DELL’UNITÀ DEL GENERALE\n\n"
    "L’unità del generale è l’unica che puoi guidare direttamente. Tocca il pulsante del generale per prenderne il "
    "controllo, poi tocca il punto del campo in cui vuoi che vada. Parte di corsa, e il suo modo di combattimento si "
    "cambia senza messaggeri.\n\n"
    "Usalo per colpire un fianco scoperto, accorciare il tragitto dei messaggeri o toglierlo dal pericolo.\n\n"
    "Tocca di nuovo il pulsante per lasciare il controllo. Cercherà allora il nemico da solo, come ogni altra "
    "unità.\n\n"
    "Fa’ attenzione quando lo ritiri da una mischia. Un’unità diretta al punto ordinato ha solo metà della sua "
    "difesa."};

// The exception here is the elephants, whereas the desertion described in info_resources spares
// the general's unit. The two lists are separate, and a change to one does not carry over to the
// other. The remark that healed men cost no equipment rests on info_resources as well, where
// equipment makes good a battalion's casualties. Recovery and the return of a destroyed unit are
// described without figures, only with the skills that improve them, Field Medics and Second
// Chance. The French text has a semicolon with a space before it, which has no effect on styling,
// since styledLine looks for ':' alone.
const Localized info_woundedHealing{
    "WOUNDED TROOPS HEALING\n\n"
    "Not every soldier who falls is dead. After each battle, some of the wounded of every unit but the elephants "
    "return to its ranks, fully healed. The Field Medics skill saves more of them.\n\n"
    "Healed soldiers cost no equipment or training, and the unit keeps all its experience, which makes them far more "
    "valuable than replacements.\n\n"
    "Even a destroyed unit may be formed again from a handful of survivors. The Second Chance skill makes this more "
    "likely.",

    "CURACIÓN DE LOS HERIDOS\n\n"
    "No todos los soldados que caen están muertos. Tras cada batalla, parte de los heridos de cada unidad, salvo los "
    "elefantes, vuelven a sus filas totalmente curados. La habilidad Médicos de campaña salva a más.\n\n"
    "Los soldados curados no cuestan equipo ni instrucción, y la unidad conserva toda su experiencia, por lo que "
    "valen mucho más que los reemplazos.\n\n"
    "Incluso una unidad destruida puede rehacerse con un puñado de supervivientes. La habilidad Segunda oportunidad "
    "lo hace más probable.",

    "GUÉRISON DES BLESSÉS\n\n"
    "Tous les soldats qui tombent ne sont pas morts. Après chaque bataille, une partie des blessés de chaque unité, "
    "sauf les éléphants, reprennent leur place, entièrement guéris. La compétence Médecins de campagne en sauve "
    "davantage.\n\n"
    "Les soldats guéris ne coûtent ni équipement ni entraînement, et l’unité garde toute son expérience ; ils valent "
    "donc bien plus que des remplaçants.\n\n"
    "Même une unité détruite peut se reformer autour d’une poignée de survivants. La compétence Seconde chance rend "
    "cela plus probable.",

    "CURA DOS FERIDOS\n\n"
    "Nem todo soldado que tomba está morto. Após cada batalha, parte dos feridos de cada unidade, exceto os "
    "elefantes, volta às fileiras totalmente curada. A habilidade Médicos de campanha salva mais deles.\n\n"
    "Os soldados curados não custam equipamento nem treinamento, e a unidade conserva toda a experiência, por isso "
    "valem muito mais que substitutos.\n\n"
    "Até uma unidade destruída pode se refazer com um punhado de sobreviventes. A habilidade Segunda chance torna "
    "isso mais provável.",

    "GUARIGIONE DEI FERITI\n\n"
    "Non tutti i soldati che cadono sono morti. Dopo ogni battaglia, una parte dei feriti di ogni unità, tranne gli "
    "elefanti, torna nei ranghi del tutto guarita. L’abilità Medici da campo ne salva di più.\n\n"
    "I soldati guariti non costano equipaggiamento né addestramento, e l’unità conserva tutta la sua esperienza, "
    "perciò valgono molto più dei rimpiazzi.\n\n"
    "Persino un’unità distrutta può ricostituirsi attorno a un pugno di superstiti. L’abilità Seconda occasione lo "
    "rende più probabile."};

// The heading is also the name of a skill that the first paragraph mentions, and the two match in
// all five languages, as in "BOTÍN DE BATALLA" and "Botín de batalla". Renaming the skill means
// changing both places in each text. Gold, supplies and equipment appear in the same order and
// under the same names as the terms in info_resources, so a reader can look them up there. The
// last paragraph pairs each of three fates for prisoners with its own gain: execution with
// compliance, sale with gold, and sending them to the Senate with its support. Keep the pairs
// together when rewording a translation.
const Localized info_battleLoot{
    "BATTLE LOOT\n\n"
    "After a victory your soldiers strip the enemy's camp of gold, supplies and equipment. The larger the defeated "
    "army, the richer the loot, and the Battle Loot skill adds to it.\n\n"
    "You gain much more if your troops raid the camp during the battle, and most of all if they destroy it.\n\n"
    "The enemy can do the same to you. If your own camp is damaged, you lose part of the resources that the army "
    "carries, so think twice before leaving it unguarded.\n\n"
    "Fleeing enemies whom your troops catch become prisoners. After the battle you may execute them to raise the "
    "region's compliance, sell them for gold or send them to the Senate to win its support.",

    "BOTÍN DE BATALLA\n\n"
    "Tras una victoria, tus soldados despojan el campamento enemigo de oro, víveres y equipo. Cuanto mayor sea el "
    "ejército derrotado, más rico será el botín, y la habilidad Botín de batalla lo aumenta.\n\n"
    "Ganarás mucho más si tus tropas saquean el campamento durante la batalla, sobre todo si lo destruyen.\n\n"
    "El enemigo puede hacerte lo mismo. Si tu campamento sufre daños, pierdes parte de los recursos que lleva el "
    "ejército, así que piénsalo dos veces antes de dejarlo sin protección.\n\n"
    "Los enemigos en fuga a los que alcanzan tus tropas caen prisioneros. Tras la batalla puedes ejecutarlos para "
    "aumentar la obediencia de la región, venderlos por oro o enviarlos al Senado para ganar su apoyo.",

    "BUTIN DE BATAILLE\n\n"
    "Après une victoire, vos soldats vident le camp ennemi de son or, de ses vivres et de son équipement. Plus "
    "l’armée vaincue est grande, plus le butin est riche, et la compétence Butin de bataille l’augmente encore.\n\n"
    "Vous gagnez bien plus si vos troupes pillent le camp pendant la bataille, surtout si elles le détruisent.\n\n"
    "L’ennemi peut vous rendre la pareille. Si votre camp est endommagé, vous perdez une partie des ressources de "
    "l’armée ; réfléchissez à deux fois avant de le laisser sans garde.\n\n"
    "Les fuyards que vos troupes rattrapent sont faits prisonniers. Après la bataille, vous pouvez les exécuter pour "
    "accroître l’obéissance de la région, les vendre contre de l’or ou les envoyer au Sénat pour gagner son soutien.",

    "ESPÓLIO DE BATALHA\n\n"
    "Após uma vitória, seus soldados levam do acampamento inimigo ouro, suprimentos e equipamento. Quanto maior o "
    "exército derrotado, mais rico o espólio, e a habilidade Espólio de batalha o aumenta.\n\n"
    "Você ganha muito mais se suas tropas saquearem o acampamento durante a batalha, sobretudo se o destruírem.\n\n"
    "O inimigo pode fazer o mesmo com você. Se o seu acampamento for danificado, você perde parte dos recursos que o "
    "exército carrega, por isso pense duas vezes antes de deixá-lo desprotegido.\n\n"
    "Os inimigos em fuga que suas tropas alcançam viram prisioneiros. Após a batalha, você pode executá-los para "
    "aumentar a obediência da região, vendê-los por ouro ou enviá-los ao Senado para ganhar apoio.",

    "BOTTINO DI BATTAGLIA\n\n"
    "Dopo una vittoria i tuoi soldati spogliano l’accampamento nemico di oro, provviste ed equipaggiamento. Più "
    "grande è l’esercito sconfitto, più ricco è il bottino, e l’abilità Bottino di battaglia lo accresce.\n\n"
    "Ottieni molto di più se le tue truppe razziano l’accampamento durante la battaglia, soprattutto se lo "
    "distruggono.\n\n"
    "Il nemico può fare altrettanto con te. Se il tuo accampamento viene danneggiato, perdi parte delle risorse "
    "dell’esercito, quindi pensaci due volte prima di lasciarlo incustodito.\n\n"
    "I nemici in fuga raggiunti dalle tue truppe diventano prigionieri. Dopo la battaglia puoi giustiziarli per "
    "aumentare l’obbedienza della regione, venderli in cambio d’oro o inviarli al Senato per ottenerne il sostegno."};

}  // namespace velmora
