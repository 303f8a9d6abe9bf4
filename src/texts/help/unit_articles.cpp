/*
 * Supplies the help articles on five kinds of unit as constant texts, each written out in English,
 * Spanish, French, Portuguese and Italian, in that order. Adjacent string literals join into one
 * text, so the comma after a language's last literal is what separates it from the next. Nothing
 * runs here beyond building the constants, and no article refers to another in code. They do
 * describe the same match-ups from both sides, so a change to a strength or weakness in one
 * article usually has to be carried into another, and into all five languages. A const at
 * namespace scope stays private to its source file unless an earlier declaration makes it extern,
 * so other files can reach these objects only through such a declaration.
 */
#include "texts/help/articles.h"

namespace velmora {

// In every language the text is a title and three paragraphs (light, heavy, phalanx), split by a
// blank line written as two newlines, with none after the last paragraph. A line of source ends
// with a space inside the quotes wherever the sentence runs on, because joining literals adds
// nothing between them: without it, "and" and "rivers" would become one word. The long spear is
// "sarisa" in Spanish and "sarisse" in French here, while the weapon table of the army screen
// shows "Sarissa" in all languages. The edge of light infantry over skirmishers agrees with the
// skirmishers' article, where they lose in melee to every type but their own.
const Localized info_infantry{
    "UNIT TYPE - INFANTRY\n\n"
    "Light Infantry: lightly armored men with spears, maces and axes. They gain a bonus in forests, and marshes and "
    "rivers hinder them less than heavier troops. They are strong against skirmishers, and in defensive behavior "
    "they can hold the line while others go round the flank. Without the help of the terrain they lose to heavier "
    "troops.\n\n"
    "Heavy Infantry: the backbone of the army, with spears, swords, large shields and heavy armor. On fair ground "
    "they can face any opponent, and they are strong against light infantry and light cavalry. Their weight tells "
    "against them in marshes and rivers.\n\n"
    "Infantry armed with the long sarissa forms a phalanx. It is very hard to hurt from the front, but helpless when "
    "it is struck from the side or from behind.",

    "TIPO DE UNIDAD – INFANTERÍA\n\n"
    "Infantería Ligera: hombres con poca armadura, armados con lanzas, mazas y hachas. Tienen ventaja en los "
    "bosques, y los pantanos y ríos les estorban menos que a las tropas pesadas. Son fuertes contra los hostigadores "
    "y, en modo defensivo, pueden sostener la línea mientras otros flanquean. Sin la ayuda del terreno pierden ante "
    "tropas más pesadas.\n\n"
    "Infantería Pesada: la columna vertebral del ejército, con lanzas, espadas, grandes escudos y armadura pesada. "
    "En buen terreno puede enfrentarse a cualquier rival, y es fuerte contra la infantería y la caballería ligeras. "
    "Su peso juega en su contra en pantanos y ríos.\n\n"
    "La infantería armada con la larga sarisa forma una falange. Es muy difícil dañarla de frente, pero queda "
    "indefensa si la atacan por el costado o por detrás.",

    "TYPE D’UNITÉ – INFANTERIE\n\n"
    "Infanterie Légère : des hommes peu protégés, armés de lances, de masses et de haches. Ils sont avantagés en "
    "forêt, et les marais et rivières les gênent moins que les troupes lourdes. Ils sont efficaces contre les "
    "tirailleurs et, en mode défensif, peuvent tenir la ligne pendant que d’autres débordent l’ennemi. Sans l’aide "
    "du terrain, ils cèdent devant des troupes plus lourdes.\n\n"
    "Infanterie Lourde : l’ossature de l’armée, avec lances, épées, grands boucliers et lourdes armures. Sur un bon "
    "terrain, elle peut affronter n’importe quel adversaire, et elle domine l’infanterie et la cavalerie légères. "
    "Son poids la dessert dans les marais et les rivières.\n\n"
    "L’infanterie armée de la longue sarisse forme une phalange. Très difficile à entamer de face, elle est démunie "
    "quand on la frappe de flanc ou par-derrière.",

    "TIPO DE UNIDADE – INFANTARIA\n\n"
    "Infantaria Leve: homens com pouca armadura, armados de lanças, maças e machados. Levam vantagem nas florestas, "
    "e pântanos e rios os atrapalham menos que às tropas pesadas. São fortes contra escaramuçadores e, no modo "
    "defensivo, podem segurar a linha enquanto outros flanqueiam. Sem a ajuda do terreno, perdem para tropas mais "
    "pesadas.\n\n"
    "Infantaria Pesada: a espinha dorsal do exército, com lanças, espadas, grandes escudos e armadura pesada. Em bom "
    "terreno, enfrenta qualquer adversário, e é forte contra a infantaria e a cavalaria leves. Seu peso a prejudica "
    "em pântanos e rios.\n\n"
    "A infantaria armada com a longa sarissa forma uma falange. É muito difícil feri-la de frente, mas ela fica "
    "indefesa quando atacada pelo lado ou por trás.",

    "TIPO DI UNITÀ – FANTERIA\n\n"
    "Fanteria Leggera: uomini poco protetti, armati di lance, mazze e asce. Sono avvantaggiati nei boschi, e paludi "
    "e fiumi li ostacolano meno delle truppe pesanti. Sono forti contro gli schermagliatori e, in modo difensivo, "
    "possono tenere la linea mentre altri aggirano il nemico. Senza l’aiuto del terreno soccombono alle truppe più "
    "pesanti.\n\n"
    "Fanteria Pesante: la spina dorsale dell’esercito, con lance, spade, grandi scudi e armature pesanti. Su un buon "
    "terreno può affrontare qualsiasi avversario, ed è forte contro la fanteria e la cavalleria leggere. Il suo peso "
    "la penalizza nelle paludi e nei fiumi.\n\n"
    "La fanteria armata della lunga sarissa forma una falange. È molto difficile scalfirla frontalmente, ma è inerme "
    "se "
    "colpita di lato o alle spalle."};

// The first two paragraphs after the title treat light and heavy riders apart, and the third
// applies across both, so the remark on dismounting must stay out of either type's paragraph.
// Dismounting is described as lasting for the rest of the battle, and every translation keeps that
// condition. The claim that only war elephants charge harder ties this text to the elephants'
// article, and the bodyguard's article leans on it too by saying those troops fight like heavy
// cavalry. The skirmishers are named with the same word that heads their own article, for example
// "tirailleurs" in French and "schermagliatori" in Italian, so that a player can connect the two.
const Localized info_cavalry{
    "UNIT TYPE - CAVALRY\n\n"
    "Light Cavalry: the fastest troops in the field, made for flanking and for riding down skirmishers. On fair ground "
    "they can also take on light infantry, but they should avoid any infantry in forests, marshes and rivers. Their "
    "charge is weaker than that of heavy cavalry.\n\n"
    "Heavy Cavalry: armored riders with spears, on horses bred for war. Only war elephants charge harder. Give them "
    "room to gather speed and aim them at a flank or at the rear. They struggle in forests, marshes and rivers, "
    "where heavy infantry will beat them.\n\n"
    "Riders with missiles can shoot while wheeling in a Cantabrian circle. Any cavalry can also dismount and fight "
    "on foot for the rest of the battle, which lets it climb walls.",

    "TIPO DE UNIDAD – CABALLERÍA\n\n"
    "Caballería Ligera: las tropas más rápidas del campo, hechas para flanquear y dar caza a los hostigadores. En "
    "buen terreno también pueden con la infantería ligera, pero deben evitar a cualquier infantería en bosques, "
    "pantanos y ríos. Su carga es más débil que la de la caballería pesada.\n\n"
    "Caballería Pesada: jinetes acorazados, con lanzas y caballos criados para la guerra. Solo los elefantes de "
    "guerra cargan con más fuerza. Dales espacio para tomar velocidad y lánzalos contra un flanco o la retaguardia. "
    "Sufren en bosques, pantanos y ríos, donde la infantería pesada los vence.\n\n"
    "Los jinetes con proyectiles pueden disparar mientras giran en círculo cantábrico. Además, toda la caballería "
    "puede desmontar y luchar a pie el resto de la batalla, lo que le permite escalar murallas.",

    "TYPE D’UNITÉ – CAVALERIE\n\n"
    "Cavalerie Légère : la troupe la plus rapide, faite pour déborder l’ennemi et pourchasser les tirailleurs. Sur "
    "un bon terrain, elle peut aussi s’en prendre à l’infanterie légère, mais doit éviter tout fantassin dans les "
    "forêts, les marais et les rivières. Sa charge est moins puissante que celle de la cavalerie lourde.\n\n"
    "Cavalerie Lourde : des lanciers cuirassés, montés sur des chevaux de guerre. Seuls les éléphants chargent plus "
    "fort. Laissez-leur la place de prendre de l’élan et lancez-les sur un flanc ou sur les arrières. Ils peinent "
    "dans les forêts, les marais et les rivières, où l’infanterie lourde l’emporte sur eux.\n\n"
    "Les cavaliers munis de projectiles peuvent tirer en tournant en cercle cantabre. Toute cavalerie peut aussi "
    "mettre pied à terre pour le reste de la bataille, ce qui lui permet d’escalader les murs.",

    "TIPO DE UNIDADE – CAVALARIA\n\n"
    "Cavalaria Leve: a tropa mais rápida em campo, feita para flanquear e caçar escaramuçadores. Em bom terreno, "
    "também dá conta da infantaria leve, mas deve evitar qualquer infantaria em florestas, pântanos e rios. Sua "
    "carga é mais fraca que a da cavalaria pesada.\n\n"
    "Cavalaria Pesada: cavaleiros de armadura, com lanças e cavalos criados para a guerra. Só os elefantes de guerra "
    "têm uma carga mais forte. Dê-lhes espaço para ganhar velocidade e lance-os contra um flanco ou a retaguarda. "
    "Eles sofrem em florestas, pântanos e rios, onde a infantaria pesada os vence.\n\n"
    "Os cavaleiros com projéteis podem atirar enquanto giram em círculo cantábrico. Toda cavalaria também pode "
    "desmontar e lutar a pé pelo resto da batalha, o que lhe permite escalar muralhas.",

    "TIPO DI UNITÀ – CAVALLERIA\n\n"
    "Cavalleria Leggera: la truppa più veloce in campo, fatta per aggirare il nemico e travolgere gli "
    "schermagliatori. Su un buon terreno può affrontare anche la fanteria leggera, ma deve evitare qualsiasi "
    "fanteria in boschi, paludi e fiumi. La sua carica è più debole di quella della cavalleria pesante.\n\n"
    "Cavalleria Pesante: cavalieri corazzati, con lance e cavalli allevati per la guerra. Solo gli elefanti caricano "
    "con più forza. Lascia loro lo spazio per prendere velocità e lanciali su un fianco o alle spalle del nemico. "
    "Faticano in boschi, paludi e fiumi, dove la fanteria pesante li batte.\n\n"
    "I cavalieri armati di proiettili possono tirare girando in cerchio cantabrico. Tutta la cavalleria può anche "
    "smontare e combattere a piedi per il resto della battaglia, e così scalare le mura."};

// This is the longest article by paragraphs: a title and four blocks, for equipment and terrain,
// use, elephants, and the angle of fire. The three missile weapons match the ranged weapons named
// on the army screen, also in translation: bow, sling and javelins are "arcos, fundas ou dardos"
// here and "Arco", "Funda" and "Dardos" there, so rename them together. The last block ranks a
// volley in three steps, front, then flank, then back, and the back is set well above the flank. A
// translation that only says "more" for both would lose the ranking. The advice against elephants
// is the counterpart of the weakness given in their article.
const Localized info_skirmishers{
    "UNIT TYPE - SKIRMISHERS\n\n"
    "Skirmishers carry bows, slings or javelins, with an axe or a mace at the belt and little armor. They are the "
    "cheapest troops to raise and to keep. They gain a bonus in forests and are hardly troubled by marshes and "
    "rivers.\n\n"
    "Use them to support other units with ranged fire for as long as their ammo lasts. Keep them out of the melee, "
    "where they lose to every type but their own, and away from charging cavalry.\n\n"
    "They are the best answer to war elephants, which panic under a hail of missiles.\n\n"
    "Where they shoot from matters. A volley into a unit's flank does more harm than one from the front, and a "
    "volley into its back, where no shield protects it, does by far the most.",

    "TIPO DE UNIDAD – HOSTIGADORES\n\n"
    "Los hostigadores llevan arcos, hondas o jabalinas, un hacha o una maza al cinto y poca armadura. Son las tropas "
    "más baratas de reclutar y mantener. Tienen ventaja en los bosques, y los pantanos y ríos apenas les afectan.\n\n"
    "Úsalos para apoyar a otras unidades con ataques a distancia mientras les dure la munición. Mantenlos lejos del "
    "cuerpo a cuerpo, donde pierden contra todos los tipos salvo el suyo, y de las cargas de caballería.\n\n"
    "Son la mejor respuesta a los elefantes de guerra, que se espantan bajo una lluvia de proyectiles.\n\n"
    "Importa desde dónde disparan. Una descarga contra el flanco de una unidad hace más daño que una de frente, y "
    "por la espalda, donde ningún escudo la protege, hace muchísimo más.",

    "TYPE D’UNITÉ – TIRAILLEURS\n\n"
    "Les tirailleurs portent arcs, frondes ou javelots, une hache ou une masse à la ceinture, et peu d’armure. Ce "
    "sont les troupes les moins chères à lever et à entretenir. Ils sont avantagés en forêt, et les marais et "
    "rivières les gênent à peine.\n\n"
    "Servez-vous-en pour appuyer les autres unités à distance, tant qu’il leur reste des munitions. Tenez-les à "
    "l’écart de la mêlée, où ils perdent contre tous sauf leurs semblables, et des charges de cavalerie.\n\n"
    "Ils sont la meilleure réponse aux éléphants de guerre, qui s’affolent sous une grêle de projectiles.\n\n"
    "L’angle de tir compte. Une volée dans le flanc d’une unité fait plus de mal qu’une volée de face, et dans son "
    "dos, qu’aucun bouclier ne protège, elle en fait bien plus encore.",

    "TIPO DE UNIDADE – ESCARAMUÇADORES\n\n"
    "Os escaramuçadores levam arcos, fundas ou dardos, um machado ou uma maça no cinto e pouca armadura. São as "
    "tropas mais baratas de recrutar e manter. Levam vantagem nas florestas, e pântanos e rios quase não os "
    "afetam.\n\n"
    "Use-os para apoiar outras unidades com ataques à distância enquanto durar a munição. Mantenha-os longe do corpo "
    "a corpo, em que perdem para todos os tipos menos o seu, e das cargas de cavalaria.\n\n"
    "São a melhor resposta aos elefantes de guerra, que entram em pânico sob uma chuva de projéteis.\n\n"
    "Importa de onde eles atiram. Uma salva no flanco de uma unidade causa mais dano que uma de frente, e pelas "
    "costas, onde nenhum escudo a protege, causa muito mais.",

    "TIPO DI UNITÀ – SCHERMAGLIATORI\n\n"
    "Gli schermagliatori portano archi, fionde o giavellotti, un’ascia o una mazza alla cintura e poca armatura. "
    "Sono le truppe più economiche da reclutare e mantenere. Sono avvantaggiati nei boschi, e paludi e fiumi li "
    "ostacolano appena.\n\n"
    "Usali per appoggiare le altre unità con attacchi a distanza finché hanno munizioni. Tienili lontani dalla "
    "mischia, dove perdono contro tutti tranne i loro simili, e dalle cariche di cavalleria.\n\n"
    "Sono la risposta migliore agli elefanti da guerra, che si spaventano sotto una pioggia di proiettili.\n\n"
    "Conta anche da dove tirano. Una salva sul fianco di un’unità fa più danno di una frontale, e alle spalle, dove "
    "nessuno scudo la protegge, ne fa molto di più."};

// The bodyguard is explained by comparison with heavy cavalry, so the article gives only what
// differs: better attack, defense and morale. Its limits on terrain are those of the cavalry
// article and have to change with it. The middle paragraph names two separate results if the
// general dies or flees: the morale of the other units falls as the news spreads, so not all at
// once, and orders can no longer be given. The last paragraph turns the rule on the enemy and
// promises only that their army will soon break, not that the battle ends at that moment.
const Localized info_general{
    "UNIT TYPE - GENERAL BODYGUARD\n\n"
    "The general rides with the finest troops of the army. They fight like heavy cavalry, with better attack, "
    "defense and morale, and like all horsemen they should stay out of forests, marshes and rivers.\n\n"
    "Their charge can decide a battle, but their first duty is to keep the general alive. If he dies or flees, the "
    "morale of every other unit collapses as the news spreads along the line, and no more orders can be given.\n\n"
    "The same is true of the enemy. Bring down their general, and their army will soon break.",

    "TIPO DE UNIDAD – GUARDIA DEL GENERAL\n\n"
    "El general cabalga con las mejores tropas del ejército. Luchan como la caballería pesada, con más ataque, "
    "defensa y moral, y como todos los jinetes deben evitar bosques, pantanos y ríos.\n\n"
    "Su carga puede decidir una batalla, pero su primer deber es mantener con vida al general. Si muere o huye, la "
    "moral de las demás unidades se hunde a medida que la noticia recorre la línea, y ya no se pueden dar "
    "órdenes.\n\n"
    "Lo mismo vale para el enemigo. Abate a su general y su ejército no tardará en quebrarse.",

    "TYPE D’UNITÉ – GARDE DU GÉNÉRAL\n\n"
    "Le général chevauche avec les meilleures troupes de l’armée. Elles combattent comme la cavalerie lourde, avec "
    "plus d’attaque, de défense et de moral, et doivent comme tous les cavaliers éviter forêts, marais et "
    "rivières.\n\n"
    "Leur charge peut décider d’une bataille, mais leur premier devoir est de garder le général en vie. S’il meurt "
    "ou s’enfuit, le moral des autres unités s’effondre à mesure que la nouvelle parcourt la ligne, et plus aucun "
    "ordre ne peut être donné.\n\n"
    "Il en va de même pour l’ennemi. Abattez son général, et son armée ne tardera pas à céder.",

    "TIPO DE UNIDADE – GUARDA DO GENERAL\n\n"
    "O general cavalga com as melhores tropas do exército. Elas lutam como a cavalaria pesada, com mais ataque, "
    "defesa e moral, e, como todos os cavaleiros, devem evitar florestas, pântanos e rios.\n\n"
    "Sua carga pode decidir uma batalha, mas seu primeiro dever é manter o general vivo. Se ele morrer ou fugir, o "
    "moral das outras unidades desaba à medida que a notícia percorre a linha, e não é mais possível dar ordens.\n\n"
    "O mesmo vale para o inimigo. Derrube o general dele, e seu exército logo cederá.",

    "TIPO DI UNITÀ – GUARDIA DEL GENERALE\n\n"
    "Il generale cavalca con le truppe migliori dell’esercito. Combattono come la cavalleria pesante, con attacco, "
    "difesa e morale superiori, e come tutti i cavalieri devono evitare boschi, paludi e fiumi.\n\n"
    "La loro carica può decidere una battaglia, ma il loro primo dovere è tenere in vita il generale. Se muore o "
    "fugge, il morale delle altre unità crolla man mano che la notizia corre lungo la linea, e non si possono più "
    "dare ordini.\n\n"
    "Lo stesso vale per il nemico. Abbatti il suo generale, e il suo esercito cederà presto."};

// The second paragraph holds the two dangers to the elephants and then the danger they pose
// themselves: hurt, tired and frightened, they may trample both sides. The wording is a
// possibility in all five languages, not a certainty. The third paragraph limits the ban on
// recruiting to the campaign and adds that losses are never made good, which is why it ends by
// urging the player to spare them. The weakness to skirmishers and the unmatched charge are
// repeated from the other side in the articles on skirmishers and cavalry, so these statements
// must keep agreeing.
const Localized info_elephants{
    "UNIT TYPE - WAR ELEPHANTS\n\n"
    "Elephants are Velmora's own weapon, and the Romans have nothing like them. Their charge crushes any troops, and "
    "it is most terrible against cavalry, because horses fear them.\n\n"
    "They are weak against infantry in forests and suffer badly from skirmishers. Hurt, tired and frightened, they "
    "may run amok and trample friend and foe alike.\n\n"
    "During the campaign no new elephants can be recruited, and their losses are never made good. Yours are the only "
    "ones you will have, so do not throw them away.",

    "TIPO DE UNIDAD – ELEFANTES DE GUERRA\n\n"
    "Los elefantes son el arma propia de Velmoro, y los romanos no tienen nada igual. Su carga aplasta a cualquier "
    "tropa, y es aún más terrible contra la caballería, porque los caballos los temen.\n\n"
    "Son débiles contra la infantería en los bosques y sufren mucho ante los hostigadores. Heridos, cansados y "
    "asustados, pueden enloquecer y pisotear a amigos y enemigos por igual.\n\n"
    "Durante la campaña no se pueden reclutar más elefantes, y sus bajas nunca se reponen. Los que tienes son los "
    "únicos que tendrás, así que no los malgastes.",

    "TYPE D’UNITÉ – ÉLÉPHANTS DE GUERRE\n\n"
    "Les éléphants sont l’arme propre à Velmora, et les Romains n’ont rien de tel. Leur charge écrase n’importe "
    "quelle troupe, et elle est plus terrible encore contre la cavalerie, car les chevaux les craignent.\n\n"
    "Ils sont faibles contre l’infanterie en forêt et souffrent beaucoup face aux tirailleurs. Blessés, épuisés et "
    "effrayés, ils peuvent devenir furieux et piétiner amis comme ennemis.\n\n"
    "Pendant la campagne, on ne peut pas recruter d’autres éléphants, et leurs pertes ne sont jamais comblées. Vous "
    "n’aurez que ceux-là ; ne les sacrifiez pas.",

    "TIPO DE UNIDADE – ELEFANTES DE GUERRA\n\n"
    "Os elefantes são a arma própria de Velmoro, e os romanos não têm nada igual. Sua carga esmaga qualquer tropa, e "
    "é ainda mais terrível contra a cavalaria, porque os cavalos têm medo deles.\n\n"
    "São fracos contra a infantaria nas florestas e sofrem muito com os escaramuçadores. Feridos, cansados e "
    "assustados, podem enlouquecer e pisotear amigos e inimigos.\n\n"
    "Durante a campanha não é possível recrutar novos elefantes, e suas baixas nunca são repostas. Os que você tem "
    "são os únicos que terá, por isso não os desperdice.",

    "TIPO DI UNITÀ – ELEFANTI DA GUERRA\n\n"
    "Gli elefanti sono l’arma propria di Velmorine, e i Romani non hanno nulla di simile. La loro carica schiaccia "
    "qualsiasi truppa, ed è ancora più terribile contro la cavalleria, perché i cavalli li temono.\n\n"
    "Sono deboli contro la fanteria nei boschi e soffrono molto gli schermagliatori. Feriti, stanchi e spaventati, "
    "possono imbizzarrirsi e calpestare amici e nemici.\n\n"
    "Durante la campagna non si possono reclutare altri elefanti, e le loro perdite non vengono mai ripianate. "
    "Quelli che hai sono gli unici che avrai, quindi non sprecarli."};

}  // namespace velmora
