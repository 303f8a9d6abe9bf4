/*
 * Holds the names and the longer descriptions of the army skills in five languages, as two
 * constant tables. Both are ordered by skill and, within a skill, by language: English, Spanish,
 * French, Portuguese, Italian. They hold plain prose without placeholders or figures; the numbers
 * a skill gives are written by GetCurrentNextSkillsDisplay from a table of its own, which follows
 * the same order of skills. A skill that is added, removed or moved has to change in all three
 * tables at once, or a name will stand beside the text of another skill.
 */
#include "texts/tables/skill_texts.h"

namespace velmora {

// The position of an entry is its only link to a skill, as no code is written beside it. Swapping
// two rows still compiles and gives both skills the wrong name. Within a row the position likewise
// decides the language, so a translation left out in the middle would move the later ones up by
// one, and French readers would get the Portuguese name. constinit makes the compiler reject the
// table if it can't be set up before the program runs, so code that runs during static
// initialization can read it too.
constinit const PerSkill<Localized> SkillTexts::text_aSkillsName{{
    {"Supply Lines", "Líneas de suministro", "Lignes de ravitaillement", "Linhas de suprimento",
     "Linee di rifornimento"},
    {"Army maintenance", "Sustento del ejército", "Entretien de l’armée", "Manutenção do exército",
     "Spese dell’esercito"},
    {"Senate Favors", "Favores del Senado", "Faveurs du Sénat", "Favores do Senado", "Favori del Senato"},
    {"Battle Loot", "Botín de batalla", "Butin de bataille", "Espólio de batalha", "Bottino di battaglia"},
    {"Army Capacity", "Capacidad del ejército", "Capacité de l’armée", "Capacidade do exército",
     "Capacità dell’esercito"},
    {"Future of Velmora", "Futuro de Velmoro", "Avenir de Velmora", "Futuro de Velmoro", "Futuro di Velmorine"},
    {"Heroes of Velmora", "Héroes de Velmoro", "Héros de Velmora", "Heróis de Velmoro", "Eroi di Velmorine"},
    {"Troops Experience", "Experiencia de las tropas", "Expérience des troupes", "Experiência das tropas",
     "Esperienza delle truppe"},
    {"Troops Upgrades", "Mejora de las tropas", "Amélioration des troupes", "Tropas aprimoradas", "Truppe potenziate"},
    {"Raiders", "Saqueadores", "Pillards", "Saqueadores", "Razziatori"},
    {"Equipment Repairs", "Reparación de equipo", "Réparation d’équipement", "Reparo de equipamento", "Riparazioni"},
    {"Troops Training", "Instrucción de las tropas", "Entraînement des troupes", "Treinamento das tropas",
     "Truppe addestrate"},
    {"Loot Sharing", "Reparto del botín", "Partage du butin", "Partilha do espólio", "Spartizione del bottino"},
    {"Wounded Recovery", "Cuidado de los heridos", "Soin des blessés", "Cuidado dos feridos", "Cura dei feriti"},
    {"Field Medics", "Médicos de campaña", "Médecins de campagne", "Médicos de campanha", "Medici da campo"},
    {"Armorsmith", "Armero", "Armurier", "Armeiro", "Corazzaio"},
    {"Second Chance", "Segunda oportunidad", "Seconde chance", "Segunda chance", "Seconda occasione"},
    {"Swordsmith", "Espadero", "Forgeur d’épées", "Espadeiro", "Spadaio"},
    {"Arrowsmith", "Flechero", "Fabricant de flèches", "Flecheiro", "Frecciaio"},
    {"Silent Shadows", "Sombras silenciosas", "Ombres silencieuses", "Sombras silenciosas", "Ombre silenziose"},
    {"Tactical Espionage", "Espionaje táctico", "Espionnage tactique", "Espionagem tática", "Spionaggio tattico"},
    {"Loyal Protectorate", "Protectores leales", "Protecteurs loyaux", "Protetores leais", "Protettori leali"},
    {"Follower Regiment", "Regimiento de seguidores", "Régiment de compagnons", "Regimento de seguidores",
     "Reggimento di seguaci"},
    {"Armored Guardians", "Guardianes acorazados", "Gardiens cuirassés", "Guardiões couraçados", "Guardiani corazzati"},
    {"Field Couriers", "Correos de campaña", "Estafettes", "Correios de campanha", "Staffette"},
    {"Blade Mastery", "Maestría con la espada", "Maîtrise de la lame", "Maestria da lâmina", "Maestria della lama"},
    {"Swift Mounts", "Monturas veloces", "Montures rapides", "Montarias velozes", "Destrieri veloci"},
}};

// Long texts are split into adjacent literals, which the compiler joins with nothing between them.
// The space at the end of a piece is therefore part of the sentence: without it, "stick to greedy
// fingers or " and "fall to bandits" would run together as "orfall". The commas part the
// languages, so a comma lost at the end of a translation would glue it to the next one and move
// the rest up by one. When a skill's effect changes, its prose here needs a look as well, since it
// tells in words what the effect line gives in figures, such as less gold for firmer men.
constinit const PerSkill<Localized> SkillTexts::aSkillsDescriptions{{
    {"Put officials you can trust in charge of the roads and the storehouses. Less will stick to greedy fingers or "
     "fall to bandits, and more will reach your camp.",
     "Pon los caminos y los almacenes en manos de funcionarios de confianza. Se perderá menos entre corruptos y "
     "bandidos, y llegará más a tu campamento.",
     "Confiez routes et entrepôts à des intendants sûrs. Il s’en perdra moins entre les mains des corrompus et des "
     "bandits, et il en arrivera davantage au camp.",
     "Entregue estradas e armazéns a funcionários de confiança. Menos se perderá com corruptos e bandidos, e mais "
     "chegará ao acampamento.",
     "Affida strade e magazzini a funzionari fidati. Se ne perderà meno tra corrotti e banditi, e ne arriverà di più "
     "all’accampamento."},
    {"Keep the grain dry, send out more hunters and teach the men to forage. An army that wastes nothing marches "
     "further on the same supplies.",
     "Mantén seco el grano, envía más cazadores y enseña a los hombres a forrajear. Un ejército que nada desperdicia "
     "llega más lejos con los mismos víveres.",
     "Gardez le grain au sec, envoyez plus de chasseurs et apprenez aux hommes à fourrager. Une armée qui ne gaspille "
     "rien va plus loin avec les mêmes vivres.",
     "Mantenha o grão seco, envie mais caçadores e ensine os homens a forragear. Um exército que nada desperdiça vai "
     "mais longe com os mesmos suprimentos.",
     "Tieni il grano all’asciutto, manda più cacciatori e insegna agli uomini a foraggiare. Un esercito che non spreca "
     "nulla va più lontano con le stesse provviste."},
    {"Not every senator wants you to win: some are afraid, some have taken Roman gold, and some simply hate your "
     "family. A few well-placed favors will secure your position at home.",
     "No todos los senadores quieren que venzas: unos tienen miedo, otros han aceptado oro romano y otros odian a tu "
     "familia. Unos favores bien repartidos afianzarán tu posición en la patria.",
     "Tous les sénateurs ne souhaitent pas votre victoire : les uns ont peur, d’autres ont pris l’or de Rome, d’autres "
     "haïssent votre famille. Quelques faveurs bien placées affermiront votre position.",
     "Nem todo senador quer sua vitória: uns têm medo, outros aceitaram ouro romano e outros odeiam sua família. "
     "Alguns favores bem distribuídos firmarão sua posição na pátria.",
     "Non tutti i senatori vogliono la tua vittoria: c’è chi ha paura, chi ha preso l’oro di Roma e chi odia la tua "
     "famiglia. Qualche favore ben speso rafforzerà la tua posizione in patria."},
    {"A beaten army leaves its camp and its convoys behind. Send organized parties to strip them after every victory, "
     "before the best of it disappears.",
     "Un ejército vencido deja atrás su campamento y sus convoyes. Envía partidas organizadas a vaciarlos tras cada "
     "victoria, antes de que desaparezca lo mejor.",
     "Une armée vaincue abandonne son camp et ses convois. Après chaque victoire, envoyez des équipes les vider avec "
     "méthode, avant que le meilleur ne disparaisse.",
     "Um exército vencido deixa para trás o acampamento e os comboios. Envie grupos organizados para esvaziá-los após "
     "cada vitória, antes que o melhor desapareça.",
     "Un esercito battuto abbandona accampamento e convogli. Dopo ogni vittoria manda squadre organizzate a svuotarli, "
     "prima che il meglio sparisca."},
    {"An army can be no larger than its wagons can feed. With better supply convoys, you can keep more units under "
     "your banners.",
     "Un ejército no puede ser mayor de lo que alimentan sus carros. Con mejores convoyes podrás mantener más unidades "
     "bajo tus estandartes.",
     "Une armée ne peut dépasser ce que ses chariots nourrissent. De meilleurs convois vous permettront de garder plus "
     "d’unités sous vos bannières.",
     "Um exército não pode ser maior do que suas carroças conseguem alimentar. Com comboios melhores, você mantém mais "
     "unidades sob seus estandartes.",
     "Un esercito non può essere più grande di quanto i suoi carri riescano a sfamare. Con convogli migliori potrai "
     "tenere più unità sotto le tue insegne."},
    {"Some factions of the Senate share your vision of Velmora’s future. Ally yourself with them, and every gift of "
     "gold will find the right hands.",
     "Algunas facciones del Senado comparten tu visión del futuro de Velmoro. Alíate con ellas, y cada regalo de oro "
     "llegará a las manos adecuadas.",
     "Certaines factions du Sénat partagent votre vision de l’avenir de Velmora. Alliez-vous à elles, et chaque "
     "présent d’or tombera dans les bonnes mains.",
     "Algumas facções do Senado compartilham sua visão do futuro de Velmoro. Alie-se a elas, e cada presente de ouro "
     "chegará às mãos certas.",
     "Alcune fazioni del Senato condividono la tua idea del futuro di Velmorine. Alleati con loro, e ogni dono d’oro "
     "finirà nelle mani giuste."},
    {"Have every victory cried in the streets of Velmora. When the people celebrate, even the Senate begins to believe "
     "that the Roman Republic can be beaten for good.",
     "Haz pregonar cada victoria por las calles de Velmoro. Cuando el pueblo lo celebra, hasta el Senado empieza a "
     "creer que se puede vencer para siempre a la República romana.",
     "Faites crier chaque victoire dans les rues de Velmora. Quand le peuple exulte, le Sénat lui-même se prend à "
     "croire que la République romaine peut être vaincue pour de bon.",
     "Mande anunciar cada vitória nas ruas de Velmoro. Quando o povo festeja, até o Senado começa a crer que a "
     "República Romana pode ser vencida de vez.",
     "Fa’ annunciare ogni vittoria per le vie di Velmorine. Quando il popolo festeggia, persino il Senato comincia a "
     "credere che la Repubblica romana si possa battere per sempre."},
    {"Let seasoned veterans go over each battle with the younger men. Your troops will learn more from every victory "
     "they win.",
     "Deja que los veteranos repasen cada batalla con los más jóvenes. Tus tropas aprenderán más de cada victoria.",
     "Laissez les vétérans revenir sur chaque bataille avec les plus jeunes. Vos troupes tireront davantage de chaque "
     "victoire.",
     "Deixe que os veteranos repassem cada batalha com os mais jovens. Suas tropas aprenderão mais com cada vitória.",
     "Lascia che i veterani ripercorrano ogni battaglia con i più giovani. Le tue truppe impareranno di più da ogni "
     "vittoria."},
    {"The enemy makes good weapons and leaves them lying about. Reform your armories to put captured equipment to use, "
     "and upgrading your troops will cost less.",
     "El enemigo fabrica buenas armas y las deja tiradas. Reforma tus armerías para aprovechar el equipo capturado, y "
     "mejorar las tropas costará menos.",
     "L’ennemi forge de bonnes armes et les laisse traîner. Réformez vos arsenaux pour employer l’équipement capturé, "
     "et améliorer vos troupes coûtera moins cher.",
     "O inimigo faz boas armas e as deixa pelo chão. Reforme seus arsenais para aproveitar o equipamento capturado, e "
     "aprimorar as tropas custará menos.",
     "Il nemico forgia buone armi e le lascia in giro. Riforma le armerie per sfruttare l’equipaggiamento catturato, e "
     "potenziare le truppe costerà meno."},
    {"When the wagons are empty, the enemy’s barns are full. Practiced raiders know where the grain is hidden and "
     "bring back more of it.",
     "Cuando tus carros están vacíos, los graneros del enemigo están llenos. Un saqueador experto sabe dónde se "
     "esconde el grano y vuelve más cargado.",
     "Quand vos chariots sont vides, les granges de l’ennemi sont pleines. Des pillards exercés savent où l’on cache "
     "le grain et en rapportent davantage.",
     "Quando suas carroças estão vazias, os celeiros do inimigo estão cheios. Saqueadores experientes sabem onde o "
     "grão se esconde e trazem mais.",
     "Quando i tuoi carri sono vuoti, i granai del nemico sono pieni. I razziatori esperti sanno dove si nasconde il "
     "grano e ne riportano di più."},
    {"Take more blacksmiths on the march. What they can mend you need not replace, and rearming your battalions will "
     "cost less.",
     "Lleva más herreros en la marcha. Lo que ellos reparen no habrá que reponerlo, y rearmar tus batallones costará "
     "menos.",
     "Emmenez plus de forgerons. Ce qu’ils réparent n’est pas à remplacer, et réarmer vos bataillons coûtera moins "
     "cher.",
     "Leve mais ferreiros na marcha. O que eles consertam não precisa ser reposto, e rearmar seus batalhões custará "
     "menos.",
     "Porta più fabbri in marcia. Ciò che riparano non va sostituito, e riarmare i battaglioni costerà meno."},
    {"Drill every recruit from dawn to dusk before he takes his place in the line. New units will join you already "
     "knowing their trade.",
     "Instruye a cada recluta de sol a sol antes de que ocupe su puesto en la línea. Las nuevas unidades llegarán con "
     "el oficio aprendido.",
     "Entraînez chaque recrue de l’aube au soir avant qu’elle ne prenne place dans la ligne. Les nouvelles unités "
     "arriveront en sachant leur métier.",
     "Treine cada recruta de sol a sol antes que ocupe seu lugar na linha. As novas unidades chegarão sabendo o "
     "ofício.",
     "Addestra ogni recluta dall’alba al tramonto prima che prenda posto nella linea. Le nuove unità arriveranno "
     "conoscendo già il mestiere."},
    {"Give the soldiers a more generous share of the loot. Less gold will reach your treasury, but men stand firmer "
     "when the prize is their own.",
     "Da a los soldados una parte más generosa del botín. Llegará menos oro a tus arcas, pero los hombres aguantan "
     "mejor cuando el premio es suyo.",
     "Accordez aux soldats une plus large part du butin. Votre trésor y perdra, mais les hommes tiennent mieux quand "
     "la prise leur revient.",
     "Dê aos soldados uma parte mais generosa do espólio. Menos ouro chegará ao tesouro, mas os homens resistem melhor "
     "quando o prêmio é deles.",
     "Concedi ai soldati una parte più generosa del bottino. Nelle casse entrerà meno oro, ma gli uomini reggono "
     "meglio quando il premio è loro."},
    {"Give the wounded more tents and more time to heal. Veterans will return to their ranks, and a battalion will "
     "lose less experience when it is rearmed.",
     "Da a los heridos más tiendas y más tiempo para sanar. Los veteranos volverán a sus filas, y los batallones "
     "perderán menos experiencia al rearmarse.",
     "Donnez aux blessés plus de tentes et de temps pour guérir. Les vétérans regagneront leurs rangs, et un bataillon "
     "réarmé perdra moins d’expérience.",
     "Dê aos feridos mais tendas e mais tempo para sarar. Os veteranos voltarão às fileiras, e os batalhões perderão "
     "menos experiência ao serem rearmados.",
     "Da’ ai feriti più tende e più tempo per guarire. I veterani torneranno nei ranghi, e un battaglione riarmato "
     "perderà meno esperienza."},
    {"Send more medics over the field as soon as the fighting ends. Many who would have been left for dead will march "
     "with you again.",
     "Envía más médicos al campo en cuanto cese el combate. Muchos a los que se habría dado por muertos volverán a "
     "marchar contigo.",
     "Envoyez plus de médecins sur le champ de bataille dès la fin du combat. Bien des hommes laissés pour morts "
     "marcheront de nouveau avec vous.",
     "Envie mais médicos ao campo assim que a luta terminar. Muitos que seriam dados por mortos voltarão a marchar com "
     "você.",
     "Manda più medici sul campo appena cessa lo scontro. Molti che sarebbero stati dati per morti torneranno a "
     "marciare con te."},
    {"Hire more armorers to rivet helmets, rim shields and close the gaps in mail. All your troops will be harder to "
     "wound.",
     "Contrata más armeros que remachen cascos, refuercen escudos y remienden cotas. Todas tus tropas serán más "
     "difíciles de herir.",
     "Engagez plus d’armuriers pour riveter les casques, cercler les boucliers et reprendre les mailles. Toutes vos "
     "troupes seront mieux protégées.",
     "Contrate mais armeiros para rebitar elmos, reforçar escudos e remendar cotas. Todas as suas tropas ficarão mais "
     "protegidas.",
     "Assolda più corazzai che ribattano elmi, rinforzino scudi e riparino cotte. Tutte le tue truppe saranno più "
     "difficili da ferire."},
    {"Even a shattered battalion has its survivors. Reach them quickly with urgent care, and a unit destroyed in "
     "battle may raise its banner again.",
     "Hasta un batallón deshecho tiene supervivientes. Socórrelos a tiempo, y una unidad destruida en combate podrá "
     "volver a alzar su estandarte.",
     "Même un bataillon brisé a ses survivants. Secourez-les à temps, et une unité détruite au combat pourra relever "
     "sa bannière.",
     "Até um batalhão destroçado tem sobreviventes. Socorra-os a tempo, e uma unidade destruída em combate poderá "
     "erguer de novo seu estandarte.",
     "Anche un battaglione annientato ha dei superstiti. Soccorrili in tempo, e un’unità distrutta in battaglia potrà "
     "rialzare la sua insegna."},
    {"More swordsmiths mean better iron and keener edges. Every sword, axe and spear in your army will bite deeper in "
     "the melee.",
     "Más espaderos significan mejor hierro y filos más vivos. Cada espada, hacha y lanza de tu ejército herirá más "
     "hondo en el cuerpo a cuerpo.",
     "Plus de forgeurs, c’est un meilleur fer et des tranchants plus vifs. Épées, haches et lances mordront plus "
     "profond dans la mêlée.",
     "Mais espadeiros significam ferro melhor e gumes mais afiados. Cada espada, machado e lança ferirá mais fundo no "
     "corpo a corpo.",
     "Più spadai significano ferro migliore e lame più affilate. Ogni spada, ascia e lancia del tuo esercito colpirà "
     "più a fondo in mischia."},
    {"Straighter arrows, stronger bows, balanced javelins and well-cast sling shot: with more arrowsmiths at work, "
     "every volley will tell.",
     "Flechas más rectas, arcos más fuertes, jabalinas equilibradas y buenos proyectiles de honda: con más flecheros, "
     "cada descarga se hará notar.",
     "Flèches plus droites, arcs plus puissants, javelots équilibrés, balles de fronde bien coulées : avec plus "
     "d’artisans, chaque volée portera.",
     "Flechas mais retas, arcos mais fortes, dardos equilibrados e boas balas de funda: com mais flecheiros, cada "
     "salva fará estrago.",
     "Frecce più dritte, archi più forti, giavellotti bilanciati e buoni proiettili da fionda: con più frecciai al "
     "lavoro, ogni salva lascerà il segno."},
    {"Teach your scouts to ride by night and to leave no tracks. The enemy cannot catch a man it never knew was there.",
     "Enseña a tus exploradores a cabalgar de noche y a no dejar huellas. El enemigo no puede atrapar a quien nunca "
     "supo que estaba allí.",
     "Apprenez à vos éclaireurs à chevaucher de nuit sans laisser de traces. L’ennemi ne peut prendre un homme dont il "
     "ignore la présence.",
     "Ensine seus batedores a cavalgar à noite sem deixar rastros. O inimigo não captura quem nunca soube que estava "
     "ali.",
     "Insegna agli esploratori a cavalcare di notte senza lasciare tracce. Il nemico non può catturare chi non sa "
     "nemmeno che c’è."},
    {"Give your scouts better mounts and teach them the local languages. They will bring back the enemy’s true numbers "
     "and plans instead of rumors.",
     "Da a tus exploradores mejores monturas y enséñales las lenguas del país. En vez de rumores, traerán las cifras y "
     "los planes reales del enemigo.",
     "Donnez à vos éclaireurs de meilleures montures et enseignez-leur les langues du pays. Au lieu de rumeurs, ils "
     "rapporteront les vrais effectifs et les plans de l’ennemi.",
     "Dê aos batedores montarias melhores e ensine-lhes as línguas locais. Em vez de boatos, trarão os números e os "
     "planos reais do inimigo.",
     "Da’ agli esploratori cavalli migliori e insegna loro le lingue del luogo. Invece di voci, riporteranno i veri "
     "numeri e i piani del nemico."},
    {"Promise land and wealth to the men of your bodyguard. A man whose whole future rides beside him does not think "
     "of fleeing.",
     "Promete tierras y riquezas a los hombres de tu guardia. Quien lleva todo su porvenir cabalgando al lado no "
     "piensa en huir.",
     "Promettez terres et richesses aux hommes de votre garde. Qui voit tout son avenir chevaucher à ses côtés ne "
     "songe pas à fuir.",
     "Prometa terras e riquezas aos homens da sua guarda. Quem tem todo o futuro cavalgando ao seu lado não pensa em "
     "fugir.",
     "Prometti terre e ricchezze agli uomini della tua guardia. Chi vede tutto il proprio futuro cavalcargli accanto "
     "non pensa a fuggire."},
    {"Train cavalry regiments to follow the general wherever he rides. Lead them round a flank yourself, and strike "
     "where the enemy is weakest.",
     "Instruye regimientos de caballería para que sigan al general adonde vaya. Llévalos tú mismo por un flanco y "
     "golpea donde el enemigo es más débil.",
     "Entraînez des régiments de cavalerie à suivre le général où qu’il aille. Menez-les vous-même sur un flanc, et "
     "frappez là où l’ennemi est le plus faible.",
     "Treine regimentos de cavalaria para seguir o general aonde ele for. Conduza-os você mesmo por um flanco e ataque "
     "onde o inimigo é mais fraco.",
     "Addestra reggimenti di cavalleria a seguire il generale ovunque vada. Guidali tu stesso su un fianco e colpisci "
     "dove il nemico è più debole."},
    {"Give your bodyguard the finest armor and shields, and protect their horses as well. They will last longer in the "
     "thick of the fight.",
     "Da a tu guardia las mejores armaduras y escudos, y protege también sus caballos. Aguantará más en lo más reñido "
     "del combate.",
     "Donnez à votre garde les meilleures armures et les meilleurs boucliers, et protégez aussi ses chevaux. Elle "
     "tiendra plus longtemps au cœur de la mêlée.",
     "Dê à sua guarda as melhores armaduras e escudos, e proteja também os cavalos. Ela resistirá mais no calor da "
     "luta.",
     "Da’ alla tua guardia le armature e gli scudi migliori, e proteggi anche i cavalli. Resisterà più a lungo nel "
     "folto della mischia."},
    {"An order is worth nothing until it arrives. With more messengers at your side, you can send word to several "
     "parts of the field at once.",
     "Una orden no vale nada hasta que llega. Con más mensajeros a tu lado, podrás enviar órdenes a varios puntos del "
     "campo a la vez.",
     "Un ordre ne vaut rien tant qu’il n’est pas arrivé. Avec plus de messagers à vos côtés, vous commanderez en "
     "plusieurs points à la fois.",
     "Uma ordem nada vale enquanto não chega. Com mais mensageiros ao seu lado, você envia ordens a vários pontos do "
     "campo ao mesmo tempo.",
     "Un ordine non vale nulla finché non arriva. Con più messaggeri al tuo fianco, potrai raggiungere più punti del "
     "campo nello stesso momento."},
    {"Better blades, daily practice and heavier horses will make your bodyguard a weapon in its own right. Few lines "
     "will stand against its charge.",
     "Mejores espadas, práctica diaria y caballos más recios harán de tu guardia un arma temible. Pocas líneas "
     "resistirán su carga.",
     "De meilleures lames, un exercice quotidien et des chevaux plus puissants feront de votre garde une arme "
     "redoutable. Peu de lignes résisteront à sa charge.",
     "Lâminas melhores, treino diário e cavalos mais fortes farão da sua guarda uma arma temível. Poucas linhas "
     "resistirão à sua carga.",
     "Lame migliori, esercizio quotidiano e cavalli più possenti faranno della tua guardia un’arma temibile. Poche "
     "linee reggeranno alla sua carica."},
    {"Reserve the fastest horses in the army for your messengers. Your orders will arrive while they can still change "
     "the battle.",
     "Reserva para tus mensajeros los caballos más veloces del ejército. Tus órdenes llegarán cuando aún puedan "
     "cambiar la batalla.",
     "Réservez à vos messagers les chevaux les plus rapides de l’armée. Vos ordres arriveront quand ils pourront "
     "encore changer la bataille.",
     "Reserve para os mensageiros os cavalos mais velozes do exército. Suas ordens chegarão enquanto ainda puderem "
     "mudar a batalha.",
     "Riserva ai messaggeri i cavalli più veloci dell’esercito. I tuoi ordini arriveranno quando potranno ancora "
     "cambiare la battaglia."},
}};

}  // namespace velmora
