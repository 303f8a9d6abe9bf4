/*
 * Holds the help articles about the army as constant texts, each written out in full in five
 * languages. The languages stand in the order that kUnitTypeNames uses: English, Spanish, French,
 * Portuguese, Italian. Adjacent literals are joined by the compiler, and only a comma starts the
 * next language, so a comma lost between two of them would fuse both texts into one. For the same
 * reason a line that breaks in mid-sentence must keep the space before its closing quote. The
 * figures in the texts are typed by hand, so a change to the game's constants has to be repeated
 * here in every language.
 */
#include "texts/help/articles.h"

namespace velmora {

// Each language has the title and then the same five paragraphs in the same order, parted by a
// blank line, with no line break after the last. The 1000 soldiers stand for kFullStrength, but as
// plain text: raising that constant leaves five sentences to edit. Several of the influences named
// can be found in the tables. At level 3, for example, kUnitLevels lists 6 for attack, 1.2 for
// defense and 3 for morale, and a Gladius adds 7 to attack and 0.1 to defense. Base morale differs
// by type, from 70 for elephants to 115 for the bodyguard, so the text gives no single maximum.
const Localized info_unitsStats{
    "UNIT STATS\n\n"
    "Soldiers: a unit has 1000 at full strength and is destroyed when none are left. As its ranks thin, it hits less "
    "hard and loses morale. Rearming replaces the fallen.\n\n"
    "Attack: the damage dealt in close combat. It depends on experience, weapons, nearby allies and enemies, the "
    "terrain, the opponent's type and the combat behavior.\n\n"
    "Defense: reduces losses in close combat. It depends mostly on the combat behavior, and also on experience, "
    "armor, the opponent, the terrain and nearby units.\n\n"
    "Morale: the will to fight. At 20 or less, the unit flees. It depends on experience, the soldiers left, nearby "
    "units and, above all, on the general staying in the field.\n\n"
    "Stamina: spent by running and fighting, and regained by holding position. Tired soldiers attack and defend "
    "worse.",

    "ATRIBUTOS DE LAS UNIDADES\n\n"
    "Soldados: una unidad completa tiene 1000 y queda destruida cuando los pierde todos. A medida que sus filas se "
    "aclaran, golpea con menos fuerza y pierde moral. Rearmarla repone a los caídos.\n\n"
    "Ataque: el daño que causa cuerpo a cuerpo. Depende de la experiencia, las armas, los aliados y enemigos "
    "cercanos, el terreno, el tipo de rival y el modo de combate.\n\n"
    "Defensa: reduce las bajas cuerpo a cuerpo. Depende sobre todo del modo de combate, y también de la experiencia, "
    "la armadura, el rival, el terreno y las unidades cercanas.\n\n"
    "Moral: la voluntad de luchar. Con 20 o menos, la unidad huye. Depende de la experiencia, los soldados que "
    "quedan, las unidades cercanas y, ante todo, de que el general siga en el campo.\n\n"
    "Resistencia: se gasta al correr y luchar, y se recupera manteniendo la posición. Los soldados cansados atacan y "
    "se defienden peor.",

    "CARACTÉRISTIQUES DES UNITÉS\n\n"
    "Soldats : une unité au complet en compte 1000 et disparaît quand il n’en reste aucun. À mesure que ses rangs "
    "s’éclaircissent, elle frappe moins fort et perd du moral. La réarmer remplace les morts.\n\n"
    "Attaque : les dégâts infligés en mêlée. Elle dépend de l’expérience, des armes, des alliés et ennemis proches, "
    "du terrain, du type d’adversaire et du mode de combat.\n\n"
    "Défense : elle réduit les pertes en mêlée. Elle dépend surtout du mode de combat, mais aussi de l’expérience, "
    "de l’armure, de l’adversaire, du terrain et des unités proches.\n\n"
    "Moral : la volonté de combattre. À 20 ou moins, l’unité s’enfuit. Il dépend de l’expérience, des soldats "
    "restants, des unités proches et, par-dessus tout, de la présence du général sur le champ de bataille.\n\n"
    "Endurance : elle s’épuise à la course et au combat, et revient quand l’unité tient sa position. Des soldats "
    "fatigués attaquent et se défendent moins bien.",

    "ATRIBUTOS DAS UNIDADES\n\n"
    "Soldados: uma unidade completa tem 1000 e é destruída quando perde todos. À medida que suas fileiras rareiam, "
    "ela golpeia com menos força e perde moral. Rearmá-la repõe os que tombaram.\n\n"
    "Ataque: o dano causado no corpo a corpo. Depende da experiência, das armas, dos aliados e inimigos próximos, do "
    "terreno, do tipo de adversário e do modo de combate.\n\n"
    "Defesa: reduz as baixas no corpo a corpo. Depende sobretudo do modo de combate, e também da experiência, da "
    "armadura, do adversário, do terreno e das unidades próximas.\n\n"
    "Moral: a vontade de lutar. Com 20 ou menos, a unidade foge. Depende da experiência, dos soldados que restam, "
    "das unidades próximas e, acima de tudo, de o general continuar em campo.\n\n"
    "Vigor: é gasto ao correr e lutar, e recuperado ao manter a posição. Soldados cansados atacam e se defendem pior.",

    "ATTRIBUTI DELLE UNITÀ\n\n"
    "Soldati: un’unità al completo ne ha 1000 ed è distrutta quando li perde tutti. Man mano che le file si "
    "diradano, colpisce con meno forza e perde morale. Riarmarla rimpiazza i caduti.\n\n"
    "Attacco: il danno inflitto in mischia. Dipende dall’esperienza, dalle armi, da alleati e nemici vicini, dal "
    "terreno, dal tipo di avversario e dal modo di combattimento.\n\n"
    "Difesa: riduce le perdite in mischia. Dipende soprattutto dal modo di combattimento, ma anche dall’esperienza, "
    "dall’armatura, dall’avversario, dal terreno e dalle unità vicine.\n\n"
    "Morale: la volontà di combattere. A 20 o meno, l’unità fugge. Dipende dall’esperienza, dai soldati rimasti, "
    "dalle unità vicine e, più di ogni altra cosa, dalla presenza del generale sul campo.\n\n"
    "Vigore: si consuma correndo e combattendo, e si recupera mantenendo la posizione. I soldati stanchi attaccano e "
    "si difendono peggio."};

// The text explains the ways to recruit without quoting prices, so the hiring costs in the unit
// templates can be tuned without touching it. Those costs follow the same split: light infantry
// has a gold_hireMerc of 170 for the mercenary way and an equipment_hireLocal of 340 for the local
// one. The limits of 15 and 30 units are quoted, however, and stand once in each language, so a
// new capacity means five edits. The skill is also called by its name in each language, which
// should match the name that the player sees elsewhere.
const Localized info_recruitment{
    "RECRUITMENT\n\n"
    "Far from home, the armies of Velmora have always relied heavily on mercenaries. You have three ways to fill "
    "your ranks, up to the army's capacity.\n\n"
    "Mercenaries: hired for gold in any settlement, even before you capture it. Each place offers a limited number "
    "of battalions, and larger ones offer more.\n\n"
    "Local recruits: the men of a captured settlement can be trained and armed in exchange for equipment. They lack "
    "experience, but can be given better weapons and armor.\n\n"
    "The Senate: in return for its support, it sends elite heavy infantry and heavy cavalry, who take time to "
    "arrive.\n\n"
    "The army holds 15 units at first, and the Army Capacity skill raises this to as many as 30. An army that is "
    "over its limit cannot march until you disband a unit.",

    "RECLUTAMIENTO\n\n"
    "Lejos de casa, los ejércitos de Velmoro siempre han dependido mucho de los mercenarios. Tienes tres formas de "
    "llenar tus filas, hasta la capacidad del ejército.\n\n"
    "Mercenarios: se contratan con oro en cualquier asentamiento, incluso antes de conquistarlo. Cada lugar ofrece "
    "un número limitado de batallones, y los más grandes ofrecen más.\n\n"
    "Reclutas locales: puedes instruir y armar a los hombres de un asentamiento conquistado a cambio de equipo. "
    "Carecen de experiencia, pero pueden recibir mejores armas y armaduras.\n\n"
    "El Senado: a cambio de apoyo, envía infantería y caballería pesadas de élite, que tardan en llegar.\n\n"
    "Al principio el ejército admite 15 unidades, y la habilidad Capacidad del ejército eleva el límite hasta 30. Un "
    "ejército que lo supere no podrá marchar hasta que disuelvas alguna unidad.",

    "RECRUTEMENT\n\n"
    "Loin de leur patrie, les armées de Velmora ont toujours beaucoup compté sur les mercenaires. Vous avez trois "
    "moyens de remplir vos rangs, dans la limite de la capacité de l’armée.\n\n"
    "Mercenaires : on les engage contre de l’or dans toute cité, même avant sa conquête. Chacune propose un nombre "
    "limité de bataillons, et les plus grandes en offrent davantage.\n\n"
    "Recrues locales : les hommes d’une cité conquise peuvent être entraînés et armés contre de l’équipement. Ils "
    "manquent d’expérience, mais peuvent recevoir de meilleures armes et armures.\n\n"
    "Le Sénat : en échange de soutien, il envoie une infanterie et une cavalerie lourdes d’élite, qui mettent du "
    "temps à arriver.\n\n"
    "L’armée peut d’abord compter 15 unités, et la compétence Capacité de l’armée porte cette limite jusqu’à 30. Une "
    "armée qui la dépasse ne peut repartir tant que vous n’avez pas dissous d’unité.",

    "RECRUTAMENTO\n\n"
    "Longe de casa, os exércitos de Velmoro sempre dependeram muito de mercenários. Você tem três maneiras de "
    "completar suas fileiras, até a capacidade do exército.\n\n"
    "Mercenários: são contratados com ouro em qualquer povoado, mesmo antes da conquista. Cada lugar oferece um "
    "número limitado de batalhões, e os maiores oferecem mais.\n\n"
    "Recrutas locais: os homens de um povoado conquistado podem ser treinados e armados em troca de equipamento. "
    "Falta-lhes experiência, mas podem receber armas e armaduras melhores.\n\n"
    "O Senado: em troca de apoio, envia infantaria e cavalaria pesadas de elite, que demoram a chegar.\n\n"
    "No início o exército comporta 15 unidades, e a habilidade Capacidade do exército eleva o limite até 30. Um "
    "exército acima do limite não pode marchar até que você dispense alguma unidade.",

    "RECLUTAMENTO\n\n"
    "Lontano dalla patria, gli eserciti di Velmorine hanno sempre fatto grande affidamento sui mercenari. Hai tre "
    "modi per riempire le tue file, fino alla capacità dell’esercito.\n\n"
    "Mercenari: si assoldano con l’oro in qualsiasi insediamento, anche prima di conquistarlo. Ogni luogo offre un "
    "numero limitato di battaglioni, e i più grandi ne offrono di più.\n\n"
    "Reclute locali: gli uomini di un insediamento conquistato si possono addestrare e armare spendendo "
    "equipaggiamento. Mancano di esperienza, ma possono ricevere armi e armature migliori.\n\n"
    "Il Senato: in cambio di sostegno, invia fanteria e cavalleria pesanti d’élite, che impiegano tempo ad "
    "arrivare.\n\n"
    "All’inizio l’esercito può contare 15 unità, e l’abilità Capacità dell’esercito alza il limite fino a 30. Un "
    "esercito che lo supera non può marciare finché non congedi qualche unità."};

// The 8 levels are kMaxUnitLevel, counted without the starting level 0: a unit with 700 experience
// is still at 0, one with 701 reaches level 1, and 180001 gives level 8. Every step in kUnitLevels
// adds 2 to attack, 0.4 to defense and 1 to morale. The remark about flanks rests on
// moraleModEnemyCount, which falls from 20 to 15 at each side and from 30 to 25 behind between
// level 0 and level 8. The three appointments mirror OfficerPost; elephants are named beside the
// cavalry because they have no post of their own.
const Localized info_experience{
    "EXPERIENCE\n\n"
    "Units gain experience by fighting, with every blow that they give or take. With enough of it they rise in "
    "level, through 8 levels that lead from raw recruits to hardened veterans.\n\n"
    "Each level raises attack, defense and morale. Veterans are also less shaken by their losses and by enemies on "
    "their flanks.\n\n"
    "Rearming a damaged unit fills its gaps with new men and costs it some experience, so keep your veterans from "
    "needless slaughter.\n\n"
    "Good leaders help as well. You can appoint one officer over the infantry, one over the cavalry and elephants, "
    "and one over the skirmishers. Each has his own strengths, and some make their men learn faster.",

    "EXPERIENCIA\n\n"
    "Las unidades ganan experiencia luchando, con cada golpe que dan o reciben. Cuando reúnen la suficiente suben de "
    "nivel, a lo largo de 8 niveles que van del recluta novato al veterano curtido.\n\n"
    "Cada nivel aumenta el ataque, la defensa y la moral. Además, a los veteranos les afectan menos las bajas y los "
    "enemigos en sus flancos.\n\n"
    "Rearmar una unidad mermada cubre sus huecos con hombres nuevos y le cuesta algo de experiencia, así que no "
    "expongas a tus veteranos a matanzas inútiles.\n\n"
    "Los buenos jefes también ayudan. Puedes nombrar a un oficial para la infantería, otro para la caballería y los "
    "elefantes, y otro para los hostigadores. Cada uno tiene sus virtudes, y con algunos los hombres aprenden más "
    "deprisa.",

    "EXPÉRIENCE\n\n"
    "Les unités gagnent de l’expérience en combattant, à chaque coup donné ou reçu. Quand elles en ont assez, elles "
    "montent en niveau ; 8 niveaux mènent de la jeune recrue au vétéran endurci.\n\n"
    "Chaque niveau augmente l’attaque, la défense et le moral. Les vétérans sont aussi moins ébranlés par leurs "
    "pertes et par les ennemis sur leurs flancs.\n\n"
    "Réarmer une unité affaiblie comble ses vides avec de nouveaux hommes et lui coûte un peu d’expérience. Épargnez "
    "donc à vos vétérans les massacres inutiles.\n\n"
    "De bons chefs y aident aussi. Vous pouvez nommer un officier pour l’infanterie, un pour la cavalerie et les "
    "éléphants, et un pour les tirailleurs. Chacun a ses qualités, et certains font progresser leurs hommes plus "
    "vite.",

    "EXPERIÊNCIA\n\n"
    "As unidades ganham experiência lutando, a cada golpe que dão ou recebem. Quando juntam o bastante, sobem de "
    "nível, ao longo de 8 níveis que vão do recruta novato ao veterano calejado.\n\n"
    "Cada nível aumenta o ataque, a defesa e o moral. Os veteranos também se abalam menos com as baixas e com "
    "inimigos nos flancos.\n\n"
    "Rearmar uma unidade desfalcada preenche as lacunas com homens novos e custa um pouco de experiência, por isso "
    "poupe seus veteranos de matanças inúteis.\n\n"
    "Bons líderes também ajudam. Você pode nomear um oficial para a infantaria, outro para a cavalaria e os "
    "elefantes, e outro para os escaramuçadores. Cada um tem suas qualidades, e com alguns os homens aprendem mais "
    "depressa.",

    "ESPERIENZA\n\n"
    "Le unità acquisiscono esperienza combattendo, a ogni colpo dato o ricevuto. Quando ne hanno abbastanza salgono "
    "di livello, lungo 8 livelli che vanno dalla recluta inesperta al veterano temprato.\n\n"
    "Ogni livello aumenta attacco, difesa e morale. I veterani, inoltre, sono meno scossi dalle perdite e dai nemici "
    "sui fianchi.\n\n"
    "Riarmare un’unità decimata ne colma i vuoti con uomini nuovi e le costa un po’ di esperienza, quindi risparmia "
    "ai tuoi veterani le stragi inutili.\n\n"
    "Anche i buoni comandanti aiutano. Puoi nominare un ufficiale per la fanteria, uno per la cavalleria e gli "
    "elefanti, e uno per gli schermagliatori. Ognuno ha le sue doti, e con alcuni gli uomini imparano più in fretta."};

// The three steps listed match the templates that set equipment_upgrade: 140 for skirmishers, 300
// for light infantry and 380 for light cavalry. A new upgrade path therefore needs a price there
// and a line here in each language. List lines end in a single line break to stay together, while
// paragraphs end in two. The unit names repeat kUnitTypeNames word for word, so rename them in
// both places. Higher upkeep shows in gold_time: 1000 light infantry at 0.018 cost 18 gold a
// month, and the same number of heavy infantry at 0.03 cost 30.
const Localized info_upgrades{
    "UPGRADES\n\n"
    "On the army screen, light troops can be turned into heavier ones.\n\n"
    "- Skirmishers become Light Infantry.\n"
    "- Light Infantry becomes Heavy Infantry.\n"
    "- Light Cavalry becomes Heavy Cavalry.\n\n"
    "An upgrade is paid for with equipment. Heavier troops fight better but cost more every month, and they are less "
    "at home in forests and water. A good army has some of each.\n\n"
    "A unit's weapon, shield, missiles and armor matter too. They change its attack, defense and speed, and how it "
    "fares on hard terrain or against cavalry. Some victories give you new kinds of arms, captured from the enemy.",

    "MEJORAS\n\n"
    "En la pantalla del ejército puedes convertir las tropas ligeras en otras más pesadas.\n\n"
    "- Los Hostigadores pasan a ser Infantería Ligera.\n"
    "- La Infantería Ligera pasa a ser Infantería Pesada.\n"
    "- La Caballería Ligera pasa a ser Caballería Pesada.\n\n"
    "Las mejoras se pagan con equipo. Las tropas pesadas luchan mejor, pero cuestan más cada mes y se desenvuelven "
    "peor en los bosques y en el agua. Un buen ejército tiene de todo.\n\n"
    "También importan el arma, el escudo, los proyectiles y la armadura de la unidad. Modifican su ataque, su "
    "defensa y su velocidad, y cómo le va en terreno difícil o contra la caballería. Algunas victorias te dan nuevos "
    "tipos de armas, capturadas al enemigo.",

    "AMÉLIORATIONS\n\n"
    "Sur l’écran de l’armée, les troupes légères peuvent devenir des troupes plus lourdes.\n\n"
    "- Les Tirailleurs deviennent de l’Infanterie Légère.\n"
    "- L’Infanterie Légère devient de l’Infanterie Lourde.\n"
    "- La Cavalerie Légère devient de la Cavalerie Lourde.\n\n"
    "Une amélioration se paie en équipement. Les troupes lourdes combattent mieux, mais coûtent plus cher chaque "
    "mois et sont moins à l’aise en forêt et dans l’eau. Une bonne armée a un peu de tout.\n\n"
    "L’arme, le bouclier, les projectiles et l’armure d’une unité comptent aussi. Ils modifient son attaque, sa "
    "défense, sa vitesse et sa tenue en terrain difficile ou face à la cavalerie. Certaines victoires vous livrent "
    "de nouvelles armes, prises à l’ennemi.",

    "APRIMORAMENTOS\n\n"
    "Na tela do exército, as tropas leves podem ser convertidas em tropas mais pesadas.\n\n"
    "- Escaramuçadores se tornam Infantaria Leve.\n"
    "- Infantaria Leve se torna Infantaria Pesada.\n"
    "- Cavalaria Leve se torna Cavalaria Pesada.\n\n"
    "Os aprimoramentos são pagos com equipamento. As tropas pesadas lutam melhor, mas custam mais por mês e se saem "
    "pior nas florestas e na água. Um bom exército tem um pouco de tudo.\n\n"
    "A arma, o escudo, os projéteis e a armadura da unidade também contam. Eles alteram o ataque, a defesa, a "
    "velocidade e o desempenho em terreno difícil ou contra a cavalaria. Algumas vitórias dão novos tipos de armas, "
    "tomadas do inimigo.",

    "POTENZIAMENTI\n\n"
    "Nella schermata dell’esercito puoi trasformare le truppe leggere in truppe più pesanti.\n\n"
    "- Gli Schermagliatori diventano Fanteria Leggera.\n"
    "- La Fanteria Leggera diventa Fanteria Pesante.\n"
    "- La Cavalleria Leggera diventa Cavalleria Pesante.\n\n"
    "I potenziamenti si pagano in equipaggiamento. Le truppe pesanti combattono meglio, ma costano di più ogni mese "
    "e sono meno a loro agio nei boschi e in acqua. Un buon esercito ha un po’ di tutto.\n\n"
    "Contano anche l’arma, lo scudo, i proiettili e l’armatura dell’unità. Ne modificano attacco, difesa e velocità, "
    "e la resa su terreno difficile o contro la cavalleria. Alcune vittorie ti danno nuovi tipi di armi, sottratte "
    "al nemico."};

}  // namespace velmora
