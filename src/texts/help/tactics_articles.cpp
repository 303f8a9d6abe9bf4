/*
 * Holds seven encyclopedia articles on fighting a battle, each a single Localized with the same
 * text in English, Spanish, French, Portuguese and Italian, in that order. Adjacent literals join
 * with nothing between them, so each piece has to end in its own space or line break. Only a comma
 * parts two languages: drop one and two texts run together while the later ones move to the wrong
 * language. HelpEntry keeps its text by reference, so an article must outlive the entry made from
 * it, as these do at namespace scope. The texts state rules and figures of the game, which have to
 * change in five places together.
 */
#include "texts/help/articles.h"

namespace velmora {

const Localized info_battlePlans{
    "BATTLE PLANS\n\n"
    "While deploying, you can give each unit its orders for three battle plans, numbered I, II and III. A plan holds "
    "a combat behavior, a movement behavior and a maneuver, such as moving out to one side or guarding the camp.\n\n"
    "All units start in Plan I. When you activate another plan from the army orders, the general's horn sounds and "
    "every unit switches at once, with no need for messengers.\n\n"
    "You might hold the center on the defensive in Plan I, loose the cavalry in Plan II and throw everyone forward "
    "in Plan III. Plan III also calls in any cavalry that you have sent round the enemy's flank.",

    "PLANES DE BATALLA\n\n"
    "Durante el despliegue puedes dar a cada unidad sus órdenes para tres planes de batalla, llamados I, II y III. "
    "Un plan consta de un modo de combate, un modo de movimiento y una maniobra, como abrirse hacia un lado o "
    "proteger el campamento.\n\n"
    "Todas las unidades empiezan con el Plan I. Cuando activas otro plan en las órdenes al ejército, suena el cuerno "
    "del general y todas cambian a la vez, sin necesidad de mensajeros.\n\n"
    "Podrías aguantar a la defensiva en el centro con el Plan I, soltar a la caballería con el Plan II y lanzar a "
    "todos al ataque con el Plan III. El Plan III también hace entrar a la caballería que hayas enviado a flanquear "
    "al enemigo.",

    "PLANS DE BATAILLE\n\n"
    "Pendant le déploiement, vous pouvez donner à chaque unité ses ordres pour trois plans de bataille, numérotés I, "
    "II et III. Un plan comprend un mode de combat, un mode de déplacement et une manœuvre, comme s’écarter d’un "
    "côté ou garder le camp.\n\n"
    "Toutes les unités commencent avec le Plan I. Quand vous en activez un autre dans les ordres à l’armée, le cor "
    "du général retentit et toutes changent aussitôt, sans messager.\n\n"
    "Vous pourriez tenir le centre sur la défensive au Plan I, lâcher la cavalerie au Plan II et lancer tout le "
    "monde en avant au Plan III. Le Plan III fait aussi entrer la cavalerie que vous avez envoyée déborder l’ennemi.",

    "PLANOS DE BATALHA\n\n"
    "Durante o posicionamento, você pode dar a cada unidade suas ordens para três planos de batalha, chamados I, II "
    "e III. Um plano reúne um modo de combate, um modo de movimento e uma manobra, como abrir para um lado ou "
    "proteger o acampamento.\n\n"
    "Todas as unidades começam no Plano I. Quando você ativa outro plano nas ordens ao exército, a trompa do general "
    "soa e todas mudam ao mesmo tempo, sem precisar de mensageiros.\n\n"
    "Você poderia manter o centro na defensiva no Plano I, soltar a cavalaria no Plano II e lançar todos ao ataque no "
    "Plano III. O Plano III também chama a cavalaria que você tiver enviado para flanquear o inimigo.",

    "PIANI DI BATTAGLIA\n\n"
    "Durante lo schieramento puoi dare a ogni unità i suoi ordini per tre piani di battaglia, chiamati I, II e III. "
    "Un piano comprende un modo di combattimento, un modo di movimento e una manovra, come allargarsi su un lato o "
    "presidiare l’accampamento.\n\n"
    "Tutte le unità iniziano con il Piano I. Quando ne attivi un altro dagli ordini all’esercito, suona il corno del "
    "generale e tutte cambiano all’istante, senza bisogno di messaggeri.\n\n"
    "Potresti tenere il centro sulla difensiva nel Piano I, scatenare la cavalleria nel Piano II e lanciare tutti "
    "all’attacco nel Piano III. Il Piano III fa anche entrare in campo la cavalleria che hai mandato ad aggirare il "
    "nemico."};

// The advice to keep the line closed rests on the same rule as the item on neighbors in
// info_morale: friends beside and behind help a unit, and being surrounded breaks it. The
// exception for an ambush is told again in info_formations, so a change to it touches both
// articles. A cell must be free to take a unit, whichever way the unit is moved. Portuguese uses
// "posicionamento" for the deployment phase, here and in the articles on plans and formations, so
// a heading with that word would name the phase and not this article's subject.
const Localized info_positioning{
    "POSITIONING\n\n"
    "Before the battle you can place your units on any free cell of the deployment grid. Select a unit and tap a "
    "cell, or simply drag it there. You can also select several units and move them together.\n\n"
    "Keep the line closed. A unit fights better and stands longer with friends beside and behind it, and much worse "
    "with enemies on its flanks.\n\n"
    "If your army is ambushed, there is no time to deploy, and it must fight where it stands.",

    "COLOCACIÓN\n\n"
    "Antes de la batalla puedes colocar tus unidades en cualquier casilla libre de la cuadrícula de despliegue. "
    "Selecciona una unidad y toca una casilla, o arrástrala hasta allí. También puedes seleccionar varias unidades y "
    "moverlas juntas.\n\n"
    "Mantén la línea cerrada. Una unidad lucha mejor y aguanta más con aliados a los lados y detrás, y mucho peor "
    "con enemigos en los flancos.\n\n"
    "Si tu ejército cae en una emboscada, no hay tiempo para desplegarse y tendrá que luchar donde esté.",

    "PLACEMENT\n\n"
    "Avant la bataille, vous pouvez placer vos unités sur n’importe quelle case libre de la grille de déploiement. "
    "Sélectionnez une unité puis touchez une case, ou faites-la simplement glisser. Vous pouvez aussi en "
    "sélectionner plusieurs et les déplacer ensemble.\n\n"
    "Gardez la ligne serrée. Une unité se bat mieux et tient plus longtemps avec des alliés à ses côtés et derrière "
    "elle, et bien moins avec des ennemis sur ses flancs.\n\n"
    "Si votre armée tombe dans une embuscade, elle n’a pas le temps de se déployer et doit combattre sur place.",

    "DISPOSIÇÃO DAS UNIDADES\n\n"
    "Antes da batalha, você pode colocar suas unidades em qualquer casa livre da grade de posicionamento. Selecione "
    "uma unidade e toque em uma casa, ou simplesmente arraste-a até lá. Também é possível selecionar várias unidades "
    "e movê-las juntas.\n\n"
    "Mantenha a linha fechada. Uma unidade luta melhor e resiste mais com aliados ao lado e atrás, e muito pior com "
    "inimigos nos flancos.\n\n"
    "Se o seu exército cair em uma emboscada, não haverá tempo para se posicionar, e ele terá de lutar onde estiver.",

    "POSIZIONAMENTO\n\n"
    "Prima della battaglia puoi collocare le tue unità in qualsiasi casella libera della griglia di schieramento. "
    "Seleziona un’unità e tocca una casella, oppure trascinala fin lì. Puoi anche selezionare più unità e spostarle "
    "insieme.\n\n"
    "Tieni la linea serrata. Un’unità combatte meglio e resiste più a lungo con alleati accanto e alle spalle, e "
    "molto peggio con nemici sui fianchi.\n\n"
    "Se il tuo esercito cade in un’imboscata, non c’è tempo per schierarsi e dovrà combattere dove si trova."};

// Choosing a formation places the whole army, so the text puts moving single units after it:
// adjustments made by hand build on the formation. The groups named as shown in the pictures are
// infantry, cavalry, skirmishers and general, and the sentence has to stay true of the pictures if
// either changes. As in info_positioning, an ambush leaves no deployment and so no choice. The
// English and French headings are the same word, so tell the two blocks apart by their place or
// their body, not by the heading.
const Localized info_formations{
    "FORMATIONS\n\n"
    "You need not place your units one by one. During deployment, open the formations and choose one, and the whole "
    "army takes up its positions at once. Each picture shows where the infantry, cavalry, skirmishers and general "
    "will stand.\n\n"
    "A formation is only a starting point. You can still move any unit to suit the ground and the enemy.\n\n"
    "When your army is ambushed, there is no time to choose one.",

    "FORMACIONES\n\n"
    "No hace falta colocar las unidades una a una. Durante el despliegue, abre las formaciones y elige una, y todo "
    "el ejército ocupará sus puestos al instante. Cada dibujo muestra dónde quedarán la infantería, la caballería, "
    "los hostigadores y el general.\n\n"
    "Una formación es solo un punto de partida. Después puedes mover cualquier unidad para adaptarte al terreno y al "
    "enemigo.\n\n"
    "Si tu ejército cae en una emboscada, no hay tiempo para elegir ninguna.",

    "FORMATIONS\n\n"
    "Inutile de placer vos unités une à une. Pendant le déploiement, ouvrez les formations et choisissez-en une ; "
    "toute l’armée prend aussitôt position. Chaque schéma montre où se tiendront l’infanterie, la cavalerie, les "
    "tirailleurs et le général.\n\n"
    "Une formation n’est qu’un point de départ. Vous pouvez encore déplacer chaque unité selon le terrain et "
    "l’ennemi.\n\n"
    "Quand votre armée tombe dans une embuscade, le temps manque pour en choisir une.",

    "FORMAÇÕES\n\n"
    "Não é preciso colocar as unidades uma a uma. Durante o posicionamento, abra as formações e escolha uma, e o "
    "exército inteiro ocupará seus postos de imediato. Cada desenho mostra onde ficarão a infantaria, a cavalaria, "
    "os escaramuçadores e o general.\n\n"
    "Uma formação é só um ponto de partida. Você ainda pode mover qualquer unidade conforme o terreno e o "
    "inimigo.\n\n"
    "Quando seu exército cai em uma emboscada, não há tempo para escolher nenhuma.",

    "FORMAZIONI\n\n"
    "Non occorre collocare le unità una per una. Durante lo schieramento apri le formazioni e scegline una, e tutto "
    "l’esercito prenderà subito posizione. Ogni schema mostra dove staranno la fanteria, la cavalleria, gli "
    "schermagliatori e il generale.\n\n"
    "Una formazione è solo un punto di partenza. Puoi sempre spostare qualsiasi unità in base al terreno e al "
    "nemico.\n\n"
    "Quando il tuo esercito cade in un’imboscata, non c’è tempo per sceglierne una."};

// The percentages are relative to the unit's normal values. Where Balanced gives 100 damage and
// 100 defense, Aggressive gives 135 and 70, and Defensive gives 65 in the melee and 130. A
// defensive unit that shoots still deals its full 100, so the limit to the melee must not be lost
// in a translation. French writes a space before the percent sign, so a search for "35%" finds the
// other four languages and misses that one. The closing paragraph sets two ways of changing
// against each other: a messenger reaches one unit and takes longer with distance, the horn
// reaches the whole army.
const Localized info_combatBehaviour{
    "COMBAT BEHAVIOUR\n"
    "Aggressive: the unit pushes into the enemy in front. It deals 35% more damage with 30% less defense, so expect "
    "heavy losses on both sides.\n\n"
    "Defensive: the unit slowly gives ground. It has 30% more defense and deals 35% less damage in the melee. Its "
    "ranged damage is unchanged.\n\n"
    "Balanced: the default. The unit holds its place, with its normal attack and defense.\n\n"
    "Before the battle, set each unit's behavior for each of the three plans. During the fight you can change it by "
    "messenger, which takes longer the further the unit is from the general, or for the whole army with the horn.",

    "MODO DE COMBATE\n"
    "Agresivo: la unidad empuja al enemigo que tiene delante. Causa un 35% más de daño con un 30% menos de defensa, "
    "así que habrá muchas bajas en ambos bandos.\n\n"
    "Defensivo: la unidad cede terreno poco a poco. Tiene un 30% más de defensa y causa un 35% menos de daño cuerpo "
    "a cuerpo. Su daño a distancia no cambia.\n\n"
    "Equilibrado: el modo inicial. La unidad se mantiene en su sitio, con su ataque y su defensa normales.\n\n"
    "Antes de la batalla, fija el modo de cada unidad para cada uno de los tres planes. Durante la lucha puedes "
    "cambiarlo con un mensajero, que tarda más cuanto más lejos esté la unidad del general, o para todo el ejército "
    "con el cuerno.",

    "MODE DE COMBAT\n"
    "Agressif : l’unité repousse l’ennemi qui lui fait face. Elle inflige 35 % de dégâts en plus avec 30 % de "
    "défense en moins ; attendez-vous à de lourdes pertes des deux côtés.\n\n"
    "Défensif : l’unité cède lentement du terrain. Elle a 30 % de défense en plus et inflige 35 % de dégâts en moins "
    "en mêlée. Ses dégâts à distance ne changent pas.\n\n"
    "Équilibré : le mode par défaut. L’unité reste à sa place, avec son attaque et sa défense normales.\n\n"
    "Avant la bataille, fixez le mode de chaque unité pour chacun des trois plans. Pendant le combat, vous pouvez le "
    "changer par messager, ce qui est d’autant plus long que l’unité est loin du général, ou pour toute l’armée au "
    "son du cor.",

    "MODO DE COMBATE\n"
    "Agressivo: a unidade empurra o inimigo à sua frente. Causa 35% mais dano com 30% menos defesa, por isso espere "
    "muitas baixas dos dois lados.\n\n"
    "Defensivo: a unidade cede terreno aos poucos. Tem 30% mais defesa e causa 35% menos dano no corpo a corpo. Seu "
    "dano à distância não muda.\n\n"
    "Equilibrado: o modo padrão. A unidade fica em seu lugar, com ataque e defesa normais.\n\n"
    "Antes da batalha, defina o modo de cada unidade para cada um dos três planos. Durante a luta, você pode mudá-lo "
    "por mensageiro, o que demora mais quanto mais longe a unidade estiver do general, ou para todo o exército com a "
    "trompa.",

    "MODO DI COMBATTIMENTO\n"
    "Aggressivo: l’unità incalza il nemico che ha di fronte. Infligge il 35% di danni in più con il 30% di difesa in "
    "meno, quindi aspettati gravi perdite da entrambe le parti.\n\n"
    "Difensivo: l’unità cede terreno lentamente. Ha il 30% di difesa in più e infligge il 35% di danni in meno in "
    "mischia. I danni a distanza non cambiano.\n\n"
    "Equilibrato: il modo predefinito. L’unità resta al suo posto, con attacco e difesa normali.\n\n"
    "Prima della battaglia, imposta il modo di ogni unità per ciascuno dei tre piani. Durante lo scontro puoi "
    "cambiarlo con un messaggero, che impiega tanto più tempo quanto più l’unità è lontana dal generale, o per tutto "
    "l’esercito con il corno."};

// The speeds apply only outside combat, and no figures are given, just an order. A change to a
// unit type's top speed needs an edit here only if it alters the ranking, and then in all five
// lists, which name the seven types in the same order. Light cavalry comes first and heavy
// infantry last, so an army told to run draws apart, while one that walks keeps its line. Run
// costs stamina and Hold restores it. Hold forbids moving, not fighting, which is why the last
// sentence has to stay with it.
const Localized info_moveBehaviour{
    "MOVEMENT BEHAVIOUR\n\n"
    "This sets how fast a unit moves when it is not fighting.\n\n"
    "Walk: the default. All types walk at the same speed, so the army keeps one pace and its line stays whole.\n\n"
    "Run: the unit moves at its top speed, and tires. From fastest to slowest come light cavalry, heavy cavalry, the "
    "general's bodyguard, elephants, skirmishers, light infantry and heavy infantry.\n\n"
    "Hold: the unit stays where it is, and recovers stamina, until its behavior is changed. It still fights any "
    "enemy that reaches it.",

    "MODO DE MOVIMIENTO\n\n"
    "Determina a qué velocidad se mueve una unidad cuando no está luchando.\n\n"
    "Caminar: el modo inicial. Todos los tipos caminan a la misma velocidad, de modo que el ejército lleva un solo "
    "paso y la línea no se rompe.\n\n"
    "Correr: la unidad va a su máxima velocidad, y se cansa. De más rápida a más lenta van la caballería ligera, la "
    "caballería pesada, la guardia del general, los elefantes, los hostigadores, la infantería ligera y la "
    "infantería pesada.\n\n"
    "Mantener: la unidad se queda donde está, y recupera resistencia, hasta que cambies su modo. Aun así, lucha "
    "contra cualquier enemigo que la alcance.",

    "MODE DE DÉPLACEMENT\n\n"
    "Il fixe la vitesse d’une unité quand elle ne combat pas.\n\n"
    "Marcher : le mode par défaut. Tous les types marchent à la même vitesse, si bien que l’armée avance d’un même "
    "pas et garde sa ligne.\n\n"
    "Courir : l’unité va à sa vitesse maximale, et se fatigue. Du plus rapide au plus lent viennent la cavalerie "
    "légère, la cavalerie lourde, la garde du général, les éléphants, les tirailleurs, l’infanterie légère et "
    "l’infanterie lourde.\n\n"
    "Tenir : l’unité reste sur place, et retrouve son endurance, jusqu’à ce que son mode change. Elle combat tout de "
    "même l’ennemi qui l’atteint.",

    "MODO DE MOVIMENTO\n\n"
    "Define a velocidade de uma unidade quando ela não está lutando.\n\n"
    "Andar: o modo padrão. Todos os tipos andam na mesma velocidade, de modo que o exército mantém um só passo e a "
    "linha não se desfaz.\n\n"
    "Correr: a unidade vai à velocidade máxima, e se cansa. Da mais rápida à mais lenta vêm a cavalaria leve, a "
    "cavalaria pesada, a guarda do general, os elefantes, os escaramuçadores, a infantaria leve e a infantaria "
    "pesada.\n\n"
    "Manter: a unidade fica onde está, e recupera vigor, até que seu modo seja alterado. Ainda assim, luta contra "
    "qualquer inimigo que a alcance.",

    "MODO DI MOVIMENTO\n\n"
    "Stabilisce la velocità di un’unità quando non sta combattendo.\n\n"
    "Cammina: il modo predefinito. Tutti i tipi camminano alla stessa velocità, così l’esercito tiene un solo passo "
    "e la linea resta unita.\n\n"
    "Corri: l’unità va alla massima velocità, e si stanca. Dalla più veloce alla più lenta vengono la cavalleria "
    "leggera, la cavalleria pesante, la guardia del generale, gli elefanti, gli schermagliatori, la fanteria leggera "
    "e la fanteria pesante.\n\n"
    "Mantieni: l’unità resta dov’è, e recupera vigore, finché il suo modo non cambia. Combatte comunque ogni nemico "
    "che la raggiunge."};

// The limit of 20 is inclusive: a unit at 21 stands and one at 20 flees. The first four items
// concern the single unit, the last three the whole army at once. The loss of the general is the
// harshest: a unit at 40 that loses more than half its morale drops below 20 and flees too. Items
// end in one line break and begin with a dash, paragraphs end in two, and the last item ends in
// none. English and Italian share one heading, and Spanish, French and Portuguese another, so go
// by the body when editing.
const Localized info_morale{
    "MORALE\n\n"
    "Each unit has its own morale, and flees when it falls to 20 or less. A fleeing unit may rally and return if it "
    "is left in peace. Morale depends on many things.\n\n"
    "- Experience: veterans stand longer.\n"
    "- Unit type: the bodyguard and heavy troops are steadier than light ones, and elephants are the least steady.\n"
    "- Soldiers left: every loss weighs on the survivors.\n"
    "- Neighbors: allies beside and behind a unit encourage it, and a surrounded unit soon flees.\n"
    "- The army: as its numbers dwindle, all of its units lose heart.\n"
    "- The camp: its destruction dismays the whole army.\n"
    "- The general: if he dies or flees, all units lose most of their morale.",

    "MORAL\n\n"
    "Cada unidad tiene su propia moral, y huye cuando esta cae a 20 o menos. Una unidad en desbandada puede "
    "reagruparse y volver si la dejan en paz. La moral depende de muchas cosas.\n\n"
    "- Experiencia: los veteranos aguantan más.\n"
    "- Tipo de unidad: la guardia y las tropas pesadas son más firmes que las ligeras, y los elefantes son los menos "
    "firmes.\n"
    "- Soldados restantes: cada baja pesa sobre los supervivientes.\n"
    "- Vecinos: los aliados a los lados y detrás dan ánimo, y una unidad rodeada huye pronto.\n"
    "- El ejército: a medida que mengua, todas sus unidades se desaniman.\n"
    "- El campamento: su destrucción abate a todo el ejército.\n"
    "- El general: si muere o huye, todas las unidades pierden la mayor parte de su moral.",

    "MORAL\n\n"
    "Chaque unité a son propre moral et s’enfuit quand il tombe à 20 ou moins. Une unité en déroute peut se rallier "
    "et revenir si on la laisse en paix. Le moral dépend de bien des choses.\n\n"
    "- Expérience : les vétérans tiennent plus longtemps.\n"
    "- Type d’unité : la garde et les troupes lourdes sont plus fermes que les légères, et les éléphants sont les "
    "moins sûrs.\n"
    "- Soldats restants : chaque perte pèse sur les survivants.\n"
    "- Voisins : des alliés sur les côtés et à l’arrière rassurent, et une unité encerclée fuit vite.\n"
    "- L’armée : à mesure qu’elle fond, toutes ses unités perdent courage.\n"
    "- Le camp : sa destruction consterne toute l’armée.\n"
    "- Le général : s’il meurt ou s’enfuit, toutes les unités perdent l’essentiel de leur moral.",

    "MORAL\n\n"
    "Cada unidade tem seu próprio moral, e foge quando ele cai para 20 ou menos. Uma unidade em debandada pode se "
    "reagrupar e voltar se for deixada em paz. O moral depende de muitas coisas.\n\n"
    "- Experiência: os veteranos resistem mais.\n"
    "- Tipo de unidade: a guarda e as tropas pesadas são mais firmes que as leves, e os elefantes são os menos "
    "firmes.\n"
    "- Soldados restantes: cada baixa pesa sobre os sobreviventes.\n"
    "- Vizinhos: aliados ao lado e atrás dão ânimo, e uma unidade cercada logo foge.\n"
    "- O exército: à medida que ele míngua, todas as unidades desanimam.\n"
    "- O acampamento: sua destruição abate o exército inteiro.\n"
    "- O general: se ele morrer ou fugir, todas as unidades perdem a maior parte do moral.",

    "MORALE\n\n"
    "Ogni unità ha il proprio morale, e fugge quando scende a 20 o meno. Un’unità in rotta può riorganizzarsi e "
    "tornare, se viene lasciata in pace. Il morale dipende da molte cose.\n\n"
    "- Esperienza: i veterani resistono più a lungo.\n"
    "- Tipo di unità: la guardia e le truppe pesanti sono più salde di quelle leggere, e gli elefanti sono i meno "
    "saldi.\n"
    "- Soldati rimasti: ogni perdita pesa sui superstiti.\n"
    "- Vicini: gli alleati accanto e alle spalle danno coraggio, e un’unità circondata fugge presto.\n"
    "- L’esercito: man mano che si assottiglia, tutte le unità si scoraggiano.\n"
    "- L’accampamento: la sua distruzione abbatte tutto l’esercito.\n"
    "- Il generale: se muore o fugge, tutte le unità perdono gran parte del morale."};

// Slowing and weakening are separate effects. Marshes and fords slow elephants too but do not
// weaken them, while forest does weaken them, so the exception belongs to that one paragraph.
// Drowning concerns soldiers already in flight, which ties it to the limit in info_morale. The
// penalty for climbing has two stages: a climb of 20 seconds is heavily hampered for the first 12
// and less so for the other 8, and one of 10 seconds is heavily hampered throughout. English and
// French share one heading, and the other three languages another.
const Localized info_terrain{
    "TERRAIN\n\n"
    "Forest: favors light infantry and skirmishers, and weakens cavalry and elephants. Units among the trees stay "
    "hidden until an enemy comes near.\n\n"
    "Marshes and fords: slow everyone and weaken all but elephants. Heavy cavalry suffers most and skirmishers "
    "least, and ranged damage is unaffected.\n\n"
    "Deep water: great rivers and the sea hinder all troops still more. Fleeing soldiers who are driven into them "
    "drown.\n\n"
    "Rocks: slow down all who cross them.\n\n"
    "Walls: give their defenders the advantage, and towers shoot at anyone who approaches. Climbing attackers lose "
    "much of their speed and fighting strength for the first 12 seconds, and some of it until they are over.",

    "TERRENO\n\n"
    "Bosque: favorece a la infantería ligera y a los hostigadores, y debilita a la caballería y a los elefantes. Las "
    "unidades quedan ocultas entre los árboles hasta que se acerca un enemigo.\n\n"
    "Pantanos y vados: frenan a todos y debilitan a todos salvo a los elefantes. La caballería pesada es la que más "
    "sufre y los hostigadores, los que menos; el daño a distancia no cambia.\n\n"
    "Aguas profundas: los grandes ríos y el mar estorban aún más a todas las tropas. Los soldados en fuga empujados "
    "hacia ellos se ahogan.\n\n"
    "Rocas: frenan a todo el que las cruza.\n\n"
    "Murallas: dan ventaja a sus defensores, y las torres disparan a quien se acerca. Los atacantes que las escalan "
    "pierden mucha velocidad y fuerza de combate durante los primeros 12 segundos, y una parte hasta haberlas "
    "superado.",

    "TERRAIN\n\n"
    "Forêt : elle favorise l’infanterie légère et les tirailleurs, et affaiblit la cavalerie et les éléphants. Sous "
    "les arbres, les unités restent cachées jusqu’à l’approche d’un ennemi.\n\n"
    "Marais et gués : ils ralentissent toutes les troupes et les affaiblissent, sauf les éléphants. La cavalerie "
    "lourde en souffre le plus et les tirailleurs le moins ; les dégâts à distance ne changent pas.\n\n"
    "Eaux profondes : les fleuves et la mer gênent plus encore toutes les troupes. Les fuyards qui y sont poussés se "
    "noient.\n\n"
    "Rochers : ils ralentissent quiconque les traverse.\n\n"
    "Murs : ils donnent l’avantage à leurs défenseurs, et les tours tirent sur qui s’approche. Les assaillants qui "
    "les escaladent perdent beaucoup de vitesse et de force pendant les 12 premières secondes, puis un peu jusqu’à "
    "les avoir franchis.",

    "TERRENO\n\n"
    "Floresta: favorece a infantaria leve e os escaramuçadores, e enfraquece a cavalaria e os elefantes. As unidades "
    "ficam ocultas entre as árvores até que um inimigo se aproxime.\n\n"
    "Pântanos e vaus: retardam todas as tropas e enfraquecem todas, menos os elefantes. A cavalaria pesada é a que "
    "mais sofre, e os escaramuçadores, os que menos sofrem; o dano à distância não muda.\n\n"
    "Águas profundas: os grandes rios e o mar atrapalham ainda mais todas as tropas. Os soldados em fuga empurrados "
    "para eles se afogam.\n\n"
    "Rochas: retardam todos os que as atravessam.\n\n"
    "Muralhas: dão vantagem aos defensores, e as torres atiram em quem se aproxima. Os atacantes que as escalam "
    "perdem muita velocidade e força de combate nos primeiros 12 segundos, e uma parte até transpô-las.",

    "TERRENO\n\n"
    "Bosco: favorisce la fanteria leggera e gli schermagliatori, e indebolisce la cavalleria e gli elefanti. Tra gli "
    "alberi le unità restano nascoste finché non si avvicina un nemico.\n\n"
    "Paludi e guadi: rallentano tutte le truppe e le indeboliscono, tranne gli elefanti. La cavalleria pesante ne "
    "soffre di più e gli schermagliatori di meno; i danni a distanza non cambiano.\n\n"
    "Acque profonde: i grandi fiumi e il mare ostacolano ancora di più tutte le truppe. I soldati in fuga che vi "
    "finiscono annegano.\n\n"
    "Rocce: rallentano chiunque le attraversi.\n\n"
    "Mura: avvantaggiano i difensori, e le torri bersagliano chi si avvicina. Gli assalitori che le scalano perdono "
    "molta velocità e forza per i primi 12 secondi, e una parte finché non le hanno superate."};

}  // namespace velmora
