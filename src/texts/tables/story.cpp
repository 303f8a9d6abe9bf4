#include "texts/tables/message_texts.h"

namespace velmora {

// The persons in the story are those of names.h.
constinit const std::array<Localized, 21> MessageTexts::text_event{{
    // Setting out.
    {"It is 219 BC. Rome has taken our islands and our silver, and now it reaches for Iberia. Velmora has one answer "
     "left: you, Adrumel Zorath, and the army that waits outside these walls. Lead it through Iberia and Gaul, over "
     "the Alps, where no one thinks an army can pass, and bring the war to Rome’s own fields.",
     "Corre el año 219 a. C. Roma nos ha quitado las islas y la plata, y ahora alarga la mano hacia Iberia. A Velmoro "
     "solo le queda una respuesta: tú, Adrumel Zorath, y el ejército que aguarda ante estas murallas. Condúcelo por "
     "Iberia y la Galia, cruza los Alpes, por donde nadie cree que pueda pasar un ejército, y lleva la guerra a los "
     "campos de Roma.",
     "Nous sommes en 219 av. J.-C. Rome a pris nos îles et notre argent, et voici qu’elle convoite l’Ibérie. Velmora "
     "n’a plus qu’une réponse : vous, Adrumel Zorath, et l’armée qui attend sous ces murs. Menez-la à travers l’Ibérie "
     "et la Gaule, franchissez les Alpes, où nul ne croit qu’une armée puisse passer, et portez la guerre sur les "
     "terres de Rome.",
     "Estamos em 219 a.C. Roma tomou nossas ilhas e nossa prata, e agora cobiça a Ibéria. A Velmoro resta uma só "
     "resposta: você, Adrumel Zorath, e o exército que aguarda diante destas muralhas. Conduza-o pela Ibéria e pela "
     "Gália, cruze os Alpes, por onde ninguém crê que um exército possa passar, e leve a guerra aos campos de Roma.",
     "Siamo nel 219 a.C. Roma ci ha tolto le isole e l’argento, e ora allunga la mano sull’Iberia. A Velmorine resta "
     "una "
     "sola risposta: tu, Adrumele Zorath, e l’esercito che attende sotto queste mura. Guidalo attraverso l’Iberia e la "
     "Gallia, valica le Alpi, dove nessuno crede che un esercito possa passare, e porta la guerra nei campi di Roma."},
    // Before Saguntum.
    {"Saguntum rises on its ridge ahead, one of the greatest cities of Iberia and the stronghold of Rome in the south. "
     "Its elders have sent your heralds back unheard, trusting in their walls and in Roman promises. You cannot march "
     "north with such an enemy at your back. The city must fall.",
     "Ante ti se alza Sagunto sobre su cerro, una de las mayores ciudades de Iberia y el bastión de Roma en el sur. "
     "Sus ancianos han despedido a tus heraldos sin escucharlos, fiados de sus murallas y de las promesas romanas. No "
     "puedes marchar al norte con semejante enemigo a la espalda. La ciudad debe caer.",
     "Sagonte se dresse sur sa crête, l’une des plus grandes villes d’Ibérie et le bastion de Rome dans le sud. Ses "
     "anciens ont renvoyé vos hérauts sans les entendre, sûrs de leurs murs et des promesses romaines. Vous ne pouvez "
     "marcher vers le nord avec un tel ennemi dans le dos. La ville doit tomber.",
     "Sagunto se ergue adiante em sua colina, uma das maiores cidades da Ibéria e o baluarte de Roma no sul. Os "
     "anciãos despacharam seus arautos sem ouvi-los, confiantes nas muralhas e nas promessas romanas. Não se pode "
     "marchar para o norte com tal inimigo às costas. A cidade precisa cair.",
     "Sagunto si erge sul suo crinale, una delle più grandi città d’Iberia e il baluardo di Roma nel sud. I suoi "
     "anziani hanno rimandato i tuoi araldi senza ascoltarli, fidando nelle mura e nelle promesse romane. Non puoi "
     "marciare a nord con un simile nemico alle spalle. La città deve cadere."},
    // Across the Ebro.
    {"The Ebro is behind you, and the tribe that held its crossing has broken its oath to Rome. From here on, every "
     "hill fort drinks Roman wine and passes on word of your march. The wine and the orders both come from Tarraco, "
     "the heart of Rome’s power in Iberia. Take it, and her allies will have no one left to obey.",
     "El Ebro queda atrás, y la tribu que guardaba el paso ha roto su juramento a Roma. De aquí en adelante, en cada "
     "poblado se bebe vino romano y se da aviso de tu marcha. El vino y las órdenes salen de Tarraco, corazón del "
     "poder de Roma en Iberia. Tómala, y sus aliados ya no tendrán a quién obedecer.",
     "L’Èbre est derrière vous, et la tribu qui en gardait le passage a rompu son serment envers Rome. Désormais, "
     "chaque village perché boit du vin romain et signale votre marche. Le vin comme les ordres viennent de Tarraco, "
     "cœur de la puissance romaine en Ibérie. Prenez-la, et ses alliés n’auront plus personne à qui obéir.",
     "O Ebro ficou para trás, e a tribo que guardava a travessia rompeu seu juramento a Roma. Daqui em diante, cada "
     "aldeia bebe vinho romano e dá notícia da sua marcha. O vinho e as ordens vêm de Tarraco, coração do poder de "
     "Roma na Ibéria. Tome-a, e seus aliados não terão mais a quem obedecer.",
     "L’Ebro è alle tue spalle, e la tribù che ne custodiva il guado ha rotto il giuramento fatto a Roma. Da qui in "
     "avanti, in ogni rocca si beve vino romano e si dà notizia della tua marcia. Il vino e gli ordini vengono da "
     "Tarraco, cuore del potere di Roma in Iberia. Prendila, e i suoi alleati non avranno più nessuno a cui obbedire."},
    // Into Gaul.
    {"The last wagons have come down from the Pyrenees, and Gaul lies before you, green and watchful. Its warriors bow "
     "to no one, neither to Rome nor to Velmora. Already their horns answer one another from hill to hill. Every "
     "convoy from home must pass through their lands: subdue them, or the road to Rome will close behind you.",
     "Los últimos carros han bajado de los Pirineos y la Galia se extiende ante ti, verde y vigilante. Sus guerreros "
     "no se inclinan ante nadie, ni ante Roma ni ante Velmoro. Sus cuernos ya se responden de colina en colina. Todo "
     "convoy de la patria ha de cruzar sus tierras: somételos, o el camino a Roma se cerrará a tu espalda.",
     "Les derniers chariots sont descendus des Pyrénées, et la Gaule s’étend devant vous, verte et aux aguets. Ses "
     "guerriers ne plient devant personne, ni devant Rome ni devant Velmora. Déjà leurs cors se répondent de colline "
     "en colline. "
     "Tous vos convois devront traverser leurs terres : soumettez-les, ou la route de Rome se refermera derrière vous.",
     "As últimas carroças desceram dos Pireneus, e a Gália se estende à sua frente, verde e vigilante. Seus guerreiros "
     "não se curvam a ninguém, nem a Roma nem a Velmoro. As trompas já se respondem de colina em colina. Todo comboio "
     "da pátria terá de cruzar essas terras: submeta-os, ou o caminho para Roma se fechará às suas costas.",
     "Gli ultimi carri sono scesi dai Pirenei e la Gallia si stende davanti a te, verde e guardinga. I suoi guerrieri "
     "non si piegano a nessuno, né a Roma né a Velmorine. Già i loro corni si rispondono di colle in colle. Ogni "
     "convoglio dalla patria dovrà attraversare le loro terre: sottomettili, o la via per Roma si chiuderà dietro di "
     "te."},
    // At the Rhône.
    {"The Rhône runs wide and fast, and on the far bank the Cavares, friends of Rome, are beating their shields. "
     "Worse, Aulus Vercanius has landed with a Roman army a few days’ march away. You cannot afford to be caught "
     "between them. Force the crossing, then turn north and seek a pass over the Alps that he does not expect.",
     "El Ródano baja ancho y veloz, y en la otra orilla los cavares, amigos de Roma, golpean sus escudos. Peor aún: "
     "Aulus Vercanius ha desembarcado con un ejército romano a pocos días de marcha. No puedes quedar atrapado entre "
     "ambos. Fuerza el cruce, gira al norte y busca en los Alpes un paso que él no espere.",
     "Le Rhône coule, large et rapide, et sur l’autre rive les Cavares, amis de Rome, frappent leurs boucliers. Pis "
     "encore, Aulus Vercanius a débarqué avec une armée romaine à quelques jours de marche. Ne vous laissez pas "
     "prendre entre les deux. Forcez le passage, puis remontez au nord et cherchez dans les Alpes un col où il ne vous "
     "attend pas.",
     "O Ródano corre largo e veloz, e na outra margem os cavares, amigos de Roma, batem nos escudos. Pior: Aulus "
     "Vercanius desembarcou com um exército romano a poucos dias de marcha. Você não pode ficar preso entre os dois. "
     "Force a travessia, siga para o norte e procure nos Alpes uma passagem que ele não espere.",
     "Il Rodano scorre largo e veloce, e sull’altra riva i Cavari, amici di Roma, battono sugli scudi. Peggio ancora, "
     "Aulus Vercanius è sbarcato con un esercito romano a pochi giorni di marcia. Non puoi farti stringere tra i due. "
     "Forza il passaggio, poi volgi a nord e cerca sulle Alpi un valico che lui non si aspetti."},
    // The guides.
    {"Mountain men have come into camp with green branches in their hands, offering to guide you. They know a path to "
     "the east, they say: steep, narrow, and unwatched by Rome. Your officers do not like their smiles. But the snow "
     "creeps lower every morning, and the army must be across before winter shuts the passes.",
     "Unos montañeses han llegado al campamento con ramas verdes en las manos y se ofrecen a guiarte. Dicen conocer "
     "una senda hacia el este: empinada, estrecha y sin vigías de Roma. A tus oficiales no les gustan sus sonrisas. "
     "Pero la nieve amanece cada día más baja, y el ejército debe cruzar antes de que el invierno cierre los pasos.",
     "Des montagnards sont venus au camp, des rameaux verts à la main, et s’offrent à vous guider. Ils connaissent, "
     "disent-ils, un sentier vers l’est : raide, étroit, et que Rome ne surveille pas. Vos officiers n’aiment pas "
     "leurs sourires. Mais la neige descend chaque matin, et l’armée doit passer avant que l’hiver ne ferme les cols.",
     "Montanheses chegaram ao acampamento com ramos verdes nas mãos, oferecendo-se como guias. Dizem conhecer uma "
     "trilha para o leste: íngreme, estreita e longe dos olhos de Roma. Seus oficiais não gostam daqueles sorrisos. "
     "Mas a neve desce mais a cada manhã, e o exército precisa passar antes que o inverno feche os caminhos.",
     "Dei montanari sono giunti all’accampamento con rami verdi in mano e si offrono come guide. Dicono di conoscere "
     "un sentiero verso oriente: ripido, stretto e non sorvegliato da Roma. Ai tuoi ufficiali i loro sorrisi non "
     "piacciono. Ma la neve scende ogni mattina più in basso, e l’esercito deve passare prima che l’inverno chiuda i "
     "valichi."},
    // Betrayed.
    {"The guides vanished at dawn, and then the rocks began to fall. They had sold you to their kinsmen, but your "
     "soldiers held, and the gorge is yours. There is no time to mourn and no way back. Bind the wounds, gather the "
     "mules and keep climbing: Italy lies beyond those clouds.",
     "Los guías se esfumaron al alba, y entonces empezaron a caer las rocas. Te habían vendido a los suyos, pero tus "
     "soldados resistieron y el desfiladero es tuyo. No hay tiempo para llorar ni camino de vuelta. Venda las heridas, "
     "reúne las mulas y sigue subiendo: Italia está detrás de esas nubes.",
     "Les guides ont disparu à l’aube, puis les rochers se sont mis à tomber. Ils vous avaient vendu aux leurs, mais "
     "vos soldats ont tenu, et la gorge est à vous. Il n’y a ni temps pour le deuil ni chemin de retour. Pansez les "
     "plaies, rassemblez les mules et montez encore : l’Italie est derrière ces nuages.",
     "Os guias sumiram ao amanhecer, e então as pedras começaram a cair. Tinham vendido você aos parentes deles, mas "
     "os "
     "soldados resistiram, e o desfiladeiro é seu. Não há tempo para o luto nem caminho de volta. Cuide dos feridos, "
     "reúna as mulas e continue subindo: a Itália fica além daquelas nuvens.",
     "Le guide sono svanite all’alba, poi hanno cominciato a cadere i massi. Ti avevano venduto alla loro gente, ma i "
     "tuoi "
     "soldati hanno retto e la gola è tua. Non c’è tempo per il lutto né strada per tornare. Fascia le ferite, raduna "
     "i muli e continua a salire: l’Italia è oltre quelle nubi."},
    // Over the Alps.
    {"Grass underfoot, at last. Men who have not spoken for days are laughing, for they have crossed the Alps, and no "
     "one will ever take that from them. Below lies the plain of northern Italy, newly conquered by Rome. Its peoples "
     "remember their freedom, and they are waiting to see whether you can win.",
     "Por fin, hierba bajo los pies. Ríen hombres que llevaban días sin hablar, porque han cruzado los Alpes y eso "
     "nadie se lo quitará jamás. Abajo se abre la llanura del norte de Italia, recién conquistada por Roma. Sus "
     "pueblos recuerdan la libertad, y esperan a ver si eres capaz de vencer.",
     "De l’herbe sous les pieds, enfin. Des hommes muets depuis des jours se mettent à rire : ils ont franchi les "
     "Alpes, et nul ne le leur ôtera jamais. En bas s’étend la plaine de l’Italie du Nord, que Rome vient de "
     "conquérir. Ses peuples se souviennent de leur liberté, et attendent de voir si vous savez vaincre.",
     "Enfim, grama sob os pés. Homens calados havia dias agora riem, pois cruzaram os Alpes, e isso ninguém jamais "
     "lhes tirará. Lá embaixo se abre a planície do norte da Itália, recém-conquistada por Roma. Seus povos se lembram "
     "da liberdade e esperam para ver se você é capaz de vencer.",
     "Erba sotto i piedi, finalmente. Ridono uomini che da giorni non parlavano, perché hanno valicato le Alpi, e "
     "questo nessuno glielo toglierà mai. Laggiù si apre la pianura dell’Italia del nord, da poco conquistata da Roma. "
     "I suoi popoli ricordano la libertà, e aspettano di vedere se sai vincere."},
    // Before the Ticinus.
    {"Rome has woken. Her main army is still a week away, but Aulus Vercanius, who missed you at the Rhône, has ridden "
     "ahead with the cavalry of the vanguard and is watering his horses at the Ticinus. He is too eager. Strike him "
     "now, and the legions will come to battle half blind.",
     "Roma ha despertado. El grueso de su ejército aún está a una semana, pero Aulus Vercanius, a quien burlaste en el "
     "Ródano, se ha adelantado con la caballería de vanguardia y abreva sus caballos en el Tesino. Le puede la "
     "impaciencia. Golpéalo ahora, y las legiones llegarán medio ciegas a la batalla.",
     "Rome s’est réveillée. Le gros de son armée est encore à une semaine, mais Aulus Vercanius, qui vous a laissé "
     "filer sur le Rhône, a pris les devants avec la cavalerie d’avant-garde et abreuve ses chevaux au Tessin. Il est "
     "trop "
     "pressé. Frappez-le maintenant, et les légions viendront au combat à demi aveugles.",
     "Roma despertou. O grosso de seu exército ainda está a uma semana daqui, mas Aulus Vercanius, que o deixou "
     "escapar no Ródano, se adiantou com a cavalaria da vanguarda e dá de beber aos cavalos no Ticino. Ele tem pressa "
     "demais. Ataque agora, e as legiões chegarão meio cegas à batalha.",
     "Roma si è svegliata. Il grosso del suo esercito è ancora a una settimana, ma Aulus Vercanius, che ti ha lasciato "
     "sfuggire sul Rodano, è corso avanti con la cavalleria d’avanguardia e abbevera i cavalli al Ticino. Ha troppa "
     "fretta. "
     "Colpiscilo ora, e le legioni verranno a battaglia mezze cieche."},
    // Before the Trebia.
    {"The vanguard is scattered, and riderless Roman horses graze along the river. That was only the tip of the spear. "
     "Titus Orbellius has brought the whole army up to the Trebia, and its campfires outnumber yours. Rest the men and "
     "see to their arms: now you face the legions.",
     "La vanguardia se ha dispersado y los caballos romanos pastan sin jinete junto al río. Aquello era solo la punta "
     "de la lanza. Titus Orbellius ha traído todo el ejército hasta el Trebia, y sus hogueras son más que las tuyas. "
     "Da descanso a los hombres y revisa sus armas: ahora te esperan las legiones.",
     "L’avant-garde est dispersée, et des chevaux romains sans cavalier paissent le long de la rivière. Ce n’était que "
     "la pointe de la lance. Titus Orbellius a mené toute l’armée jusqu’à la Trébie, et ses feux sont plus nombreux "
     "que les vôtres. Reposez vos hommes et veillez à leurs armes : voici les légions.",
     "A vanguarda se dispersou, e cavalos romanos pastam sem cavaleiro à beira do rio. Aquilo era só a ponta da lança. "
     "Titus Orbellius trouxe o exército inteiro até o Trébia, e as fogueiras dele são mais numerosas que as suas. "
     "Descanse os homens e cuide das armas: agora vêm as legiões.",
     "L’avanguardia è dispersa, e cavalli romani senza cavaliere pascolano lungo il fiume. Era solo la punta della "
     "lancia. Titus Orbellius ha portato l’intero esercito alla Trebbia, e i suoi fuochi sono più numerosi dei tuoi. "
     "Fa’ riposare gli uomini e cura le loro armi: ora tocca alle legioni."},
    // After the Trebia.
    {"The legions have broken, and the Trebia carries their shields down to the Po. Titus Orbellius escaped with a "
     "handful of riders; he is said to be blaming the weather. Let him. All the north has seen that Rome can be "
     "beaten, and the way into Italy lies open.",
     "Las legiones han cedido, y el Trebia arrastra sus escudos hacia el Po. Titus Orbellius escapó con un puñado de "
     "jinetes; dicen que le echa la culpa al mal tiempo. Que lo haga. Todo el norte ha visto que se puede vencer a "
     "Roma, y el camino de Italia está abierto.",
     "Les légions ont cédé, et la Trébie charrie leurs boucliers jusqu’au Pô. Titus Orbellius s’est enfui avec une "
     "poignée de cavaliers ; il accuse, dit-on, le mauvais temps. Laissez-le dire. Tout le Nord a vu que Rome peut "
     "être battue, et la route de l’Italie est ouverte.",
     "As legiões cederam, e o Trébia arrasta seus escudos até o Pó. Titus Orbellius escapou com um punhado de "
     "cavaleiros; dizem que culpa o mau tempo. Deixe-o falar. Todo o norte viu que Roma pode ser vencida, e o caminho "
     "da "
     "Itália está aberto.",
     "Le legioni hanno ceduto, e la Trebbia ne trascina gli scudi fino al Po. Titus Orbellius è fuggito con un pugno "
     "di cavalieri; si dice che dia la colpa al maltempo. Faccia pure. Tutto il nord ha visto che Roma si può battere, "
     "e la via dell’Italia è aperta."},
    // The Apennines.
    {"Rome raises armies as a field raises wheat. Gnaeus Sabrellus waits with one at Ariminum, to the south-east, and "
     "the consul Gaius Turvanius with another beyond the Apennines. Between them they watch every good road. Take a "
     "bad one, then, and cross the mountains where the guard is light.",
     "Roma da ejércitos como el campo da trigo. Gnaeus Sabrellus aguarda con uno en Ariminum, al sureste, y el cónsul "
     "Gaius Turvanius con otro más allá de los Apeninos. Entre los dos vigilan todos los buenos caminos. Toma, pues, "
     "uno malo, y cruza los montes por donde la guardia es escasa.",
     "Rome fait lever les armées comme un champ le blé. Gnaeus Sabrellus campe avec l’une d’elles à Ariminum, au "
     "sud-est, et "
     "le consul Gaius Turvanius avec une autre au-delà des Apennins. À eux deux, ils surveillent toutes les bonnes "
     "routes. Prenez-en donc une mauvaise, et passez les monts là où la garde est faible.",
     "Roma dá exércitos como o campo dá trigo. Gnaeus Sabrellus espera com um em Ariminum, a sudeste, e o cônsul Gaius "
     "Turvanius com outro além dos Apeninos. Juntos, vigiam todas as boas estradas. Tome, então, uma ruim, e cruze os "
     "montes por onde a guarda é fraca.",
     "Roma dà eserciti come un campo dà grano. Gnaeus Sabrellus attende con uno ad Ariminum, a sud-est, e il console "
     "Gaius Turvanius con un altro oltre gli Appennini. Insieme sorvegliano tutte le strade buone. Prendine dunque una "
     "cattiva, e passa i monti dove la guardia è scarsa."},
    // The marshes of the Arno.
    {"The small force that held the marshes of the Arno is beaten, and your soldiers are mud to the shoulders. They "
     "beg for a dry bed, but it must wait. The consul Gaius Turvanius still believes you are north of the mountains. "
     "March on before the fugitives can tell him otherwise.",
     "La pequeña fuerza que guardaba las marismas del Arno está vencida, y tus soldados llevan barro hasta los "
     "hombros. Suplican un lecho seco, pero tendrá que esperar. El cónsul Gaius Turvanius aún te cree al norte de los "
     "montes. Sigue la marcha antes de que los fugitivos lo saquen de su error.",
     "La petite troupe qui tenait les marais de l’Arno est battue, et vos soldats ont de la boue jusqu’aux épaules. "
     "Ils réclament un lit sec, mais cela attendra. Le consul Gaius Turvanius vous croit toujours au nord des "
     "montagnes. Repartez avant que les fuyards ne le détrompent.",
     "A pequena força que guardava os pântanos do Arno foi vencida, e seus soldados têm lama até os ombros. Imploram "
     "por um leito seco, mas isso terá de esperar. O cônsul Gaius Turvanius ainda o imagina ao norte das montanhas. "
     "Siga em marcha antes que os fugitivos lhe contem a verdade.",
     "Il piccolo presidio delle paludi dell’Arno è battuto, e i tuoi soldati hanno il fango fino alle spalle. "
     "Implorano un giaciglio asciutto, ma dovranno aspettare. Il console Gaius Turvanius ti crede ancora a nord dei "
     "monti. Riprendi la marcia prima che i fuggiaschi lo disingannino."},
    // The lure.
    {"Gaius Turvanius has shut himself in Arretium to wait for the army of Gnaeus Sabrellus. A siege would hold you "
     "there until both were upon you. But the consul is a proud man: march past his walls as if he did not exist, and "
     "he will follow. By Lake Trasimene the road runs narrow between the water and the woods, and the mornings are "
     "misty.",
     "Gaius Turvanius se ha encerrado en Arretium a esperar al ejército de Gnaeus Sabrellus. Un asedio te retendría "
     "allí hasta tener a los dos encima. Pero el cónsul es orgulloso: pasa ante sus murallas como si no existiera, y "
     "te seguirá. Junto al lago Trasimeno el camino se estrecha entre el agua y el bosque, y las mañanas son de "
     "niebla.",
     "Gaius Turvanius s’est enfermé dans Arretium pour y attendre l’armée de Gnaeus Sabrellus. Un siège vous y "
     "retiendrait jusqu’à les avoir tous deux sur le dos. Mais le consul est orgueilleux : passez sous ses murs comme "
     "s’il n’existait pas, et il vous suivra. Au bord du lac Trasimène, la route se resserre entre l’eau et les bois, "
     "et les "
     "matins sont brumeux.",
     "Gaius Turvanius se trancou em Arretium à espera do exército de Gnaeus Sabrellus. Um cerco o prenderia ali até "
     "que os dois caíssem sobre você. Mas o cônsul é orgulhoso: passe diante das muralhas como se ele não existisse, e "
     "ele o seguirá. Junto ao lago Trasimeno, a estrada se estreita entre a água e o bosque, e as manhãs são de névoa.",
     "Gaius Turvanius si è chiuso ad Arretium in attesa dell’esercito di Gnaeus Sabrellus. Un assedio ti terrebbe lì "
     "fino ad averli addosso entrambi. Ma il console è orgoglioso: sfila sotto le sue mura come se non esistesse, e ti "
     "seguirà. Lungo il lago Trasimeno la strada si stringe tra l’acqua e i boschi, e le mattine sono nebbiose."},
    // After Trasimene.
    {"When the mist lifted, Gaius Turvanius lay dead among his legions, and nothing stood between you and the heart of "
     "Italy. The men are shouting for Rome. Not yet: her strength lies in the cities that send her their sons. Win "
     "them over first, and she will face you alone.",
     "Al levantarse la niebla, Gaius Turvanius yacía muerto entre sus legiones, y nada se interponía entre tú y el "
     "corazón de Italia. Los hombres piden Roma a gritos. Todavía no: su fuerza está en las ciudades que le envían a "
     "sus hijos. Gánatelas primero, y tendrá que hacerte frente sola.",
     "Quand la brume s’est levée, Gaius Turvanius gisait parmi ses légions, et plus rien ne vous séparait du cœur de "
     "l’Italie. Les hommes réclament Rome à grands cris. Pas encore : sa force est dans les cités qui lui envoient "
     "leurs fils. Ralliez-les d’abord, et elle sera seule face à vous.",
     "Quando a névoa se ergueu, Gaius Turvanius jazia morto entre suas legiões, e nada mais havia entre você e o "
     "coração da Itália. Os homens clamam por Roma. Ainda não: a força dela está nas cidades que lhe enviam seus "
     "filhos. Conquiste-as primeiro, e ela terá de enfrentá-lo sozinha.",
     "Quando la nebbia si è alzata, Gaius Turvanius giaceva morto tra le sue legioni, e più nulla ti separava dal "
     "cuore dell’Italia. Gli uomini invocano Roma a gran voce. Non ancora: la sua forza sta nelle città che le mandano "
     "i loro figli. Portale prima dalla tua parte, e dovrà affrontarti da sola."},
    // Before Geronium.
    {"Two new Roman armies are on your trail. Old Quintus Dorvinius keeps to the hills and will not be drawn, but "
     "Marcus Lentavius, weary of caution, has pushed ahead toward Geronium alone. Together they would be too many. "
     "Destroy the hasty one before the patient one can reach him.",
     "Dos nuevos ejércitos romanos te siguen el rastro. El viejo Quintus Dorvinius no baja de los montes ni se deja "
     "provocar, pero Marcus Lentavius, harto de prudencia, se ha adelantado solo hacia Geronium. Juntos serían "
     "demasiados. Destruye al impaciente antes de que el paciente pueda alcanzarlo.",
     "Deux nouvelles armées romaines sont sur vos traces. Le vieux Quintus Dorvinius reste sur les hauteurs et refuse "
     "le combat, mais Marcus Lentavius, las de tant de prudence, a poussé seul vers Geronium. Réunis, ils seraient "
     "trop nombreux. Écrasez l’impatient avant que le sage ne le rejoigne.",
     "Dois novos exércitos romanos seguem seu rastro. O velho Quintus Dorvinius não desce dos montes nem aceita "
     "provocação, mas Marcus Lentavius, farto de cautela, avançou sozinho rumo a Geronium. Juntos, seriam demais. "
     "Destrua o apressado antes que o paciente o alcance.",
     "Due nuovi eserciti romani sono sulle tue tracce. Il vecchio Quintus Dorvinius resta sulle alture e non si lascia "
     "provocare, ma Marcus Lentavius, stanco di prudenza, si è spinto da solo verso Geronium. Uniti sarebbero troppi. "
     "Distruggi l’impaziente prima che il paziente possa raggiungerlo."},
    // To Cannae.
    {"Rome has called up every man who can carry a shield. It is the largest army she has ever mustered, but most of "
     "it was behind a plow last spring. Make for Cannae, where the granaries are full and the plain is made for "
     "horses. Fill your ranks there, and let them come to you.",
     "Roma ha llamado a filas a todo hombre capaz de llevar un escudo. Es el mayor ejército que ha reunido jamás, pero "
     "casi todo él iba tras el arado la primavera pasada. Dirígete a Cannas, donde los graneros están llenos y la "
     "llanura parece hecha para los caballos. Completa allí tus filas y deja que vengan.",
     "Rome a appelé aux armes tout homme capable de porter un bouclier. C’est la plus grande armée qu’elle ait jamais "
     "levée, "
     "mais la plupart de ses soldats poussaient la charrue au printemps dernier. Gagnez Cannes, où les greniers sont "
     "pleins et la plaine faite pour les chevaux. Complétez-y vos rangs, et laissez-les venir.",
     "Roma convocou todo homem capaz de carregar um escudo. É o maior exército que já reuniu, mas quase todo ele "
     "andava atrás do arado na primavera passada. Siga para Canas, onde os celeiros estão cheios e a planície parece "
     "feita para os cavalos. Complete ali suas fileiras e deixe que venham.",
     "Roma ha chiamato alle armi ogni uomo capace di reggere uno scudo. È il più grande esercito che abbia mai "
     "radunato, ma la scorsa primavera stava quasi tutto dietro l’aratro. Punta su Canne, dove i granai sono pieni e "
     "la pianura sembra fatta per i cavalli. Rinfoltisci lì i ranghi, e lascia che vengano."},
    // Before Cannae.
    {"They have come. The consuls Lucius Carvennus and Spurius Maldinius are camped near Cannae, and the dust of their "
     "legions dims the sun. Your veterans look at that host, then at you, and go on sharpening their swords. Win here, "
     "and Rome has no army left to bar the road.",
     "Ya están aquí. Los cónsules Lucius Carvennus y Spurius Maldinius acampan cerca de Cannas, y el polvo de sus "
     "legiones vela el sol. Tus veteranos miran a esa multitud, luego a ti, y siguen afilando las espadas. Vence aquí, "
     "y a Roma no le quedará ejército con que cerrarte el camino.",
     "Les voici. Les consuls Lucius Carvennus et Spurius Maldinius campent près de Cannes, et la poussière de leurs "
     "légions voile le soleil. Vos vétérans regardent cette multitude, puis vous regardent, et se remettent à affûter "
     "leurs épées. Vainquez ici, et Rome n’aura plus d’armée pour vous barrer la route.",
     "Eles chegaram. Os cônsules Lucius Carvennus e Spurius Maldinius acamparam perto de Canas, e a poeira de suas "
     "legiões encobre o sol. Seus veteranos olham para aquela multidão, depois para você, e continuam a afiar as "
     "espadas. Vença aqui, e Roma não terá mais exército para barrar o caminho.",
     "Sono arrivati. I consoli Lucius Carvennus e Spurius Maldinius sono accampati presso Canne, e la polvere delle "
     "loro legioni vela il sole. I tuoi veterani guardano quella moltitudine, poi te, e riprendono ad affilare le "
     "spade. Vinci qui, e a Roma non resterà un esercito per sbarrarti la strada."},
    // After Cannae.
    {"As long as wars are fought, Cannae will be remembered. Tonight messengers came in secret from Capua, Rome’s old "
     "enemy, which now lives under a Roman garrison. Free that city, and the south will be yours. After Capua, only "
     "one road remains: the road to Rome.",
     "Mientras haya guerras, se recordará Cannas. Esta noche han llegado en secreto mensajeros de Capua, vieja enemiga "
     "de Roma, que hoy vive bajo una guarnición romana. Libera la ciudad, y el sur será tuyo. Después de Capua solo "
     "queda un camino: el de Roma.",
     "Tant qu’on fera la guerre, on se souviendra de Cannes. Cette nuit, des messagers sont venus en secret de Capoue, "
     "vieille ennemie de Rome, qui vit aujourd’hui sous garnison romaine. Libérez cette ville, et le Sud sera à vous. "
     "Après Capoue, il ne restera qu’une route : celle de Rome.",
     "Enquanto houver guerras, Canas será lembrada. Esta noite chegaram em segredo mensageiros de Cápua, velha inimiga "
     "de Roma, que hoje vive sob uma guarnição romana. Liberte a cidade, e o sul será seu. Depois de Cápua, só resta "
     "um caminho: o de Roma.",
     "Finché si faranno guerre, Canne sarà ricordata. Stanotte sono giunti in segreto messaggeri da Capua, antica "
     "nemica di Roma, che oggi vive sotto una guarnigione romana. Libera la città, e il sud sarà tuo. Dopo Capua resta "
     "una sola strada: quella per Roma."},
    // At the gates.
    {"There it stands: seven hills and one long wall. You have crossed rivers, marshes and the roof of the world to "
     "see Rome, and many who set out with you lie along the way. Those who remain need no speech. One more battle, "
     "general, and Velmora shall triumph.",
     "Ahí está: siete colinas y una larga muralla. Has cruzado ríos, marismas y el techo del mundo para ver Roma, y "
     "muchos de los que partieron contigo yacen por el camino. Los que quedan no necesitan arengas. Una batalla más, "
     "general, y Velmoro triunfará.",
     "La voilà : sept collines et un long rempart. Vous avez franchi des fleuves, des marais et le toit du monde pour "
     "voir Rome, et beaucoup de ceux qui sont partis avec vous reposent le long du chemin. Ceux qui restent n’ont pas "
     "besoin de discours. Encore une bataille, général, et Velmora triomphera.",
     "Lá está ela: sete colinas e uma longa muralha. Você cruzou rios, pântanos e o teto do mundo para ver Roma, e "
     "muitos dos que partiram ao seu lado jazem pelo caminho. Os que restam não precisam de discurso. Mais uma "
     "batalha, general, e Velmoro triunfará.",
     "Eccola: sette colli e una lunga cinta di mura. Hai attraversato fiumi, paludi e il tetto del mondo per vedere "
     "Roma, e molti di quelli che partirono con te riposano lungo la via. A chi resta non servono discorsi. Ancora una "
     "battaglia, generale, e Velmorine trionferà."},
    Localized::same(""),
}};

}  // namespace velmora
