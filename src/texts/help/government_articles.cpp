/*
 * Defines the help articles on regional government, logistics and dealings with the Senate as
 * constant text, with no logic of its own. Each article is one Localized object holding five
 * complete texts in a fixed order: English, Spanish, French, Portuguese, Italian. Adjacent string
 * literals join into one text, and only the commas between the blocks separate the languages, so a
 * lost or stray comma would move later texts into the wrong slot. Inside a text, a capitalised
 * title comes first and "\n\n" divides the paragraphs. The articles describe one connected system,
 * so a rule changed in one often has to change in its neighbours and in all five languages.
 */
#include "texts/help/articles.h"

namespace velmora {

// Presents the garrison as a trade-off: one slider splits a single sum, so whatever goes to upkeep
// is taken from tribute. With a wealth of 100, leaving 40 to the garrison leaves 60 to send.
// Compliance and the bandit threat, named here as the things upkeep improves, are explained in
// info_compliance and info_bandits, and the wording for them should stay the same across the
// three. Where a sentence runs over several literals, the space before the closing quote is part
// of the text, since joining literals adds nothing between them; without it two words would run
// together on screen.
const Localized info_garrisonArmy{
    "GARRISON ARMIES\n\n"
    "Every region you control keeps a regional army as its garrison. On the regions screen, a slider divides the "
    "region's wealth between the upkeep of this army and the tribute sent to you.\n\n"
    "The more you leave to the garrison, the less reaches your main army, but the faster compliance grows and the "
    "bandit threat falls.\n\n"
    "You can also appoint a general to govern the region. Each has his own effect on tribute, compliance and "
    "bandits, so choose the man whom the region needs.",

    "EJÉRCITOS REGIONALES\n\n"
    "Cada región que controlas mantiene un ejército regional como guarnición. En la pantalla de regiones, un "
    "deslizador reparte la riqueza de la región entre el mantenimiento de ese ejército y el tributo que recibes.\n\n"
    "Cuanto más dejes a la guarnición, menos llegará a tu ejército principal, pero más deprisa crecerá la obediencia "
    "y bajará la amenaza de bandidos.\n\n"
    "También puedes nombrar a un general como gobernador de la región. Cada uno influye a su manera en el tributo, "
    "la obediencia y los bandidos, así que elige al hombre que la región necesita.",

    "ARMÉES RÉGIONALES\n\n"
    "Chaque région que vous contrôlez a pour garnison une armée régionale. Sur l’écran des régions, un curseur "
    "répartit la richesse de la région entre l’entretien de cette armée et le tribut qui vous est envoyé.\n\n"
    "Plus vous laissez à la garnison, moins votre armée principale reçoit, mais plus vite l’obéissance grandit et la "
    "menace des bandits recule.\n\n"
    "Vous pouvez aussi nommer un général gouverneur de la région. Chacun agit à sa façon sur le tribut, l’obéissance "
    "et les bandits ; choisissez l’homme dont la région a besoin.",

    "EXÉRCITOS REGIONAIS\n\n"
    "Cada região que você controla mantém um exército regional como guarnição. Na tela de regiões, um controle "
    "deslizante divide a riqueza da região entre a manutenção desse exército e o tributo enviado a você.\n\n"
    "Quanto mais você deixa para a guarnição, menos chega ao exército principal, mas mais depressa a obediência "
    "cresce e a ameaça de bandidos cai.\n\n"
    "Você também pode nomear um general como governador da região. Cada um influi à sua maneira no tributo, na "
    "obediência e nos bandidos, por isso escolha o homem de que a região precisa.",

    "ESERCITI REGIONALI\n\n"
    "Ogni regione che controlli ha come guarnigione un esercito regionale. Nella schermata delle regioni, un cursore "
    "ripartisce la ricchezza della regione tra il mantenimento di questo esercito e il tributo che ricevi.\n\n"
    "Più lasci alla guarnigione, meno arriva al tuo esercito principale, ma più in fretta cresce l’obbedienza e cala "
    "la minaccia dei banditi.\n\n"
    "Puoi anche nominare un generale governatore della regione. Ognuno influisce a modo suo su tributo, obbedienza e "
    "banditi, quindi scegli l’uomo di cui la regione ha bisogno."};

// States a direct proportion with two fixed points that players can check: a tribute of 200
// becomes 100 at 50% compliance and 0 at 0%. If the scaling in the game changes, these figures
// must change in all five texts. The percent signs are plain characters, not escaped ones, so the
// text has to be shown as data and not used as a printf format, where "% y" or "% n" would be read
// as the start of a conversion. French puts a space before the sign, as its typography requires,
// and the other four languages do not.
const Localized info_compliance{
    "COMPLIANCE\n\n"
    "Compliance is the willingness of a region's people to cooperate with you. It scales the region's resources "
    "directly. At 50% you receive half of the tribute, and at 0% nothing at all.\n\n"
    "It changes at the end of each month, according to the garrison's upkeep and the governor. Raids lower it, and "
    "so can your answers to events on the road.\n\n"
    "A hostile people also betrays your scouts. The lower the compliance, the greater their risk of being detected.",

    "OBEDIENCIA\n\n"
    "La obediencia es la disposición de la población de una región a colaborar contigo. Determina directamente los "
    "recursos de la región. Al 50% recibes la mitad del tributo, y al 0%, nada en absoluto.\n\n"
    "Cambia al final de cada mes, según el mantenimiento de la guarnición y el gobernador. Los saqueos la reducen, y "
    "también pueden hacerlo tus respuestas a los sucesos del camino.\n\n"
    "Un pueblo hostil delata además a tus exploradores. Cuanto menor sea la obediencia, mayor será el riesgo de que "
    "los descubran.",

    "OBÉISSANCE\n\n"
    "L’obéissance mesure la volonté des habitants d’une région de coopérer avec vous. Les ressources de la région "
    "lui sont proportionnelles. À 50 %, vous recevez la moitié du tribut, et à 0 %, rien du tout.\n\n"
    "Elle évolue à la fin de chaque mois, selon l’entretien de la garnison et le gouverneur. Les pillages la font "
    "baisser, comme parfois vos réponses aux événements de la route.\n\n"
    "Un peuple hostile trahit aussi vos éclaireurs. Plus l’obéissance est faible, plus ils risquent d’être repérés.",

    "OBEDIÊNCIA\n\n"
    "A obediência é a disposição do povo de uma região para colaborar com você. Ela determina diretamente os "
    "recursos da região. Com 50% você recebe metade do tributo, e com 0%, absolutamente nada.\n\n"
    "Ela muda no fim de cada mês, conforme a manutenção da guarnição e o governador. Os saques a reduzem, e suas "
    "respostas aos eventos do caminho também podem reduzi-la.\n\n"
    "Um povo hostil também denuncia seus batedores. Quanto menor a obediência, maior o risco de serem descobertos.",

    "OBBEDIENZA\n\n"
    "L’obbedienza è la disponibilità degli abitanti di una regione a collaborare con te. Le risorse della regione le "
    "sono proporzionali. Al 50% ricevi metà del tributo, e allo 0% nulla.\n\n"
    "Cambia alla fine di ogni mese, in base al mantenimento della guarnigione e al governatore. Le razzie la "
    "riducono, e possono farlo anche le tue risposte agli eventi lungo la strada.\n\n"
    "Un popolo ostile, inoltre, tradisce i tuoi esploratori. Più bassa è l’obbedienza, maggiore è il rischio che "
    "vengano individuati."};

// Links the threat level to two separate effects, the chance of an ambush and the share of the
// load taken, with total loss as the extreme case. The second paragraph explains why one region
// matters beyond its own borders: if tribute from three distant regions passes through the same
// lawless province, all three convoys run that risk. Raids are named here as raising the threat
// and in info_compliance as lowering compliance, so the two articles together give the full price
// of a raid. Each translation uses one word for raid in both places, such as "saqueo" or "razzia",
// and that match should be kept.
const Localized info_bandits{
    "BANDITS THREAT\n\n"
    "The bandit threat measures lawlessness in a region. The higher it is, the likelier every convoy that crosses "
    "the region is to be ambushed, and the more of its load is stolen. A convoy can be destroyed altogether.\n\n"
    "Tribute from distant lands must pass through every region on the way, so one lawless province can cost you the "
    "income of several.\n\n"
    "To restore order, leave more to the garrison or appoint a governor who knows how to deal with bandits. Every "
    "raid adds to the threat.",

    "AMENAZA DE BANDIDOS\n\n"
    "La amenaza de bandidos mide la delincuencia de una región. Cuanto más alta sea, más probable será que los "
    "convoyes que la cruzan sufran una emboscada y más carga les robarán. Un convoy puede quedar destruido por "
    "completo.\n\n"
    "El tributo de las tierras lejanas debe atravesar todas las regiones del camino, de modo que una sola provincia "
    "sin ley puede costarte los ingresos de varias.\n\n"
    "Para restablecer el orden, deja más recursos a la guarnición o nombra a un gobernador que sepa tratar con los "
    "bandidos. Cada saqueo aumenta la amenaza.",

    "MENACE DES BANDITS\n\n"
    "La menace des bandits mesure l’insécurité d’une région. Plus elle est élevée, plus les convois qui la "
    "traversent risquent une embuscade, et plus la part volée est grande. Un convoi peut être entièrement "
    "détruit.\n\n"
    "Le tribut des terres lointaines doit passer par toutes les régions du trajet, si bien qu’une seule province "
    "sans loi peut vous coûter les revenus de plusieurs.\n\n"
    "Pour rétablir l’ordre, laissez davantage à la garnison ou nommez un gouverneur qui sait mater les bandits. "
    "Chaque pillage aggrave la menace.",

    "AMEAÇA DE BANDIDOS\n\n"
    "A ameaça de bandidos mede a criminalidade de uma região. Quanto mais alta, maior a chance de os comboios que a "
    "cruzam sofrerem uma emboscada, e maior a parte roubada da carga. Um comboio pode ser totalmente destruído.\n\n"
    "O tributo das terras distantes precisa passar por todas as regiões do caminho, de modo que uma única província "
    "sem lei pode custar a receita de várias.\n\n"
    "Para restaurar a ordem, deixe mais recursos para a guarnição ou nomeie um governador que saiba lidar com "
    "bandidos. Cada saque aumenta a ameaça.",

    "MINACCIA DEI BANDITI\n\n"
    "La minaccia dei banditi misura la criminalità di una regione. Più è alta, più è probabile che i convogli che la "
    "attraversano cadano in un’imboscata, e maggiore è la parte di carico rubata. Un convoglio può andare "
    "completamente distrutto.\n\n"
    "Il tributo delle terre lontane deve passare per tutte le regioni lungo la strada, perciò una sola provincia "
    "senza legge può costarti le entrate di diverse.\n\n"
    "Per riportare l’ordine, lascia più risorse alla guarnigione o nomina un governatore che sappia trattare i "
    "banditi. Ogni razzia aggrava la minaccia."};

// Has four paragraphs after the title instead of the three used by the other articles, because
// income and expenses each get one that opens with its label. The lists differ on purpose: regions
// send gold, supplies and equipment, while the army's monthly needs are gold and supplies only. A
// negative balance is described as a drain on reserves, not as an immediate failure; with income
// of 100 and expenses of 130, a reserve of 90 lasts three months. Since income travels by convoy,
// what arrives in a month may have been sent much earlier, which info_convoys explains. French
// sets a space before the colon after each label.
const Localized info_incomeExpenses{
    "INCOME AND EXPENSES\n\n"
    "The logistics screen sets out your monthly accounts.\n\n"
    "Income: the gold, supplies and equipment that each region sends. It travels by convoy, so it may arrive months "
    "later, and bandits may take a share.\n\n"
    "Expenses: the gold and supplies that the army needs every month. They grow with the number of soldiers, and "
    "heavy troops and cavalry cost the most.\n\n"
    "When the balance is negative, you are living on your reserves. Make sure that a victory, a raid or the Senate "
    "refills them in time.",

    "INGRESOS Y GASTOS\n\n"
    "La pantalla de logística muestra tus cuentas mensuales.\n\n"
    "Ingresos: el oro, los víveres y el equipo que envía cada región. Viajan en convoy, así que pueden llegar meses "
    "después, y los bandidos pueden quedarse con una parte.\n\n"
    "Gastos: el oro y los víveres que el ejército necesita cada mes. Crecen con el número de soldados, y las tropas "
    "pesadas y la caballería son las más caras.\n\n"
    "Si el saldo es negativo, estás viviendo de tus reservas. Procura que una victoria, un saqueo o el Senado las "
    "repongan a tiempo.",

    "REVENUS ET DÉPENSES\n\n"
    "L’écran de logistique présente vos comptes mensuels.\n\n"
    "Revenus : l’or, les vivres et l’équipement qu’envoie chaque région. Ils voyagent par convoi ; ils peuvent donc "
    "arriver des mois plus tard, et les bandits peuvent en prendre une part.\n\n"
    "Dépenses : l’or et les vivres dont l’armée a besoin chaque mois. Elles augmentent avec le nombre de soldats, et "
    "les troupes lourdes et la cavalerie coûtent le plus cher.\n\n"
    "Quand le solde est négatif, vous vivez sur vos réserves. Veillez à ce qu’une victoire, un pillage ou le Sénat "
    "les reconstitue à temps.",

    "RECEITAS E DESPESAS\n\n"
    "A tela de logística apresenta suas contas mensais.\n\n"
    "Receitas: o ouro, os suprimentos e o equipamento que cada região envia. Eles viajam em comboios, por isso podem "
    "chegar meses depois, e os bandidos podem ficar com uma parte.\n\n"
    "Despesas: o ouro e os suprimentos de que o exército precisa todo mês. Crescem com o número de soldados, e as "
    "tropas pesadas e a cavalaria são as mais caras.\n\n"
    "Quando o saldo é negativo, você está vivendo das reservas. Garanta que uma vitória, um saque ou o Senado as "
    "reponha a tempo.",

    "ENTRATE E USCITE\n\n"
    "La schermata della logistica mostra i tuoi conti mensili.\n\n"
    "Entrate: l’oro, le provviste e l’equipaggiamento inviati da ogni regione. Viaggiano in convoglio, quindi "
    "possono arrivare mesi dopo, e i banditi possono prenderne una parte.\n\n"
    "Uscite: l’oro e le provviste di cui l’esercito ha bisogno ogni mese. Crescono con il numero dei soldati, e le "
    "truppe pesanti e la cavalleria costano di più.\n\n"
    "Quando il saldo è negativo, stai vivendo delle tue riserve. Fa’ in modo che una vittoria, una razzia o il "
    "Senato le ricostituiscano in tempo."};

// Gives the timing that the other articles rely on: dispatch at the end of the month, then one
// region crossed per month. A convoy with three regions to cross therefore needs about three
// months, and as a new one leaves each region every month, several from the same region can be on
// the road together. The ambush risk applies in every region with a bandit threat along the way,
// so a longer route means both more delay and more exposure. The last paragraph describes what the
// arrival message and its details show, so it has to follow any change to that report.
const Localized info_convoys{
    "CONVOYS\n\n"
    "At the end of each month, every region you control sends its tribute in a convoy. The convoy must cross the "
    "lands between its home and your army, one region a month, so the further you march, the longer you wait.\n\n"
    "In every region with a bandit threat it may be ambushed and lose some or all of its load.\n\n"
    "When convoys arrive, a message tells you what they have brought. Its details show what each one delivered, "
    "whether and where it was ambushed, and how much was lost.",

    "CONVOYES\n\n"
    "Al final de cada mes, cada región que controlas envía su tributo en un convoy. Este debe cruzar las tierras que "
    "lo separan de tu ejército, a razón de una región por mes, así que cuanto más avances, más tendrás que "
    "esperar.\n\n"
    "En toda región con amenaza de bandidos puede sufrir una emboscada y perder la carga, en parte o por "
    "completo.\n\n"
    "Cuando llegan convoyes, un mensaje te dice qué han traído. Los detalles muestran qué entregó cada uno, si "
    "sufrió alguna emboscada y dónde, y cuánto se perdió.",

    "CONVOIS\n\n"
    "À la fin de chaque mois, chaque région que vous contrôlez envoie son tribut par convoi. Celui-ci doit traverser "
    "les terres qui le séparent de votre armée, à raison d’une région par mois ; plus vous avancez, plus l’attente "
    "est longue.\n\n"
    "Dans toute région où sévissent les bandits, il peut tomber dans une embuscade et perdre tout ou partie de son "
    "chargement.\n\n"
    "À l’arrivée des convois, un message indique ce qu’ils apportent. Les détails montrent ce que chacun a livré, "
    "s’il a été attaqué et où, et ce qui a été perdu.",

    "COMBOIOS\n\n"
    "No fim de cada mês, cada região que você controla envia seu tributo em um comboio. Ele precisa cruzar as terras "
    "que o separam do seu exército, uma região por mês, de modo que, quanto mais você avança, mais tem de "
    "esperar.\n\n"
    "Em toda região com ameaça de bandidos, ele pode sofrer uma emboscada e perder parte da carga, ou toda ela.\n\n"
    "Quando os comboios chegam, uma mensagem informa o que trouxeram. Os detalhes mostram o que cada um entregou, se "
    "sofreu emboscada e onde, e quanto se perdeu.",

    "CONVOGLI\n\n"
    "Alla fine di ogni mese, ogni regione che controlli invia il suo tributo con un convoglio. Questo deve "
    "attraversare le terre che lo separano dal tuo esercito, una regione al mese, perciò più avanzi, più devi "
    "attendere.\n\n"
    "In ogni regione minacciata dai banditi può cadere in un’imboscata e perdere il carico, in parte o del tutto.\n\n"
    "Quando arrivano i convogli, un messaggio ti dice che cosa hanno portato. I dettagli mostrano che cosa ha "
    "consegnato ciascuno, se e dove è stato assalito, e quanto è andato perduto."};

// Treats influence and the Senate's support as one quantity under two names, because the player
// sees it labelled as support. Three sources raise it, requests spend it, and a monthly loss wears
// it down, so saving it up has a cost. The skill is cited by its name in each language, for
// example "Senate Favors" or "Faveurs du Sénat", and must match the name the player sees elsewhere
// or the hint leads nowhere. The city's name also varies: Velmora in English and French, Velmoro
// in Spanish and Portuguese, Velmorine in Italian, so a search for one spelling does not find them
// all.
const Localized info_influence{
    "INFLUENCE\n\n"
    "Your family's influence in the Senate of Velmora is shown as the Senate's support. It is a resource like any "
    "other, and you spend it to ask for supplies, equipment or elite troops.\n\n"
    "It grows when you send gifts of gold, when you capture settlements and when you send prisoners home after a "
    "victory.\n\n"
    "It falls at the end of every month, because rival families never cease to work against yours. Support that you "
    "hoard will melt away, although the Senate Favors skill slows the loss.",

    "INFLUENCIA\n\n"
    "La influencia de tu familia en el Senado de Velmoro se muestra como apoyo del Senado. Es un recurso más, y se "
    "gasta en pedir víveres, equipo o tropas de élite.\n\n"
    "Crece cuando envías regalos de oro, cuando conquistas asentamientos y cuando mandas prisioneros a la patria "
    "tras una victoria.\n\n"
    "Baja al final de cada mes, porque las familias rivales no dejan de intrigar contra la tuya. El apoyo que "
    "guardes se irá esfumando, aunque la habilidad Favores del Senado frena la pérdida.",

    "INFLUENCE\n\n"
    "L’influence de votre famille au Sénat de Velmora se lit dans le soutien du Sénat. C’est une ressource comme une "
    "autre, que vous dépensez pour demander des vivres, de l’équipement ou des troupes d’élite.\n\n"
    "Elle grandit quand vous offrez de l’or, quand vous conquérez des cités et quand vous envoyez des prisonniers au "
    "pays après une victoire.\n\n"
    "Elle baisse à la fin de chaque mois, car les familles rivales ne cessent d’intriguer contre la vôtre. Le "
    "soutien que vous gardez en réserve finit par fondre, même si la compétence Faveurs du Sénat ralentit cette "
    "perte.",

    "INFLUÊNCIA\n\n"
    "A influência da sua família no Senado de Velmoro aparece como apoio do Senado. É um recurso como outro "
    "qualquer, que você gasta para pedir suprimentos, equipamento ou tropas de elite.\n\n"
    "Ela cresce quando você envia presentes em ouro, quando conquista povoados e quando manda prisioneiros para a "
    "pátria após uma vitória.\n\n"
    "Ela cai no fim de cada mês, pois as famílias rivais não param de tramar contra a sua. O apoio que você guarda "
    "acaba se desfazendo, embora a habilidade Favores do Senado reduza a perda.",

    "INFLUENZA\n\n"
    "L’influenza della tua famiglia nel Senato di Velmorine è indicata come sostegno del Senato. È una risorsa come "
    "le altre, e si spende per chiedere provviste, equipaggiamento o truppe d’élite.\n\n"
    "Cresce quando invii doni in oro, quando conquisti insediamenti e quando mandi in patria i prigionieri dopo una "
    "vittoria.\n\n"
    "Cala alla fine di ogni mese, perché le famiglie rivali non smettono di tramare contro la tua. Il sostegno che "
    "metti da parte finisce per svanire, anche se l’abilità Favori del Senato ne rallenta la perdita."};

// Covers the spending side of info_influence and names the elite troops mentioned there as heavy
// infantry or heavy cavalry. The limit of one convoy at a time concerns the Senate only; regional
// convoys leave every month whatever is already travelling. Because of it, a request for supplies
// alone holds back a later one for cavalry until the first convoy is no longer on its way, which
// is why the text advises combining needs. Aid sets out from the city itself, so the delay grows
// with the army's distance from it. French and Italian use the typographic apostrophe, a non-ASCII
// character like the accented letters, so edits must preserve the file's encoding.
const Localized info_giftsDemands{
    "GIFTS AND REQUESTS\n\n"
    "Senators remember those who are generous. Gifts of gold raise your influence in the Senate of Velmora, and that "
    "influence buys supplies, equipment, heavy infantry or heavy cavalry.\n\n"
    "Whatever you ask for sets out from the city of Velmora and takes time to reach you, so ask before the need is "
    "desperate.\n\n"
    "Only one of the Senate's convoys can be on its way at a time. Put everything you need into a single request.",

    "REGALOS Y PETICIONES\n\n"
    "Los senadores se acuerdan de quien es generoso. Los regalos de oro aumentan tu influencia en el Senado de "
    "Velmoro, y con ella se obtienen víveres, equipo, infantería pesada o caballería pesada.\n\n"
    "Todo lo que pidas parte de la ciudad de Velmoro y tarda en alcanzarte, así que pídelo antes de que la situación "
    "sea desesperada.\n\n"
    "Solo puede haber un convoy del Senado en camino a la vez. Reúne todo lo que necesites en una sola petición.",

    "PRÉSENTS ET DEMANDES\n\n"
    "Les sénateurs se souviennent de qui est généreux. Les présents en or accroissent votre influence au Sénat de "
    "Velmora, et celle-ci vous procure des vivres, de l’équipement, de l’infanterie lourde ou de la cavalerie "
    "lourde.\n\n"
    "Tout ce que vous demandez part de la ville de Velmora et met du temps à vous rejoindre. N’attendez donc pas que "
    "la situation soit désespérée.\n\n"
    "Un seul convoi du Sénat peut être en route à la fois. Réunissez tous vos besoins en une seule demande.",

    "PRESENTES E PEDIDOS\n\n"
    "Os senadores se lembram de quem é generoso. Presentes em ouro aumentam sua influência no Senado de Velmoro, e "
    "com ela se obtêm suprimentos, equipamento, infantaria pesada ou cavalaria pesada.\n\n"
    "Tudo o que você pede parte da cidade de Velmoro e demora a chegar, por isso peça antes que a situação fique "
    "desesperadora.\n\n"
    "Só pode haver um comboio do Senado a caminho por vez. Reúna tudo de que precisa em um único pedido.",

    "DONI E RICHIESTE\n\n"
    "I senatori si ricordano di chi è generoso. I doni in oro accrescono la tua influenza nel Senato di Velmorine, e "
    "con essa si ottengono provviste, equipaggiamento, fanteria pesante o cavalleria pesante.\n\n"
    "Tutto ciò che chiedi parte dalla città di Velmorine e impiega tempo a raggiungerti, quindi chiedilo prima che "
    "la situazione sia disperata.\n\n"
    "Può essere in viaggio un solo convoglio del Senato alla volta. Riunisci tutto ciò che ti serve in un’unica "
    "richiesta."};

}  // namespace velmora
