/*
 * Defines six encyclopedia articles on the campaign, each written out in English, Spanish, French,
 * Portuguese and Italian, in that order. Within one language the adjacent literals are joined with
 * nothing between them, so a piece that stops in mid-sentence carries its own trailing space. A
 * comma leads to the next language, and without it two languages would run together as one string.
 * styledArticle takes the text before the first '\n' as the heading, and "\n\n" leaves a blank
 * line between paragraphs. The extern declarations in articles.h give these const objects external
 * linkage, which they would otherwise lack at namespace scope.
 */
#include "texts/help/articles.h"

namespace velmora {

// No line here has a colon, so styledLine hands each paragraph back unchanged and only the heading
// gets tags. In styledArticle the English text splits into seven lines: the heading, then three
// paragraphs with an empty line before each. Its six '\n' come out as six, because a heading that
// already has an empty line under it gets no extra one. Where a literal is cut has no effect on
// the result: the short piece "tenham " in the Portuguese text simply runs on into "vencido". Only
// '\n' ends a line.
const Localized info_time{
    "TIME\n\n"
    "Time is the most vital of your resources. At the end of every month the troops must be paid and fed, whether "
    "they have won a battle or sat idle in camp.\n\n"
    "Every action makes the days pass, be it moving the army, raiding a settlement or seizing it. The calendar "
    "stands still while you study the map, so think before you give the order.\n\n"
    "Help is never immediate. Whatever the Senate sends, and the convoys from your captured regions, take time to "
    "reach the army. Plan a few months ahead.",

    "TIEMPO\n\n"
    "El tiempo es el más valioso de tus recursos. Al final de cada mes hay que pagar y alimentar a las tropas, tanto "
    "si han ganado una batalla como si no han salido del campamento.\n\n"
    "Toda acción hace pasar los días, ya sea mover el ejército, saquear un asentamiento o conquistarlo. El "
    "calendario se detiene mientras estudias el mapa, así que piensa antes de dar la orden.\n\n"
    "La ayuda nunca es inmediata. Lo que envía el Senado y los convoyes de las regiones conquistadas tardan en "
    "alcanzar al ejército. Haz tus planes con unos meses de antelación.",

    "TEMPS\n\n"
    "Le temps est la plus précieuse de vos ressources. À la fin de chaque mois, il faut payer et nourrir les troupes, "
    "qu’elles aient gagné une bataille ou soient restées au camp.\n\n"
    "Chaque action fait passer les jours, qu’il s’agisse de déplacer l’armée, de piller une cité ou de la conquérir. "
    "Le calendrier s’arrête pendant que vous étudiez la carte, alors réfléchissez avant de donner vos ordres.\n\n"
    "L’aide n’est jamais immédiate. Les envois du Sénat et les convois des régions conquises mettent du temps à "
    "rejoindre l’armée. Prévoyez quelques mois à l’avance.",

    "TEMPO\n\n"
    "O tempo é o mais precioso dos seus recursos. No fim de cada mês é preciso pagar e alimentar as tropas, quer "
    "tenham "
    "vencido uma batalha, quer tenham ficado paradas no acampamento.\n\n"
    "Toda ação faz os dias passarem, seja mover o exército, saquear um povoado ou conquistá-lo. O calendário fica "
    "parado enquanto você estuda o mapa, por isso pense antes de dar a ordem.\n\n"
    "A ajuda nunca é imediata. O que o Senado envia e os comboios das regiões conquistadas demoram a alcançar o "
    "exército. Planeje com alguns meses de antecedência.",

    "TEMPO\n\n"
    "Il tempo è la più preziosa delle tue risorse. Alla fine di ogni mese le truppe vanno pagate e sfamate, che "
    "abbiano vinto una battaglia o siano rimaste a oziare nell’accampamento.\n\n"
    "Ogni azione fa passare i giorni, che si tratti di muovere l’esercito, razziare un insediamento o conquistarlo. "
    "Il calendario resta fermo mentre studi la mappa, quindi rifletti prima di dare l’ordine.\n\n"
    "Gli aiuti non sono mai immediati. Ciò che invia il Senato e i convogli delle regioni conquistate impiegano "
    "tempo a raggiungere l’esercito. Pianifica con qualche mese di anticipo."};

// One '\n' follows the heading instead of two, and styledArticle makes up the difference. Once
// "RESOURCES" is taken, the rest begins with "Gold", not with '\n', so a line break is added
// before the loop adds its own. The next three paragraphs open with a term. In "Gold: hires" the
// colon is at index 4, so the first five bytes are set in bold and the rest stays plain. The
// French terms have a space before the colon, and it falls inside the bold part. The closing
// paragraph about desertion has no colon and stays plain, which keeps it apart from the three
// resources.
const Localized info_resources{
    "RESOURCES\n"
    "Gold: hires mercenaries, buys gifts for the Senate and pays the monthly wages. Enemy camps and raids yield the "
    "most, and captured regions add a monthly income.\n\n"
    "Supplies: feed the army. Settlements alone cannot sustain a large one, so raids and the Senate must make up the "
    "difference.\n\n"
    "Equipment: arms local recruits, brings a battalion back to strength after its casualties and pays for "
    "upgrades.\n\n"
    "If gold or supplies fall short at the end of a month, soldiers desert from every unit but the general's. The "
    "longer the shortage lasts, the more of them leave.",

    "RECURSOS\n"
    "Oro: sirve para contratar mercenarios, hacer regalos al Senado y pagar la soldada mensual. Los campamentos "
    "enemigos y los saqueos son lo que más rinde, y las regiones conquistadas añaden ingresos cada mes.\n\n"
    "Víveres: alimentan al ejército. Los asentamientos no bastan para sostener uno grande, así que los saqueos y el "
    "Senado deben poner el resto.\n\n"
    "Equipo: arma a los reclutas locales, repone las bajas de un batallón y paga las mejoras.\n\n"
    "Si a final de mes faltan oro o víveres, desertan soldados de todas las unidades salvo la del general. Cuanto "
    "más dure la escasez, más se irán.",

    "RESSOURCES\n"
    "Or : il sert à engager des mercenaires, à offrir des présents au Sénat et à verser la solde mensuelle. Les "
    "camps ennemis et les pillages en rapportent le plus, et les régions conquises y ajoutent un revenu mensuel.\n\n"
    "Vivres : ils nourrissent l’armée. Les cités ne suffisent pas à une grande armée ; les pillages et le Sénat "
    "doivent fournir le reste.\n\n"
    "Équipement : il arme les recrues locales, comble les pertes d’un bataillon et paie les améliorations.\n\n"
    "Si l’or ou les vivres manquent à la fin d’un mois, des soldats désertent de toutes les unités, sauf celle du "
    "général. Plus la pénurie dure, plus ils sont nombreux à partir.",

    "RECURSOS\n"
    "Ouro: serve para contratar mercenários, presentear o Senado e pagar o soldo mensal. Os acampamentos inimigos e "
    "os saques são o que mais rende, e as regiões conquistadas somam uma receita mensal.\n\n"
    "Suprimentos: alimentam o exército. Os povoados não bastam para sustentar um exército grande, e os saques e o "
    "Senado precisam cobrir a diferença.\n\n"
    "Equipamento: arma os recrutas locais, repõe as baixas de um batalhão e paga os aprimoramentos.\n\n"
    "Se faltarem ouro ou suprimentos no fim do mês, soldados desertam de todas as unidades, menos a do general. "
    "Quanto mais durar a escassez, mais homens partirão.",

    "RISORSE\n"
    "Oro: serve ad assoldare mercenari, a fare doni al Senato e a versare la paga mensile. Gli accampamenti nemici e "
    "le razzie ne rendono di più, e le regioni conquistate aggiungono un’entrata mensile.\n\n"
    "Provviste: sfamano l’esercito. Gli insediamenti da soli non bastano a mantenerne uno grande, perciò le razzie e "
    "il Senato devono fornire il resto.\n\n"
    "Equipaggiamento: arma le reclute locali, ripiana le perdite di un battaglione e paga i potenziamenti.\n\n"
    "Se a fine mese mancano oro o provviste, i soldati disertano da tutte le unità tranne quella del generale. Più a "
    "lungo dura la penuria, più uomini se ne vanno."};

// The opening paragraph announces three groups, and three paragraphs with a term follow in each
// language, so adding or removing a group also means changing that sentence. The limit on a term
// counts bytes, not letters: in UTF-8 the "í" of "Logística" takes two, which puts its colon at
// index 10 after nine letters. The longest term here, "Commandement", has twelve letters and stays
// well under 28. The 2 points for a victory and the 3 levels are typed into the text, so a change
// to either figure has to be made by hand in all five languages.
const Localized info_armySkills{
    "ARMY SKILLS\n\n"
    "Every battle you win gives 2 skill points. Spend them to learn a new skill or to improve one you have. Most "
    "skills have up to 3 levels, and learning one opens those that follow it. They fall into three groups.\n\n"
    "Logistics: the economy of the campaign, from convoys, scouts and the size of the army to your relations with "
    "the Senate.\n\n"
    "Troops: how well your soldiers fight, how fast they learn and how many of the wounded recover.\n\n"
    "Command: the general himself, with his bodyguard, his messengers and the riders who follow him.",

    "HABILIDADES DEL EJÉRCITO\n\n"
    "Cada batalla que ganas da 2 puntos de habilidad. Gástalos en aprender una habilidad nueva o en mejorar una que "
    "ya tengas. La mayoría tienen hasta 3 niveles, y aprender una abre las que le siguen. Se dividen en tres "
    "grupos.\n\n"
    "Logística: la economía de la campaña, desde los convoyes, los exploradores y el tamaño del ejército hasta tus "
    "relaciones con el Senado.\n\n"
    "Tropas: lo bien que luchan tus soldados, lo rápido que aprenden y cuántos heridos se recuperan.\n\n"
    "Mando: el propio general, con su guardia, sus mensajeros y los jinetes que lo siguen.",

    "COMPÉTENCES DE L’ARMÉE\n\n"
    "Chaque bataille gagnée rapporte 2 points de compétence. Dépensez-les pour apprendre une compétence ou pour en "
    "améliorer une. La plupart comptent jusqu’à 3 niveaux, et en apprendre une débloque celles qui la suivent. Elles "
    "forment trois groupes.\n\n"
    "Logistique : l’économie de la campagne, des convois, des éclaireurs et de la taille de l’armée jusqu’à vos "
    "relations avec le Sénat.\n\n"
    "Troupes : la valeur de vos soldats au combat, la vitesse à laquelle ils apprennent et la guérison des "
    "blessés.\n\n"
    "Commandement : le général lui-même, avec sa garde, ses messagers et les cavaliers qui l’accompagnent.",

    "HABILIDADES DO EXÉRCITO\n\n"
    "Cada batalha vencida dá 2 pontos de habilidade. Gaste-os para aprender uma habilidade nova ou melhorar uma que "
    "você já tem. A maioria tem até 3 níveis, e aprender uma libera as seguintes. Elas se dividem em três grupos.\n\n"
    "Logística: a economia da campanha, dos comboios, dos batedores e do tamanho do exército até suas relações com o "
    "Senado.\n\n"
    "Tropas: a força dos seus soldados em combate, a rapidez com que aprendem e quantos feridos se recuperam.\n\n"
    "Comando: o próprio general, com sua guarda, seus mensageiros e os cavaleiros que o seguem.",

    "ABILITÀ DELL’ESERCITO\n\n"
    "Ogni battaglia vinta dà 2 punti abilità. Spendili per apprendere una nuova abilità o per migliorarne una che "
    "già possiedi. Quasi tutte hanno fino a 3 livelli, e apprenderne una sblocca le successive. Si dividono in tre "
    "gruppi.\n\n"
    "Logistica: l’economia della campagna, dai convogli, gli esploratori e le dimensioni dell’esercito fino ai tuoi "
    "rapporti con il Senato.\n\n"
    "Truppe: il valore dei tuoi soldati in combattimento, la rapidità con cui imparano e quanti feriti "
    "guariscono.\n\n"
    "Comando: il generale stesso, con la sua guardia, i suoi messaggeri e i cavalieri che lo seguono."};

// The skill names Silent Shadows and Tactical Espionage are part of the text, in translation, and
// are not looked up. Renaming a skill therefore means editing each language here. The article
// gives no percentages for the risk, only what raises or lowers it, so it stays true when such
// values are tuned, but not when a factor is added or dropped. One factor is the region's
// compliance, which info_raiding says a raid brings down. Both articles use the same word for it:
// "obediencia", "obéissance", "obediência" and "obbedienza". Change it in one and the reader loses
// the link.
const Localized info_scouting{
    "SCOUTING\n\n"
    "Send scouts to an uncaptured settlement near your army to learn whether an enemy waits there, in what numbers "
    "and with what intentions. An ambush that they have discovered can no longer surprise you.\n\n"
    "Scouts may be detected and return with nothing. The risk is higher when the enemy army is large and the "
    "region's compliance is low. Every failed attempt puts the enemy on guard and makes the next one riskier.\n\n"
    "The Silent Shadows skill lowers the risk, and Tactical Espionage makes the reports more accurate.\n\n"
    "Once you know that an enemy waits in open country, you can prepare a flanking move. The cavalry that you choose "
    "leaves the line and enters the battle later, from the side of the field.",

    "EXPLORACIÓN\n\n"
    "Envía exploradores a un asentamiento sin conquistar cercano a tu ejército para saber si hay enemigos en él, "
    "cuántos son y qué intenciones tienen. Una emboscada que hayan descubierto ya no podrá sorprenderte.\n\n"
    "Los exploradores pueden ser descubiertos y volver con las manos vacías. El riesgo es mayor si el ejército "
    "enemigo es grande y la obediencia de la región es baja. Cada intento fallido pone en guardia al enemigo y hace "
    "más arriesgado el siguiente.\n\n"
    "La habilidad Sombras silenciosas reduce el riesgo, y Espionaje táctico hace más precisos los informes.\n\n"
    "Cuando sepas que un enemigo espera en campo abierto, puedes preparar un flanqueo. La caballería que elijas deja "
    "la línea y entra más tarde en la batalla, por un lado del campo.",

    "RECONNAISSANCE\n\n"
    "Envoyez des éclaireurs dans une cité non conquise proche de votre armée pour savoir si l’ennemi s’y trouve, en "
    "quel nombre et avec quelles intentions. Une embuscade qu’ils ont éventée ne peut plus vous surprendre.\n\n"
    "Les éclaireurs peuvent être repérés et revenir bredouilles. Le risque est plus grand si l’armée ennemie est "
    "nombreuse et l’obéissance de la région faible. Chaque échec met l’ennemi sur ses gardes et rend la tentative "
    "suivante plus risquée.\n\n"
    "La compétence Ombres silencieuses réduit le risque, et Espionnage tactique rend les rapports plus précis.\n\n"
    "Quand vous savez que l’ennemi attend en rase campagne, vous pouvez préparer un débordement. La cavalerie "
    "choisie quitte la ligne et entre plus tard dans la bataille, par un côté du terrain.",

    "RECONHECIMENTO\n\n"
    "Envie batedores para um povoado não conquistado perto do seu exército para saber se há inimigos ali, quantos são "
    "e "
    "o que pretendem. Uma emboscada que eles tenham descoberto já não pode surpreender você.\n\n"
    "Os batedores podem ser descobertos e voltar de mãos vazias. O risco é maior quando o exército inimigo é grande "
    "e a obediência da região é baixa. Cada tentativa fracassada põe o inimigo em alerta e torna a seguinte mais "
    "arriscada.\n\n"
    "A habilidade Sombras silenciosas reduz o risco, e Espionagem tática torna os relatórios mais precisos.\n\n"
    "Quando você sabe que um inimigo espera em campo aberto, pode preparar um flanqueamento. A cavalaria escolhida "
    "deixa a linha e entra mais tarde na batalha, por um lado do campo.",

    "ESPLORAZIONE\n\n"
    "Invia gli esploratori in un insediamento non conquistato vicino al tuo esercito per sapere se vi si trova il "
    "nemico, con quali forze e con quali intenzioni. Un’imboscata che hanno scoperto non può più coglierti di "
    "sorpresa.\n\n"
    "Gli esploratori possono essere individuati e tornare a mani vuote. Il rischio è maggiore se l’esercito nemico è "
    "numeroso e l’obbedienza della regione è bassa. Ogni tentativo fallito mette in guardia il nemico e rende più "
    "rischioso il successivo.\n\n"
    "L’abilità Ombre silenziose riduce il rischio, e Spionaggio tattico rende più precisi i rapporti.\n\n"
    "Quando sai che il nemico attende in campo aperto, puoi preparare un aggiramento. La cavalleria che scegli "
    "lascia la linea ed entra in battaglia più tardi, da un lato del campo."};

// The Spanish, Portuguese and Italian texts all have the heading "CONQUISTA", so a heading does
// not tell which language a block belongs to. Its place in the list does, and the blocks must not
// be reordered. Each language has three paragraphs: why a settlement must be taken, what stands in
// the way and what the capture brings. Comparing them one by one is a quick check that a
// translation is complete. The last paragraph says that a settlement's wealth feeds the monthly
// tribute of its region, and info_raiding builds on this when it warns that a raided place pays
// less.
const Localized info_conquest{
    "CONQUEST\n\n"
    "The road to Rome leads from one settlement to the next, and each must be captured before the army can march "
    "on.\n\n"
    "If an enemy army holds the place, you must first destroy it in battle. Some enemies attack as soon as you "
    "arrive, while others wait for your move or shelter behind their walls. An undefended settlement surrenders "
    "peacefully.\n\n"
    "A capture brings spoils at once, raises the Senate's support and adds the settlement's wealth to the monthly "
    "tribute of its region.",

    "CONQUISTA\n\n"
    "El camino a Roma va de un asentamiento a otro, y hay que conquistar cada uno para que el ejército pueda seguir "
    "adelante.\n\n"
    "Si un ejército enemigo defiende el lugar, antes tendrás que destruirlo en batalla. Algunos enemigos atacan en "
    "cuanto llegas, mientras que otros esperan a que actúes o se refugian tras sus murallas. Un asentamiento sin "
    "defensores se rinde pacíficamente.\n\n"
    "La conquista da un botín inmediato, aumenta el apoyo del Senado y suma la riqueza del asentamiento al tributo "
    "mensual de su región.",

    "CONQUÊTE\n\n"
    "La route de Rome mène de cité en cité, et chacune doit être conquise pour que l’armée puisse poursuivre sa "
    "marche.\n\n"
    "Si une armée ennemie tient la place, il faut d’abord la détruire au combat. Certains ennemis attaquent dès "
    "votre arrivée, tandis que d’autres vous laissent l’initiative ou s’abritent derrière leurs murs. Une cité sans "
    "défenseurs se rend sans combattre.\n\n"
    "Une conquête rapporte aussitôt du butin, accroît le soutien du Sénat et ajoute la richesse de la cité au tribut "
    "mensuel de sa région.",

    "CONQUISTA\n\n"
    "O caminho para Roma vai de povoado em povoado, e cada um precisa ser conquistado para que o exército siga "
    "adiante.\n\n"
    "Se um exército inimigo defende o lugar, você terá de destruí-lo primeiro em batalha. Alguns inimigos atacam "
    "assim que você chega, enquanto outros esperam sua iniciativa ou se abrigam atrás das muralhas. Um povoado sem "
    "defensores se rende pacificamente.\n\n"
    "A conquista rende espólio imediato, aumenta o apoio do Senado e soma a riqueza do povoado ao tributo mensal da "
    "região.",

    "CONQUISTA\n\n"
    "La strada per Roma passa da un insediamento all’altro, e ognuno va conquistato prima che l’esercito possa "
    "proseguire.\n\n"
    "Se un esercito nemico difende il luogo, devi prima distruggerlo in battaglia. Alcuni nemici attaccano appena "
    "arrivi, mentre altri attendono la tua mossa o si riparano dietro le mura. Un insediamento senza difensori si "
    "arrende pacificamente.\n\n"
    "La conquista frutta subito un bottino, accresce il sostegno del Senato e aggiunge la ricchezza "
    "dell’insediamento al tributo mensile della sua regione."};

// The words for a raid match those in info_time and info_resources: "saquear" and "saqueo",
// "piller" and "pillage", "saquear" and "saque", "razziare" and "razzia". The limit of one raid
// for each settlement, before its capture, is stated in all five languages. The price of a raid is
// a list of three effects, on tribute, bandits and compliance, so a new effect needs a place in
// each translation. The final paragraph of each language has no '\n' after it. A single one would
// change nothing, since takeLine drops it and the loop in styledArticle then finds the text empty.
const Localized info_raiding{
    "RAIDING\n\n"
    "Before capturing a settlement you may raid it, once. A raid brings in gold, supplies and equipment far faster "
    "than tribute, and may save an army that is about to go hungry.\n\n"
    "It has its price. The settlement is left poorer and pays less tribute, the region's bandit threat rises, and "
    "its compliance falls when you take the place.\n\n"
    "A raid can also provoke an enemy army into attacking, even one that was safe behind city walls. Be ready to "
    "fight.",

    "SAQUEO\n\n"
    "Antes de conquistar un asentamiento puedes saquearlo, una sola vez. El saqueo da oro, víveres y equipo mucho "
    "más deprisa que el tributo, y puede salvar a un ejército a punto de pasar hambre.\n\n"
    "Tiene su precio. El asentamiento se empobrece y paga menos tributo, la amenaza de bandidos de la región aumenta "
    "y su obediencia baja cuando lo conquistas.\n\n"
    "Un saqueo también puede provocar el ataque de un ejército enemigo, incluso de uno que estaba a salvo tras las "
    "murallas. Prepárate para luchar.",

    "PILLAGE\n\n"
    "Avant de conquérir une cité, vous pouvez la piller, une seule fois. Le pillage rapporte de l’or, des vivres et "
    "de l’équipement bien plus vite que le tribut, et peut sauver une armée au bord de la famine.\n\n"
    "Il a son prix. La cité appauvrie verse un tribut moindre, la menace des bandits grandit dans la région, et "
    "l’obéissance y baisse quand vous prenez la place.\n\n"
    "Un pillage peut aussi pousser une armée ennemie à attaquer, même si elle était à l’abri des murs. Soyez prêt à "
    "combattre.",

    "SAQUE\n\n"
    "Antes de conquistar um povoado, você pode saqueá-lo, uma única vez. O saque rende ouro, suprimentos e "
    "equipamento muito mais depressa que o tributo, e pode salvar um exército prestes a passar fome.\n\n"
    "Isso tem seu preço. O povoado empobrece e paga menos tributo, a ameaça de bandidos na região aumenta e a "
    "obediência cai quando você o conquista.\n\n"
    "Um saque também pode provocar o ataque de um exército inimigo, mesmo de um que estava a salvo atrás das "
    "muralhas. Esteja pronto para lutar.",

    "RAZZIA\n\n"
    "Prima di conquistare un insediamento puoi razziarlo, una sola volta. La razzia frutta oro, provviste ed "
    "equipaggiamento molto più in fretta del tributo, e può salvare un esercito sull’orlo della fame.\n\n"
    "Ha però il suo prezzo. L’insediamento si impoverisce e paga un tributo minore, nella regione cresce la minaccia "
    "dei banditi, e l’obbedienza cala quando lo conquisti.\n\n"
    "Una razzia può anche spingere un esercito nemico ad attaccare, persino se era al sicuro dietro le mura. Tieniti "
    "pronto a combattere."};

}  // namespace velmora
