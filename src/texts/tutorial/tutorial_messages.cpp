/*
 * Holds the words of every tutorial page in one flat array, five languages to an entry, and gives
 * out one of them with the general's name filled in. The entries stand in the order in which the
 * pages are shown, and each lesson finds its own through firstMessage plus the page's place in the
 * lesson. Index 0 opens the tutorial, 2 starts deployment, 12 the fight and 20 the campaign, with
 * 39 as the last. Inserting or removing an entry shifts all later ones, so the lessons'
 * firstMessage values and kTutorialMessageCount must change with it.
 */
#include "texts/tutorial/tutorial_messages.h"

#include <fmt/format.h>

#include "texts/tables/names.h"

namespace velmora {
namespace {

/// {} stands for the general's name.
constexpr Localized kMessages[kTutorialMessageCount]{
    // The opening, on the campaign map.
    {"The year is 220 BC. <b>{}</b> is marching home from a summer of victories in central Iberia, where many a town "
     "and its silver mines have fallen to his army.",
     "Corre el año 220 a. C. <b>{}</b> regresa de un verano de victorias en el centro de Iberia, donde su ejército ha "
     "tomado muchas ciudades y sus minas de plata.",
     "Nous sommes en 220 av. J.-C. <b>{}</b> rentre d’un été de victoires au cœur de l’Ibérie, où bien des cités sont "
     "tombées entre ses mains avec leurs mines d’argent.",
     "Estamos em 220 a.C. <b>{}</b> retorna de um verão de vitórias no centro da Ibéria, onde seu exército tomou "
     "muitas "
     "cidades e suas minas de prata.",
     "Siamo nel 220 a.C. <b>{}</b> torna da un’estate di vittorie nel cuore dell’Iberia, dove il suo esercito ha preso "
     "molte città e le loro miniere d’argento."},
    {"General, the scouts report an army coming up from the south! The local nobles have gathered a small force to bar "
     "our way. Prepare your troops.",
     "¡General, los exploradores avisan de un ejército que llega del sur! Los nobles del lugar han reunido una pequeña "
     "fuerza para cerrarnos el paso. Prepara a tus tropas.",
     "Général, les éclaireurs signalent une armée venant du sud ! Les nobles du pays ont levé une petite troupe pour "
     "nous barrer la route. Préparez vos hommes.",
     "General, os batedores avistaram um exército vindo do sul! Os nobres locais reuniram uma pequena força para "
     "barrar nosso caminho. Prepare suas tropas.",
     "Generale, gli esploratori segnalano un esercito in arrivo da sud! I nobili del luogo hanno radunato una piccola "
     "forza per sbarrarci la strada. Prepara le truppe."},

    // Deployment.
    {"Unless you are ambushed, every battle begins with <b>deployment</b>. Select a unit and drag it to a free square, "
     "or choose one of the ready-made <b>formations</b>.",
     "Salvo en una emboscada, toda batalla empieza con el <b>despliegue</b>. Selecciona una unidad y arrástrala a una "
     "casilla libre, o elige una de las <b>formaciones</b> ya preparadas.",
     "Sauf embuscade, toute bataille commence par le <b>déploiement</b>. Sélectionnez une unité et faites-la glisser "
     "sur une case libre, ou choisissez une <b>formation</b> toute prête.",
     "Exceto em caso de emboscada, toda batalha começa pelo <b>posicionamento</b>. Selecione uma unidade e arraste-a "
     "para "
     "uma casa livre, ou escolha uma das <b>formações</b> prontas.",
     "Salvo imboscate, ogni battaglia comincia con lo <b>schieramento</b>. Seleziona un’unità e trascinala su una "
     "casella libera, oppure scegli una delle <b>formazioni</b> già pronte."},
    {"Select units to give them orders in three <b>battle plans</b>. Every battle starts with Plan I. A horn signal "
     "calls another plan whenever you wish, and the whole army obeys at once.",
     "Selecciona unidades para darles órdenes en tres <b>planes de batalla</b>. Toda batalla empieza con el Plan I. Un "
     "toque de cuerno activa otro plan cuando quieras, y todo el ejército obedece al instante.",
     "Sélectionnez des unités pour fixer leurs ordres dans trois <b>plans de bataille</b>. Tout combat débute par le "
     "Plan I. Un coup de cor en lance un autre à votre gré, et toute l’armée obéit aussitôt.",
     "Selecione unidades para dar ordens em três <b>planos de batalha</b>. Toda batalha começa com o Plano I. Um toque "
     "de trompa ativa outro plano quando você quiser, e todo o exército obedece na hora.",
     "Seleziona le unità per dar loro ordini in tre <b>piani di battaglia</b>. Ogni battaglia inizia con il Piano I. "
     "Un segnale di corno ne attiva un altro quando vuoi, e tutto l’esercito obbedisce subito."},
    {"Each plan sets how a unit <b>fights</b>, how it <b>moves</b> and which way it goes. Tap a unit to command it "
     "alone, or double-tap it for all the units of its type. Let us look at the orders.",
     "Cada plan fija cómo <b>combate</b> una unidad, cómo <b>se mueve</b> y hacia dónde. Toca una unidad para mandarla "
     "sola, o tócala dos veces para mandar a todas las de su tipo. Veamos las órdenes.",
     "Chaque plan fixe comment une unité <b>combat</b>, comment elle <b>se déplace</b> et dans quelle direction. "
     "Touchez une unité "
     "pour la commander seule, ou deux fois pour toutes celles de son type. Voyons les ordres.",
     "Cada plano define como a unidade <b>luta</b>, como <b>se move</b> e para onde vai. Toque em uma unidade para "
     "comandá-la sozinha, ou duas vezes para todas as do mesmo tipo. Vejamos as ordens.",
     "Ogni piano stabilisce come un’unità <b>combatte</b>, come <b>si muove</b> e in quale direzione. Tocca un’unità "
     "per "
     "comandarla da sola, o due volte per tutte quelle del suo tipo. Vediamo gli ordini."},
    {"<b>Balanced</b> is how a unit fights unless told otherwise. It holds its ground, with its attack and defense "
     "unchanged.",
     "<b>Equilibrado</b> es el modo de combatir si no ordenas otro. La unidad se mantiene firme, sin cambios en su "
     "ataque ni en su defensa.",
     "<b>Équilibré</b> : c’est ainsi qu’une unité combat sauf ordre contraire. Elle tient sa position, sans changer "
     "son attaque ni sa défense.",
     "<b>Equilibrado</b> é o modo de lutar se você não ordenar outro. A unidade mantém a posição, sem alterar o ataque "
     "nem a defesa.",
     "<b>Equilibrato</b> è il modo di combattere salvo ordine contrario. L’unità mantiene la posizione, con attacco e "
     "difesa invariati."},
    {"An <b>aggressive</b> unit presses forward in melee and pushes its opponent back. Its attack rises, but its "
     "defense falls.",
     "En modo <b>agresivo</b>, la unidad avanza en el cuerpo a cuerpo y empuja a su rival. Su ataque sube, pero su "
     "defensa baja.",
     "En mode <b>agressif</b>, l’unité avance dans la mêlée et repousse son adversaire. Son attaque augmente, mais sa "
     "défense baisse.",
     "No modo <b>agressivo</b>, a unidade avança no corpo a corpo e empurra o adversário. O ataque aumenta, mas a "
     "defesa diminui.",
     "In modo <b>aggressivo</b>, l’unità avanza nella mischia e spinge indietro l’avversario. L’attacco sale, ma la "
     "difesa scende."},
    {"A <b>defensive</b> unit gives ground slowly and in good order, drawing its opponent after it. Its attack falls, "
     "but its defense rises.",
     "En modo <b>defensivo</b>, la unidad cede terreno despacio y en orden, atrayendo a su rival. Su ataque baja, pero "
     "su defensa sube.",
     "En mode <b>défensif</b>, l’unité cède lentement du terrain, en bon ordre, et attire son adversaire. Son attaque "
     "baisse, mais sa défense augmente.",
     "No modo <b>defensivo</b>, a unidade cede terreno devagar e em ordem, atraindo o adversário. O ataque diminui, "
     "mas a defesa aumenta.",
     "In modo <b>difensivo</b>, l’unità cede terreno lentamente e con ordine, attirando l’avversario. L’attacco "
     "scende, ma la difesa sale."},
    {"<b>Walk</b> is how a unit moves unless told otherwise. Infantry and cavalry all walk at one pace, so your line "
     "stays together.",
     "<b>Caminar</b> es el modo de moverse si no ordenas otro. Infantería y caballería caminan al mismo paso, así que "
     "la línea no se rompe.",
     "<b>Marcher</b> : c’est ainsi qu’une unité se déplace sauf ordre contraire. Infanterie et cavalerie vont du même "
     "pas, et votre ligne reste groupée.",
     "<b>Andar</b> é o modo de se mover se você não ordenar outro. Infantaria e cavalaria andam no mesmo passo, e sua "
     "linha se mantém unida.",
     "<b>Cammina</b> è il modo di muoversi salvo ordine contrario. Fanteria e cavalleria vanno allo stesso passo, così "
     "la linea resta unita."},
    {"<b>Run</b> moves a unit at its top speed. From fastest to slowest: Light Cavalry, Heavy Cavalry, your bodyguard, "
     "War Elephants, Skirmishers, Light Infantry, Heavy Infantry.",
     "Al <b>correr</b>, la unidad va a toda velocidad. De más rápida a más lenta: Caballería Ligera, Caballería "
     "Pesada, tu guardia, Elefantes de Guerra, Hostigadores, Infantería Ligera e Infantería Pesada.",
     "<b>Courir</b> lance l’unité à pleine vitesse. De la plus rapide à la plus lente : Cavalerie Légère, Cavalerie "
     "Lourde, votre garde, Éléphants de Guerre, Tirailleurs, Infanterie Légère, Infanterie Lourde.",
     "Ao <b>correr</b>, a unidade vai a toda velocidade. Da mais rápida à mais lenta: Cavalaria Leve, Cavalaria "
     "Pesada, sua guarda, Elefantes de Guerra, Escaramuçadores, Infantaria Leve e Infantaria Pesada.",
     "<b>Corri</b> lancia l’unità alla massima velocità. Dalla più veloce alla più lenta: Cavalleria Leggera, "
     "Cavalleria Pesante, la tua guardia, Elefanti da Guerra, Schermagliatori, Fanteria Leggera, Fanteria Pesante."},
    {"A unit with this movement behavior will maintain its position until a new movement order is assigned.",
     "Una unidad con este modo de movimiento mantendrá su posición hasta recibir una nueva orden de movimiento.",
     "Une unité dans ce mode de déplacement tiendra sa position jusqu’à ce qu’elle reçoive un nouvel ordre de "
     "déplacement.",
     "Uma unidade com este modo de movimento manterá a posição até receber uma nova ordem de movimento.",
     "Un’unità con questo modo di movimento manterrà la posizione finché non riceverà un nuovo ordine di movimento."},
    {"This concludes the basic information for the deployment phase. When you're ready, click on 'Start Battle'.",
     "Esto es lo esencial del despliegue. Cuando todo esté listo, toca «Iniciar batalla».",
     "Voilà l’essentiel du déploiement. Quand tout est prêt, touchez « Lancer la bataille ».",
     "Isso é o essencial do posicionamento. Quando tudo estiver pronto, toque em “Iniciar batalha”.",
     "Questo è l’essenziale dello schieramento. Quando è tutto pronto, tocca «Inizia battaglia»."},

    // The fight.
    {"This button sets the <b>game speed</b>: paused, slow, normal or fast. Battles start at normal speed, but I have "
     "paused this one so that we can talk.",
     "Este botón fija la <b>velocidad del juego</b>: pausa, lenta, normal o rápida. Las batallas empiezan a velocidad "
     "normal, pero esta la he puesto en pausa para que podamos hablar.",
     "Ce bouton règle la <b>vitesse du jeu</b> : pause, lente, normale ou rapide. Les batailles commencent à vitesse "
     "normale, mais j’ai mis celle-ci en pause, le temps de vous parler.",
     "Este botão define a <b>velocidade do jogo</b>: pausa, lenta, normal ou rápida. As batalhas começam em velocidade "
     "normal, mas coloquei esta em pausa para podermos conversar.",
     "Questo pulsante regola la <b>velocità di gioco</b>: pausa, lenta, normale o veloce. Le battaglie iniziano a "
     "velocità normale, ma questa l’ho messa in pausa per poterti parlare."},
    {"The bar at the bottom weighs the <b>soldiers</b> of both armies: yours on the left in your own color, the "
     "enemy's on the right.",
     "La barra inferior compara los <b>soldados</b> de ambos ejércitos: los tuyos a la izquierda, con tu color, y los "
     "del enemigo a la derecha.",
     "La barre du bas compare les <b>soldats</b> des deux armées : les vôtres à gauche, de votre couleur, et ceux de "
     "l’ennemi à droite.",
     "A barra inferior compara os <b>soldados</b> dos dois exércitos: os seus à esquerda, na sua cor, e os do inimigo "
     "à direita.",
     "La barra in basso confronta i <b>soldati</b> dei due eserciti: i tuoi a sinistra, con il tuo colore, e quelli "
     "del nemico a destra."},
    {"<b>Horn signals</b> reach the whole army at once. They call any of your three battle plans, or give every unit "
     "the same order, such as to fight aggressively, to run or to fall back.",
     "Los <b>toques de cuerno</b> llegan a todo el ejército a la vez. Activan cualquiera de tus tres planes de batalla "
     "o dan a todas las unidades la misma orden, como combatir en modo agresivo, correr o replegarse.",
     "Les <b>coups de cor</b> parviennent à toute l’armée à la fois. Ils lancent l’un de vos trois plans de bataille "
     "ou "
     "donnent le même ordre à toutes les unités : passer en mode agressif, courir ou se replier, par exemple.",
     "Os <b>toques de trompa</b> alcançam todo o exército de uma vez. Eles ativam qualquer um dos seus três planos de "
     "batalha ou dão a mesma ordem a todas as unidades, como lutar no modo agressivo, correr ou recuar.",
     "I <b>segnali di corno</b> raggiungono subito tutto l’esercito. Attivano uno dei tuoi tre piani di battaglia o "
     "danno a ogni unità lo stesso ordine, come combattere in modo aggressivo, correre o ripiegare."},
    {"Tap one of your units to give it an order of its own. No plan foresaw it, so a <b>messenger</b> must ride out "
     "with it from your general. Army skills give you more messengers, and faster ones.",
     "Toca una de tus unidades para darle una orden propia. Como ningún plan la preveía, un <b>mensajero</b> de tu "
     "general debe llevársela. Las habilidades del ejército te dan más mensajeros, y más veloces.",
     "Touchez une de vos unités pour lui donner un ordre à part. Aucun plan ne l’ayant prévu, un <b>messager</b> doit "
     "le lui porter depuis votre général. Les compétences de l’armée rendent vos messagers plus nombreux et plus "
     "rapides.",
     "Toque em uma de suas unidades para dar uma ordem só a ela. Como nenhum plano a previa, um <b>mensageiro</b> "
     "precisa partir do general para levá-la. As habilidades do exército dão mais mensageiros, e mais velozes.",
     "Tocca una tua unità per darle un ordine tutto suo. Poiché nessun piano lo prevedeva, un <b>messaggero</b> deve "
     "partire dal generale per portarglielo. Le abilità dell’esercito danno messaggeri più numerosi e più veloci."},
    {"A selected unit shows its <b>soldiers</b>, and its <b>attack</b>, <b>defense</b> and <b>morale</b>: first as "
     "they are now, then their usual values. Watch morale, for a unit that loses heart will rout.",
     "Una unidad seleccionada muestra sus <b>soldados</b> y su <b>ataque</b>, <b>defensa</b> y <b>moral</b>: primero "
     "el valor actual y luego el habitual. Vigila la moral, pues una unidad desanimada huye en desbandada.",
     "Une unité sélectionnée affiche ses <b>soldats</b>, son <b>attaque</b>, sa <b>défense</b> et son <b>moral</b> : "
     "la valeur actuelle, puis la valeur normale. Surveillez le moral : une unité découragée part en déroute.",
     "Uma unidade selecionada mostra seus <b>soldados</b>, <b>ataque</b>, <b>defesa</b> e <b>moral</b>: primeiro o "
     "valor atual, depois o normal. Fique de olho no moral, pois uma unidade abalada foge em debandada.",
     "Un’unità selezionata mostra <b>soldati</b>, <b>attacco</b>, <b>difesa</b> e <b>morale</b>: prima il valore "
     "attuale, poi quello normale. Tieni d’occhio il morale: un’unità che si perde d’animo va in rotta."},
    {"This button opens the panel of your <b>general's bodyguard</b>. The general needs no messenger: while the panel "
     "is open, tap a spot on the field and he rides there.",
     "Este botón abre el panel de la <b>guardia del general</b>. No necesita mensajero: mientras esté abierto, toca un "
     "punto del campo y cabalgará hasta allí.",
     "Ce bouton ouvre le panneau de la <b>garde du général</b>. Nul besoin de messager : tant qu’il est ouvert, "
     "touchez un point du terrain et la garde s’y rend.",
     "Este botão abre o painel da <b>guarda do general</b>. Ela dispensa mensageiros: com o painel aberto, toque em um "
     "ponto do campo e ela cavalga até lá.",
     "Questo pulsante apre il pannello della <b>guardia del generale</b>. Non serve un messaggero: finché è aperto, "
     "tocca un punto del campo e la guardia vi si dirige."},
    {"There you also choose how your general fights. With the right army skills, his horn calls the nearest cavalry to "
     "ride with him, up to three <b>followers</b>. A follower that enters a melee stops following.",
     "Ahí también eliges cómo combate tu general. Con las habilidades adecuadas, su cuerno llama a la caballería más "
     "cercana para que lo acompañe: hasta tres <b>seguidores</b>. El que traba combate cuerpo a cuerpo deja de "
     "seguirlo.",
     "Vous y choisissez aussi comment votre général combat. Avec les bonnes compétences, son cor appelle la cavalerie "
     "la plus proche à le suivre : jusqu’à trois <b>compagnons</b>. Celui qui entre en mêlée cesse de le suivre.",
     "Ali você também escolhe como o general luta. Com as habilidades certas, a trompa dele chama a cavalaria mais "
     "próxima para acompanhá-lo: até três <b>seguidores</b>. O seguidor que entra no corpo a corpo deixa de segui-lo.",
     "Lì scegli anche come combatte il generale. Con le abilità giuste, il suo corno chiama la cavalleria più vicina a "
     "seguirlo: fino a tre <b>seguaci</b>. Chi entra in mischia smette di seguirlo."},
    {"The <b>Help</b> button opens the Encyclopedia at any time, in battle and on the campaign map. Now set the game "
     "speed to normal, general, and win this battle!",
     "El botón de <b>ayuda</b> abre la Enciclopedia en cualquier momento, en batalla y en el mapa de campaña. ¡Ahora "
     "pon el juego a velocidad normal, general, y gana esta batalla!",
     "Le bouton d’<b>aide</b> ouvre l’Encyclopédie à tout moment, en bataille comme sur la carte de campagne. Repassez "
     "maintenant en vitesse normale, général, et gagnez cette bataille !",
     "O botão de <b>ajuda</b> abre a Enciclopédia a qualquer momento, na batalha e no mapa da campanha. Agora volte à "
     "velocidade normal, general, e vença esta batalha!",
     "Il pulsante di <b>aiuto</b> apre l’Enciclopedia in ogni momento, in battaglia e sulla mappa della campagna. Ora "
     "torna alla velocità normale, generale, e vinci questa battaglia!"},

    // The campaign.
    {"Congratulations on your victory. Before we proceed with our advance to the south, let me explain the basics of "
     "Campaign gameplay.",
     "Enhorabuena por tu victoria. Antes de seguir avanzando hacia el sur, deja que te explique lo esencial de la "
     "campaña.",
     "Félicitations pour votre victoire. Avant de reprendre notre marche vers le sud, laissez-moi vous expliquer "
     "l’essentiel de la campagne.",
     "Parabéns pela vitória. Antes de seguirmos para o sul, deixe-me explicar o essencial da campanha.",
     "Congratulazioni per la vittoria. Prima di riprendere l’avanzata verso sud, lascia che ti spieghi le basi della "
     "campagna."},
    {"At the bottom of your screen, you can see the four game resources: time, gold, supplies, and equipment.",
     "En la parte inferior de la pantalla verás los cuatro recursos del juego: tiempo, oro, víveres y equipo.",
     "En bas de l’écran figurent les quatre ressources du jeu : le temps, l’or, les vivres et l’équipement.",
     "Na parte inferior da tela estão os quatro recursos do jogo: tempo, ouro, suprimentos e equipamento.",
     "In fondo allo schermo trovi le quattro risorse del gioco: tempo, oro, provviste ed equipaggiamento."},
    {"<b>Time</b> is shown as day, month and year. It passes only while you march, capture, raid or scout. At each "
     "month's end your soldiers are paid and fed, and convoys bring the regions' tribute.",
     "El <b>tiempo</b> se muestra como día, mes y año. Solo pasa mientras marchas, conquistas, saqueas o exploras. Al "
     "final de cada mes tus soldados cobran y comen, y los convoyes traen el tributo de las regiones.",
     "Le <b>temps</b> s’affiche en jour, mois et année. Il ne passe que pendant une marche, une conquête, un pillage "
     "ou une reconnaissance. À chaque fin de mois, vos soldats sont payés et nourris, et les convois apportent le "
     "tribut des régions.",
     "O <b>tempo</b> aparece como dia, mês e ano. Ele só passa enquanto você marcha, conquista, saqueia ou faz "
     "reconhecimento. No "
     "fim de cada mês, seus soldados são pagos e alimentados, e os comboios trazem o tributo das regiões.",
     "Il <b>tempo</b> è indicato in giorno, mese e anno. Scorre solo mentre marci, conquisti, compi razzie o esplori. "
     "A ogni fine mese i soldati vengono pagati e nutriti, e i convogli portano il tributo delle regioni."},
    {"<b>Gold</b> pays your soldiers, hires mercenaries and buys favor in the Senate. It comes from the regions' "
     "tribute, from battle loot and from raids.",
     "El <b>oro</b> paga a tus soldados, contrata mercenarios y compra el favor del Senado. Procede del tributo de las "
     "regiones, del botín de batalla y de los saqueos.",
     "L’<b>or</b> paie vos soldats, engage des mercenaires et achète les faveurs du Sénat. Il provient du tribut des "
     "régions, du butin des batailles et des pillages.",
     "O <b>ouro</b> paga seus soldados, contrata mercenários e compra favores no Senado. Vem do tributo das regiões, "
     "do espólio das batalhas e dos saques.",
     "L’<b>oro</b> paga i soldati, assolda mercenari e compra il favore del Senato. Proviene dal tributo delle "
     "regioni, dal bottino delle battaglie e dalle razzie."},
    {"<b>Supplies</b> keep your army alive: if they or the gold run out, your men desert. They come from the regions, "
     "from raids, and from the Senate if you have its support.",
     "Los <b>víveres</b> mantienen vivo a tu ejército: si se agotan, o si falta el oro, tus hombres desertan. Proceden "
     "de las regiones, de los saqueos y del Senado, si cuentas con su apoyo.",
     "Les <b>vivres</b> maintiennent votre armée en vie : si eux ou l’or viennent à manquer, vos hommes désertent. Ils "
     "proviennent des régions, des pillages et du Sénat, si vous avez son soutien.",
     "Os <b>suprimentos</b> mantêm o exército vivo: se eles ou o ouro acabarem, seus homens desertam. Vêm das regiões, "
     "dos saques e do Senado, se você tiver o apoio dele.",
     "Le <b>provviste</b> tengono in vita l’esercito: se finiscono, o se manca l’oro, gli uomini disertano. Provengono "
     "dalle regioni, dalle razzie e dal Senato, se ne hai il sostegno."},
    {"<b>Equipment</b> rearms battered units, upgrades them, and arms new ones in the settlements you capture. It "
     "comes from loot, the regions, raids and the Senate.",
     "El <b>equipo</b> sirve para rearmar las unidades diezmadas, mejorarlas y armar otras nuevas en los asentamientos "
     "conquistados. Procede del botín, las regiones, los saqueos y el Senado.",
     "L’<b>équipement</b> sert à réarmer les unités éprouvées, à les améliorer et à en lever de nouvelles dans les "
     "cités conquises. Il provient du butin, des régions, des pillages et du Sénat.",
     "O <b>equipamento</b> serve para rearmar unidades desfalcadas, aprimorá-las e armar outras novas nos povoados "
     "conquistados. Vem do espólio, das regiões, dos saques e do Senado.",
     "L’<b>equipaggiamento</b> serve a riarmare le unità provate, a potenziarle e ad armarne di nuove negli "
     "insediamenti conquistati. Proviene da bottino, regioni, razzie e Senato."},
    {"The seven buttons above the resources run your campaign: army, recruitment, skills, regions, logistics, the "
     "Senate and the map. Open any of them as we go.",
     "Los siete botones situados sobre los recursos gobiernan tu campaña: ejército, reclutamiento, habilidades, "
     "regiones, logística, Senado y mapa. Ábrelos cuando quieras mientras los repasamos.",
     "Les sept boutons au-dessus des ressources dirigent votre campagne : armée, recrutement, compétences, régions, "
     "logistique, Sénat et carte. Ouvrez-les à votre guise au fil des explications.",
     "Os sete botões acima dos recursos comandam sua campanha: exército, recrutamento, habilidades, regiões, "
     "logística, Senado e mapa. Abra-os à vontade enquanto explico.",
     "I sette pulsanti sopra le risorse governano la campagna: esercito, reclutamento, abilità, regioni, logistica, "
     "Senato e mappa. Aprili pure mentre te li illustro."},
    {"The <b>Army</b> screen tells you all about each of your units. There you can rearm, upgrade or disband them.",
     "La pantalla del <b>ejército</b> te lo cuenta todo sobre cada unidad. Ahí puedes rearmarlas, mejorarlas o "
     "disolverlas.",
     "L’écran de l’<b>armée</b> vous dit tout de chacune de vos unités. Vous pouvez les y réarmer, les améliorer ou "
     "les dissoudre.",
     "A tela do <b>exército</b> mostra tudo sobre cada unidade. Ali você pode rearmá-las, aprimorá-las ou "
     "dispensá-las.",
     "La schermata dell’<b>esercito</b> ti dice tutto di ogni unità. Lì puoi riarmarle, potenziarle o congedarle."},
    {"Under <b>Recruit</b> you hire mercenaries for gold; each settlement has its own to offer. Once a settlement is "
     "yours, you can also equip and train local troops there.",
     "En <b>Reclutar</b> contratas mercenarios con oro; cada asentamiento ofrece los suyos. Cuando un asentamiento es "
     "tuyo, también puedes equipar e instruir allí tropas locales.",
     "Sous <b>Recruter</b>, vous engagez des mercenaires contre de l’or ; chaque cité a les siens. Une fois la cité "
     "conquise, vous pouvez aussi y équiper et entraîner des troupes locales.",
     "Em <b>Recrutar</b> você contrata mercenários com ouro; cada povoado oferece os seus. Quando o povoado é seu, "
     "você também pode equipar e treinar tropas locais.",
     "In <b>Recluta</b> assoldi mercenari con l’oro; ogni insediamento ha i suoi. Quando un insediamento è tuo, puoi "
     "anche equipaggiarvi e addestrarvi truppe locali."},
    {"Every victory earns points for <b>army skills</b>. Spend them to improve your troops' fighting, your logistics "
     "or your general's bodyguard.",
     "Cada victoria te da puntos de <b>habilidad</b>. Gástalos en mejorar el combate de tus tropas, tu logística o la "
     "guardia de tu general.",
     "Chaque victoire rapporte des points de <b>compétence</b>. Dépensez-les pour améliorer vos troupes au combat, "
     "votre logistique ou la garde de votre général.",
     "Cada vitória rende pontos de <b>habilidade</b>. Use-os para melhorar o combate das tropas, a logística ou a "
     "guarda do general.",
     "Ogni vittoria frutta punti <b>abilità</b>. Spendili per migliorare le truppe in battaglia, la logistica o la "
     "guardia del generale."},
    {"The road to Rome crosses four <b>regions</b>: Iberia, Gaul, Cisalpine Gaul and Italy. Each has from 8 to 21 "
     "settlements, and every one that you capture adds to its tribute.",
     "El camino a Roma cruza cuatro <b>regiones</b>: Iberia, Galia, Galia Cisalpina e Italia. Cada una tiene entre 8 y "
     "21 asentamientos, y cada uno que conquistes aumenta su tributo.",
     "La route de Rome traverse quatre <b>régions</b> : l’Ibérie, la Gaule, la Gaule cisalpine et l’Italie. Chacune "
     "compte de 8 à 21 cités, et chaque conquête augmente son tribut.",
     "O caminho para Roma cruza quatro <b>regiões</b>: Ibéria, Gália, Gália Cisalpina e Itália. Cada uma tem de 8 a 21 "
     "povoados, e cada conquista aumenta o tributo dela.",
     "La via per Roma attraversa quattro <b>regioni</b>: Iberia, Gallia, Gallia Cisalpina e Italia. Ognuna conta da 8 "
     "a 21 insediamenti, e ogni conquista ne aumenta il tributo."},
    {"<b>Compliance</b> is your hold on a region. The higher it is, the more tribute you receive and the safer your "
     "scouts are. Leave more upkeep to the regional army and compliance grows each month.",
     "La <b>obediencia</b> mide tu control de una región. Cuanto más alta, más tributo recibes y menos riesgo corren "
     "tus exploradores. Dedica más al mantenimiento del ejército regional y la obediencia crecerá cada mes.",
     "L’<b>obéissance</b> mesure votre emprise sur une région. Plus elle est haute, plus le tribut est élevé et moins "
     "vos éclaireurs courent de risques. Consacrez davantage à l’entretien de l’armée régionale et l’obéissance "
     "croîtra chaque mois.",
     "A <b>obediência</b> mede seu controle sobre a região. Quanto mais alta, mais tributo você recebe e menos risco "
     "correm seus batedores. Destine mais à manutenção do exército regional e ela crescerá todo mês.",
     "L’<b>obbedienza</b> misura il tuo controllo su una regione. Più è alta, più tributo ricevi e meno rischiano gli "
     "esploratori. Destina di più al mantenimento dell’esercito regionale e l’obbedienza crescerà ogni mese."},
    {"The <b>regional army</b> collects the tribute and keeps bandits down. Name a <b>governor</b> to command it: each "
     "has his own effect on tribute, compliance and bandits.",
     "El <b>ejército regional</b> recauda el tributo y mantiene a raya a los bandidos. Nombra a un <b>gobernador</b> "
     "que lo mande: cada uno influye a su modo en el tributo, la obediencia y los bandidos.",
     "L’<b>armée régionale</b> lève le tribut et tient les bandits en respect. Nommez un <b>gouverneur</b> à sa tête : "
     "chacun agit à sa façon sur le tribut, l’obéissance et les bandits.",
     "O <b>exército regional</b> recolhe o tributo e contém os bandidos. Nomeie um <b>governador</b> para comandá-lo: "
     "cada um influi a seu modo no tributo, na obediência e nos bandidos.",
     "L’<b>esercito regionale</b> riscuote il tributo e tiene a bada i banditi. Nomina un <b>governatore</b> che lo "
     "comandi: ognuno influisce a modo suo su tributo, obbedienza e banditi."},
    {"The <b>bandit threat</b> is the chance that a convoy crossing the region is robbed, and also the share that it "
     "then loses. Let it grow and your supply lines will be cut.",
     "La <b>amenaza de bandidos</b> es la probabilidad de que asalten un convoy al cruzar la región, y también la "
     "parte de la carga que pierde. Si la dejas crecer, te cortarán el abastecimiento.",
     "La <b>menace des bandits</b> est le risque qu’un convoi soit attaqué en traversant la région, et aussi la part "
     "qu’il perd alors. Laissez-la grandir, et votre ravitaillement sera coupé.",
     "A <b>ameaça de bandidos</b> é a chance de um comboio ser assaltado ao cruzar a região, e também a parte da carga "
     "que ele perde. Se ela crescer, seu abastecimento será cortado.",
     "La <b>minaccia dei banditi</b> è la probabilità che un convoglio sia assalito attraversando la regione, e anche "
     "la quota di carico che perde. Se la lasci crescere, resterai senza rifornimenti."},
    {"The Logistics screen displays expected income and expenses for the upcoming month.",
     "La pantalla de logística muestra los ingresos y gastos previstos para el próximo mes.",
     "L’écran de logistique affiche les revenus et les dépenses prévus pour le mois à venir.",
     "A tela de logística mostra as receitas e despesas previstas para o próximo mês.",
     "La schermata della logistica mostra le entrate e le uscite previste per il mese successivo."},
    {"Gifts of gold win the support of the <b>Senate</b>, and its support buys supplies, equipment and troops. Ask in "
     "good time: a convoy from the capital takes at least two months.",
     "Con regalos de oro te ganas el apoyo del <b>Senado</b>, y con su apoyo obtienes víveres, equipo y tropas. Pide "
     "con tiempo: un convoy de la capital tarda al menos dos meses.",
     "Des présents en or vous valent le soutien du <b>Sénat</b>, et ce soutien vous procure vivres, équipement et "
     "troupes. Demandez à temps : un convoi de la capitale met au moins deux mois.",
     "Presentes em ouro conquistam o apoio do <b>Senado</b>, e esse apoio rende suprimentos, equipamento e tropas. "
     "Peça com antecedência: um comboio da capital leva ao menos dois meses.",
     "I doni in oro ti valgono il sostegno del <b>Senato</b>, e il suo sostegno ti procura provviste, equipaggiamento "
     "e truppe. Chiedi per tempo: un convoglio dalla capitale impiega almeno due mesi."},
    {"And finally, this is the minimap, allowing you to track your progress in the campaign.",
     "Y por último, este es el mapa, donde puedes seguir tu avance en la campaña.",
     "Et enfin, voici la carte, qui vous permet de suivre votre progression dans la campagne.",
     "E, por fim, este é o mapa, onde você acompanha seu avanço na campanha.",
     "E infine, questa è la mappa, su cui puoi seguire i tuoi progressi nella campagna."},
    {"This button opens the details of the <b>settlement</b> where you stand; the arrow on the map leads to those of "
     "the next. If a settlement is not yours, you can send <b>scouts</b> to learn what awaits you.",
     "Este botón abre los detalles del <b>asentamiento</b> en el que estás; la flecha del mapa lleva a los del "
     "siguiente. Si un asentamiento no es tuyo, puedes enviar <b>exploradores</b> para saber qué te espera.",
     "Ce bouton ouvre les détails de la <b>cité</b> où vous êtes ; la flèche sur la carte mène à ceux de la suivante. "
     "Si une cité n’est pas à vous, envoyez-y des <b>éclaireurs</b> pour savoir ce qui vous attend.",
     "Este botão abre os detalhes do <b>povoado</b> onde você está; a seta no mapa leva aos do próximo. Se o povoado "
     "não for seu, você pode enviar <b>batedores</b> para saber o que o espera.",
     "Questo pulsante apre i dettagli dell’<b>insediamento</b> in cui ti trovi; la freccia sulla mappa porta a quelli "
     "del successivo. Se un insediamento non è tuo, puoi inviare <b>esploratori</b> per sapere che cosa ti attende."},
    {"Click on this icon to advance your army to the next settlement.",
     "Toca este icono para que tu ejército avance hasta el siguiente asentamiento.",
     "Touchez cette icône pour faire avancer votre armée jusqu’à la cité suivante.",
     "Toque neste ícone para avançar com seu exército até o próximo povoado.",
     "Tocca questa icona per far avanzare l’esercito fino al prossimo insediamento."},
    {"That covers the basics of campaign gameplay. For more detailed information, refer to the Encyclopedia.",
     "Esto es lo esencial de la campaña. Para saber más, consulta la Enciclopedia.",
     "Voilà l’essentiel de la campagne. Pour en savoir plus, consultez l’Encyclopédie.",
     "Isso é o essencial da campanha. Para saber mais, consulte a Enciclopédia.",
     "Queste sono le basi della campagna. Per saperne di più, consulta l’Enciclopedia."},
};

}  // namespace

// The index must lie between 0 and kTutorialMessageCount - 1, as it goes straight into the array.
// The text is built anew on each call, so a label that calls this again gets the words that str()
// yields at that moment. Every message passes through the formatter with the name as its single
// argument. Only entry 0 has a place for it, and fmt ignores an argument that is not used, so the
// others come out unchanged.
std::string tutorialMessage(int index) {
    // The format string is picked while the program runs, so fmt::runtime is needed to do without
    // the compile-time check. Mistakes in a text therefore appear only when its page is shown, as
    // a format_error. A translation may use {} once or leave it out, but a second {} would have no
    // argument. A literal brace has to be written twice, while tags such as <b> mean nothing to
    // fmt and pass through to the label.
    return fmt::format(fmt::runtime(kMessages[index].str()), names::kGeneral.str());
}

}  // namespace velmora
