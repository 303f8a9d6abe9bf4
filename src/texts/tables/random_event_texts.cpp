/*
 * Defines the words of the fifteen random events: what happens, what the player can answer and
 * what comes of it. The four tables are tied together by position alone. Title and content share
 * the event's index, counted from 0. Events 1, 2, 3 and 9 pose a choice and own the nine decisions
 * in that order, while the texts of the other eleven offer none. The conclusions take the events
 * without a choice first and the decisions after them. An entry that is added, removed or moved
 * therefore shifts its partners in the other tables, and any index into them.
 */
#include "texts/tables/message_texts.h"

namespace velmora {
namespace {

// Used twice in text_REM_conclusion, as entry 0 for the local admiration and as entry 2 for the
// captivating display, so both events report the same result in the same words. Conclusions 11, 14
// and 18 also tell of better compliance, but inside longer texts of their own, and a new wording
// here does not reach them. It has to be constexpr, because the table that copies it is constinit
// and accepts nothing that is worked out at startup.
constexpr Localized kComplianceImproved{"Region's compliance has improved.", "La obediencia de la región ha aumentado.",
                                        "L’obéissance de la région a augmenté.", "A obediência da região aumentou.",
                                        "L’obbedienza della regione è aumentata."};

}  // namespace

// The index of a title is the number of its event. To find the conclusion of an event without a
// choice, count the events without a choice that come before it. Event 4, the lost carts, has only
// event 0 before it, since 1, 2 and 3 pose choices, and so leads to conclusion 1. Event 12, the
// scout's discovery, has eight before it (0, 4, 5, 6, 7, 8, 10 and 11) and leads to conclusion 8,
// the 50 gold. The table is constinit, so it is filled before any code runs at startup and can be
// read from there.
constinit const std::array<Localized, 15> MessageTexts::text_REM_title{{
    {"Local Admiration", "Admiración popular", "Admiration populaire", "Admiração popular", "Ammirazione popolare"},
    {"Noble Captives", "Nobles cautivos", "Nobles captifs", "Nobres cativos", "Nobili prigionieri"},
    {"Local Nobles' Uprising", "Revuelta de los nobles", "Révolte des nobles", "Revolta dos nobres",
     "Rivolta dei nobili"},
    {"Volunteer Militia", "Milicia voluntaria", "Milice de volontaires", "Milícia voluntária", "Milizia volontaria"},
    {"Lost Supply Carts", "Carros de víveres perdidos", "Chariots de vivres égarés", "Carroças perdidas",
     "Carri di provviste perduti"},
    {"Captivating Display", "Un desfile imponente", "Un défilé saisissant", "Um desfile imponente",
     "Una sfilata imponente"},
    {"Enlightening Stumble", "Un tropiezo revelador", "Une chute éclairante", "Um tombo revelador",
     "Una caduta illuminante"},
    {"Assassination Attempt", "Intento de asesinato", "Tentative d’assassinat", "Tentativa de assassinato",
     "Tentato assassinio"},
    {"Mysterious Encounter", "Encuentro misterioso", "Rencontre mystérieuse", "Encontro misterioso",
     "Incontro misterioso"},
    {"Begging for Mercy", "Súplica de clemencia", "Appel à la clémence", "Súplica por clemência",
     "Supplica di clemenza"},
    {"Plunderer's Delight", "La fiesta del botín", "La fête du butin", "A festa do espólio", "La festa del bottino"},
    {"Combat Lessons Learned", "Lecciones de combate", "Les leçons du combat", "Lições de combate",
     "Lezioni di combattimento"},
    {"Scout's Opportune Discovery", "Un hallazgo oportuno", "Une découverte opportune", "Uma descoberta oportuna",
     "Una scoperta opportuna"},
    {"Noble Support Found", "El apoyo de los nobles", "Le soutien des nobles", "O apoio dos nobres",
     "Il sostegno dei nobili"},
    {"Scout's Lucky Find", "La suerte del explorador", "La chance de l’éclaireur", "A sorte do batedor",
     "La fortuna dell’esploratore"},
}};

// Sets the scene for the title with the same index and leaves gains and losses in figures to the
// conclusion, so a changed reward needs no edit here. Neighbouring literals join into one string,
// and only a comma starts the next language: one left out would fuse two translations, and one too
// many would split a text. Lines that are broken inside a sentence keep their space before the
// closing quote. The home city is written Velmora in English and French, Velmoro in Spanish and
// Portuguese and Velmorine in Italian, here as in the other tables.
constinit const std::array<Localized, 15> MessageTexts::text_REM_content{{
    {"The tale of your victory runs from village to village and grows at every well. Men who were sharpening spears "
     "last week now line the road with bread and garlands.",
     "El relato de tu victoria corre de aldea en aldea y crece en cada pozo. Hombres que hace una semana afilaban "
     "lanzas salen ahora al camino con pan y guirnaldas.",
     "Le récit de votre victoire court de village en village et grandit à chaque puits. Des hommes qui affûtaient "
     "leurs lances la semaine dernière bordent la route, chargés de pain et de guirlandes.",
     "A história da sua vitória corre de aldeia em aldeia e cresce a cada poço. Homens que há uma semana afiavam "
     "lanças agora ladeiam a estrada com pão e guirlandas.",
     "Il racconto della tua vittoria corre di villaggio in villaggio e cresce a ogni pozzo. Uomini che una settimana "
     "fa affilavano le lance ora fanno ala sulla strada con pane e ghirlande."},
    {"In the plundered enemy camp your soldiers find local nobles in chains. Freed, they might become friends. But "
     "their families would pay well for them, and the Senate in Velmora is fond of distinguished guests.",
     "En el campamento enemigo saqueado, tus soldados encuentran a unos nobles locales encadenados. Libres, podrían "
     "ser tus aliados. Pero sus familias pagarían bien por ellos, y al Senado de Velmoro le encantan los huéspedes "
     "ilustres.",
     "Dans le camp ennemi mis à sac, vos soldats trouvent des nobles du pays enchaînés. Libérés, ils pourraient "
     "devenir vos alliés. Mais leurs familles paieraient cher, et le Sénat de Velmora raffole des hôtes de marque.",
     "No acampamento inimigo saqueado, seus soldados encontram nobres locais acorrentados. Livres, poderiam se tornar "
     "aliados. Mas as famílias pagariam bem por eles, e o Senado de Velmoro adora hóspedes ilustres.",
     "Nell’accampamento nemico saccheggiato i tuoi soldati trovano dei nobili del luogo in catene. Liberi, potrebbero "
     "diventare alleati. Ma le famiglie pagherebbero bene per riaverli, e il Senato di Velmorine adora gli ospiti "
     "illustri."},
    {"The nobles who knelt to you by day are meeting by night, and there are spears under their barn floors. You can "
     "send troops to crush the plot, at some cost in blood, or look away and hope that it withers.",
     "Los nobles que de día se arrodillan ante ti se reúnen de noche, y esconden lanzas bajo sus graneros. Puedes "
     "enviar tropas a aplastar la conjura, a costa de algo de sangre, o mirar a otro lado y esperar que se apague.",
     "Les nobles qui s’agenouillent devant vous le jour se réunissent la nuit, et cachent des lances sous leurs "
     "granges. Vous pouvez envoyer des troupes écraser le complot, au prix d’un peu de sang, ou fermer les yeux en "
     "espérant qu’il s’éteigne.",
     "Os nobres que de dia se ajoelham diante de você se reúnem à noite, e há lanças sob seus celeiros. Você pode "
     "enviar tropas para esmagar a conspiração, ao custo de algum sangue, ou fechar os olhos e esperar que ela se "
     "apague.",
     "I nobili che di giorno ti si inginocchiano davanti si riuniscono di notte, e nascondono lance sotto i fienili. "
     "Puoi mandare le truppe a schiacciare la congiura, a prezzo di un po’ di sangue, o chiudere un occhio e sperare "
     "che si spenga."},
    {"A band of local men waits at the camp gate, carrying their fathers’ shields. They have never stood in a battle "
     "line, but they ask to march with you.",
     "Un grupo de lugareños aguarda a la puerta del campamento con los escudos de sus padres. Nunca han formado en una "
     "línea de batalla, pero piden marchar contigo.",
     "Des hommes du pays attendent à la porte du camp, portant les boucliers de leurs pères. Ils n’ont jamais tenu une "
     "ligne de bataille, mais demandent à marcher avec vous.",
     "Um grupo de homens da região espera no portão do acampamento, com os escudos dos pais. Nunca estiveram em uma "
     "linha de batalha, mas pedem para marchar com você.",
     "Un gruppo di uomini del luogo attende alla porta dell’accampamento con gli scudi dei padri. Non sono mai stati "
     "in una linea di battaglia, ma chiedono di marciare con te."},
    {"Several supply carts took the wrong fork in the dusk. The scouts searched until morning and found one wheel and "
     "a very calm mule.",
     "Varios carros de víveres se equivocaron de camino al anochecer. Los exploradores buscaron hasta el alba y "
     "encontraron una rueda y una mula muy tranquila.",
     "Plusieurs chariots de vivres se sont trompés de chemin au crépuscule. Les éclaireurs ont cherché jusqu’au matin "
     "et n’ont trouvé qu’une roue et une mule fort sereine.",
     "Várias carroças de suprimentos erraram o caminho ao anoitecer. Os batedores procuraram até de manhã e acharam "
     "uma roda e uma mula muito tranquila.",
     "Diversi carri di provviste hanno sbagliato strada al crepuscolo. Gli esploratori hanno cercato fino al mattino e "
     "hanno trovato una ruota e un mulo molto tranquillo."},
    {"Your column takes half a day to pass, bronze flashing and horns sounding. The people of these lands have never "
     "seen such might, and their elders quietly decide to be your friends.",
     "Tu columna tarda medio día en pasar, entre destellos de bronce y toques de cuerno. Las gentes de estas tierras "
     "jamás han visto tal poder, y sus ancianos deciden, sin ruido, ser tus amigos.",
     "Votre colonne met une demi-journée à défiler, dans l’éclat du bronze et le son des cors. Les gens d’ici n’ont "
     "jamais vu pareille puissance, et leurs anciens décident sans bruit d’être vos amis.",
     "Sua coluna leva meio dia para passar, entre brilhos de bronze e toques de trompa. O povo destas terras nunca viu "
     "tanto poder, e os anciãos decidem, discretamente, ser seus amigos.",
     "La tua colonna impiega mezza giornata a sfilare, tra bagliori di bronzo e suoni di corno. La gente di queste "
     "terre non ha mai visto tanta potenza, e gli anziani decidono in silenzio di esserti amici."},
    {"While hunting a boar, you trip over a root and strike your head. You lie there unharmed, gazing at the sky, and "
     "all at once you see how the army could be better run.",
     "Cazando un jabalí, tropiezas con una raíz y te golpeas la cabeza. Tendido e ileso, mirando al cielo, comprendes "
     "de pronto cómo dirigir mejor el ejército.",
     "En chassant le sanglier, vous butez sur une racine et vous cognez la tête. Étendu là, indemne, les yeux au ciel, "
     "vous voyez soudain comment mieux mener l’armée.",
     "Caçando um javali, você tropeça em uma raiz e bate a cabeça. Deitado e ileso, olhando o céu, de repente entende "
     "como conduzir melhor o exército.",
     "A caccia di un cinghiale, inciampi in una radice e batti la testa. Disteso e illeso, con gli occhi al cielo, "
     "capisci all’improvviso come guidare meglio l’esercito."},
    {"You wake to the sound of a knife slitting your tent. Your guards throw themselves on the assassins in the dark, "
     "and when the lamps are lit, not all of them get up.",
     "Te despierta el ruido de un cuchillo que rasga tu tienda. Tus guardias se arrojan a oscuras sobre los asesinos "
     "y, al encenderse las lámparas, no todos se levantan.",
     "Le bruit d’un couteau fendant votre tente vous réveille. Vos gardes se jettent dans le noir sur les assassins "
     "et, quand on allume les lampes, tous ne se relèvent pas.",
     "Você acorda com o som de uma faca rasgando a tenda. Seus guardas se atiram no escuro sobre os assassinos e, "
     "quando as lamparinas se acendem, nem todos se levantam.",
     "Ti sveglia il rumore di un coltello che squarcia la tenda. Le tue guardie si gettano al buio sui sicari e, "
     "quando si accendono le lucerne, non tutte si rialzano."},
    {"A witch steps into the road, and your horse will go no further. She speaks at length in a tongue that none of "
     "your interpreters knows, laughs once, and is gone among the trees.",
     "Una bruja sale al camino y tu caballo se niega a seguir. Habla largo rato en una lengua que ningún intérprete "
     "conoce, suelta una risa y desaparece entre los árboles.",
     "Une sorcière surgit sur la route, et votre cheval refuse d’avancer. Elle parle longuement dans une langue "
     "qu’aucun interprète ne connaît, rit une fois, et disparaît entre les arbres.",
     "Uma bruxa surge na estrada, e seu cavalo se recusa a seguir. Ela fala longamente em uma língua que nenhum "
     "intérprete conhece, dá uma risada e some entre as árvores.",
     "Una strega ti sbarra la strada e il cavallo si rifiuta di proseguire. Parla a lungo in una lingua che nessun "
     "interprete conosce, ride una volta e svanisce tra gli alberi."},
    {"As your raiders light their torches, the villagers come out with their children and baskets of grain. They offer "
     "all they can spare if you will leave their fields standing.",
     "Cuando tus hombres encienden las antorchas, los aldeanos salen con sus hijos y con cestos de grano. Ofrecen "
     "cuanto pueden dar si respetas sus campos.",
     "Alors que vos hommes allument leurs torches, les villageois sortent avec leurs enfants et des paniers de grain. "
     "Ils offrent tout ce qu’ils peuvent si vous épargnez leurs champs.",
     "Quando seus homens acendem as tochas, os aldeões saem com os filhos e cestos de grãos. Oferecem tudo o que podem "
     "se você poupar seus campos.",
     "Mentre i tuoi uomini accendono le torce, i contadini escono con i figli e con ceste di grano. Offrono tutto ciò "
     "che possono, se risparmierai i loro campi."},
    {"The raid turned up a cellar of good wine, and tonight the camp sings in six languages. By morning the men are "
     "ready to fight anyone you care to name.",
     "El saqueo ha dado con una bodega de buen vino, y esta noche el campamento canta en seis lenguas. Por la mañana, "
     "los hombres están dispuestos a luchar contra quien tú digas.",
     "Le pillage a livré une cave de bon vin, et ce soir le camp chante en six langues. Au matin, les hommes sont "
     "prêts à affronter qui vous voudrez.",
     "O saque rendeu uma adega de bom vinho, e esta noite o acampamento canta em seis línguas. De manhã, os homens "
     "estão prontos para enfrentar quem você quiser.",
     "La razzia ha fruttato una cantina di buon vino, e stanotte l’accampamento canta in sei lingue. Al mattino gli "
     "uomini sono pronti ad affrontare chiunque tu voglia."},
    {"A few stubborn defenders barred a farmyard against your raiders. The fight was short, but it taught the younger "
     "soldiers more than a month of drill.",
     "Unos pocos defensores tercos se atrincheraron en una granja durante el saqueo. La lucha fue breve, pero enseñó a "
     "los soldados jóvenes más que un mes de instrucción.",
     "Quelques défenseurs obstinés se sont barricadés dans une ferme pendant le pillage. Le combat fut bref, mais il "
     "en a plus appris aux jeunes soldats qu’un mois d’exercice.",
     "Alguns defensores teimosos se entrincheiraram em uma fazenda durante o saque. A luta foi breve, mas ensinou aos "
     "soldados jovens mais do que um mês de treino.",
     "Pochi difensori ostinati si sono asserragliati in una fattoria durante la razzia. Lo scontro è stato breve, ma "
     "ha insegnato ai soldati più giovani più di un mese di addestramento."},
    {"One of your scouts came upon an enemy pay convoy whose escort had gone swimming. He returns on foot, since his "
     "horse is carrying the gold.",
     "Uno de tus exploradores dio con un convoy de pagas enemigo cuya escolta había ido a bañarse. Vuelve a pie, "
     "porque su caballo carga con el oro.",
     "Un de vos éclaireurs est tombé sur un convoi de solde ennemi dont l’escorte était partie se baigner. Il rentre à "
     "pied, car son cheval porte l’or.",
     "Um dos seus batedores deu com um comboio de soldo inimigo cuja escolta tinha ido nadar. Ele volta a pé, pois o "
     "cavalo carrega o ouro.",
     "Un tuo esploratore si è imbattuto in un convoglio delle paghe nemico, la cui scorta era andata a fare il bagno. "
     "Torna a piedi, perché il cavallo porta l’oro."},
    {"Your scouts were stopped on the road and, to their surprise, invited to dinner. The nobles of this province have "
     "weighed your chances, and they pledge you their loyalty.",
     "A tus exploradores los detuvieron en el camino y, para su sorpresa, los invitaron a cenar. Los nobles de esta "
     "provincia han sopesado tus posibilidades y te juran lealtad.",
     "Vos éclaireurs ont été arrêtés en chemin et, à leur grande surprise, invités à dîner. Les nobles de cette "
     "province ont "
     "pesé vos chances, et vous jurent fidélité.",
     "Seus batedores foram detidos na estrada e, para surpresa deles, convidados a jantar. Os nobres desta província "
     "pesaram suas chances e lhe juram lealdade.",
     "I tuoi esploratori sono stati fermati per strada e, con loro sorpresa, invitati a cena. I nobili di questa "
     "provincia hanno soppesato le tue possibilità e ti giurano fedeltà."},
    {"Your scouts found an enemy convoy stuck in a ford, with not a guard in sight. Under the straw lay helmets, "
     "shields and new spearheads, all of which are now yours.",
     "Tus exploradores hallaron un convoy enemigo atascado en un vado, sin un solo guardia a la vista. Bajo la paja "
     "había cascos, escudos y puntas de lanza nuevas, que ahora son tuyos.",
     "Vos éclaireurs ont trouvé un convoi ennemi embourbé dans un gué, sans un garde en vue. Sous la paille dormaient "
     "casques, boucliers et fers de lance neufs : tout cela est à vous.",
     "Seus batedores acharam um comboio inimigo atolado em um vau, sem nenhum guarda à vista. Sob a palha havia elmos, "
     "escudos e pontas de lança novas, que agora são seus.",
     "I tuoi esploratori hanno trovato un convoglio nemico impantanato in un guado, senza una guardia in vista. Sotto "
     "la paglia c’erano elmi, scudi e punte di lancia nuove, che ora sono tuoi."},
}};

// Grouped by event: entries 0 to 2 answer the noble captives (event 1), 3 and 4 the uprising
// (event 2), 5 and 6 the militia (event 3), 7 and 8 the villagers' plea (event 9). Decision d
// leads to conclusion 11 + d, so "Crush rebellion", entry 3, ends in conclusion 14, where the
// soldiers quell the resistance. The translations of the first two say only "free them" and "sell
// them", which makes sense next to the content of event 1 but not alone. "Accept" and "Accept
// offering" are separate entries because their conclusions differ.
constinit const std::array<Localized, 9> MessageTexts::text_REM_decisions{{
    {"Free captives", "Liberarlos", "Les libérer", "Libertá-los", "Liberali"},
    {"Sell captives", "Venderlos", "Les vendre", "Vendê-los", "Vendili"},
    {"Send to Velmora", "Enviar a Velmoro", "Envoyer à Velmora", "Enviar a Velmoro", "Invia a Velmorine"},
    {"Crush rebellion", "Aplastar la revuelta", "Écraser la révolte", "Esmagar a revolta", "Schiaccia la rivolta"},
    {"Ignore", "Ignorar", "Ignorer", "Ignorar", "Ignora"},
    {"Accept", "Aceptar", "Accepter", "Aceitar", "Accetta"},
    {"Reject", "Rechazar", "Refuser", "Recusar", "Rifiuta"},
    {"Accept offering", "Aceptar la ofrenda", "Accepter l’offrande", "Aceitar a oferta", "Accetta l’offerta"},
    {"Reject offering", "Rechazar la ofrenda", "Refuser l’offrande", "Recusar a oferta", "Rifiuta l’offerta"},
}};

// Entries 0 to 10 close the events without a choice, in the order of the events: 0, 4, 5, 6, 7, 8,
// 10, 11, 12, 13 and 14. Entries 11 to 19 follow the order of text_REM_decisions. The amounts are
// plain digits within the sentences, with no placeholder to fill, so they must be kept equal to
// what the campaign really adds or takes. Changing the raid in entry 19, which brings 80 gold and
// 100 supplies, means editing both figures in all five languages. A new event without a choice
// belongs before entry 11 and moves the decisions' conclusions up by one.
constinit const std::array<Localized, 20> MessageTexts::text_REM_conclusion{{
    kComplianceImproved,
    {"All goods from those carts are lost. Supplies decreased by 200.",
     "Toda la carga de esos carros se ha perdido. Pierdes 200 de víveres.",
     "Tout le chargement de ces chariots est perdu. Vos vivres baissent de 200.",
     "Toda a carga dessas carroças se perdeu. Você perdeu 200 de suprimentos.",
     "Tutto il carico di quei carri è perduto. Le provviste calano di 200."},
    kComplianceImproved,
    {"Gained 1 additional point for army skills.", "Ganas 1 punto de habilidad adicional.",
     "Vous gagnez 1 point de compétence supplémentaire.", "Você ganhou 1 ponto de habilidade adicional.",
     "Ottieni 1 punto abilità in più."},
    {"Bodyguard unit's strength reduced.", "Tu guardia ha perdido hombres.", "Votre garde a perdu des hommes.",
     "Sua guarda perdeu homens.", "La tua guardia ha perso degli uomini."},
    {"The witch has departed.", "La bruja se ha marchado.", "La sorcière s’en est allée.", "A bruxa partiu.",
     "La strega se n’è andata."},
    {"Army morale boosted for next battle.", "La moral del ejército sube para la próxima batalla.",
     "Le moral de l’armée est renforcé pour la prochaine bataille.", "O moral do exército sobe para a próxima batalha.",
     "Il morale dell’esercito sale per la prossima battaglia."},
    {"Several battalions in your army gained an additional experience level",
     "Varios batallones de tu ejército han ganado un nivel de experiencia.",
     "Plusieurs bataillons de votre armée ont gagné un niveau d’expérience.",
     "Vários batalhões do seu exército ganharam um nível de experiência.",
     "Diversi battaglioni del tuo esercito hanno guadagnato un livello di esperienza."},
    {"You acquired 50 gold.", "Has obtenido 50 de oro.", "Votre or augmente de 50.", "Você obteve 50 de ouro.",
     "Il tuo oro aumenta di 50."},
    {"Next settlement compliance has improved.", "La obediencia del próximo asentamiento ha aumentado.",
     "L’obéissance de la prochaine cité a augmenté.", "A obediência do próximo povoado aumentou.",
     "L’obbedienza del prossimo insediamento è aumentata."},
    {"You acquired 50 equipment.", "Has obtenido 50 de equipo.", "Votre équipement augmente de 50.",
     "Você obteve 50 de equipamento.", "Il tuo equipaggiamento aumenta di 50."},
    {"Local noble families show gratitude. Regions compliance has improved.",
     "Las familias nobles te muestran su gratitud. La obediencia de la región ha aumentado.",
     "Les familles nobles vous sont reconnaissantes. L’obéissance de la région a augmenté.",
     "As famílias nobres demonstram gratidão. A obediência da região aumentou.",
     "Le famiglie nobili ti sono riconoscenti. L’obbedienza della regione è aumentata."},
    {"Noble families paid the ransom, granting you 100 gold.", "Las familias nobles han pagado el rescate: 100 de oro.",
     "Les familles nobles ont payé la rançon : 100 pièces d’or.", "As famílias nobres pagaram o resgate: 100 de ouro.",
     "Le famiglie nobili hanno pagato il riscatto: 100 monete d’oro."},
    {"You dispatched captives to Velmora, pleasing the Senate and strengthening your influence.",
     "Has enviado a los cautivos a Velmoro. El Senado está complacido y tu influencia crece.",
     "Vous avez envoyé les captifs à Velmora. Le Sénat est ravi et votre influence grandit.",
     "Você enviou os cativos a Velmoro. O Senado ficou satisfeito e sua influência cresceu.",
     "Hai inviato i prigionieri a Velmorine. Il Senato è compiaciuto e la tua influenza cresce."},
    {"Soldiers quelled resistance, improving region's compliance, yet some casualties were suffered.",
     "Tus soldados han sofocado la resistencia. La obediencia de la región ha aumentado, aunque ha habido bajas.",
     "Vos soldats ont étouffé la résistance. L’obéissance de la région a augmenté, au prix de quelques pertes.",
     "Seus soldados sufocaram a resistência. A obediência da região aumentou, mas houve baixas.",
     "I tuoi soldati hanno soffocato la resistenza. L’obbedienza della regione è aumentata, a prezzo di qualche "
     "perdita."},
    {"You chose to disregard the threat. Region's compliance decreased.",
     "Has decidido ignorar la amenaza. La obediencia de la región ha disminuido.",
     "Vous avez choisi d’ignorer la menace. L’obéissance de la région a baissé.",
     "Você decidiu ignorar a ameaça. A obediência da região diminuiu.",
     "Hai scelto di ignorare la minaccia. L’obbedienza della regione è diminuita."},
    {"You welcomed the new battalion, strengthening your forces.",
     "Has acogido al nuevo batallón, que refuerza tus filas.",
     "Vous avez accueilli le nouveau bataillon, qui renforce vos rangs.",
     "Você acolheu o novo batalhão, que reforça suas fileiras.",
     "Hai accolto il nuovo battaglione, che rafforza i tuoi ranghi."},
    {"You declined the new battalion in your army, but you assigned them to the garrison. Bandit threat in the region "
     "diminishes.",
     "No has admitido al batallón en tu ejército, pero lo has destinado a la guarnición. La amenaza de bandidos en la "
     "región disminuye.",
     "Vous n’avez pas pris ce bataillon dans votre armée, mais l’avez affecté à la garnison. La menace des bandits "
     "recule dans la région.",
     "Você não admitiu o batalhão no exército, mas o destinou à guarnição. A ameaça de bandidos na região diminui.",
     "Non hai accolto il battaglione nell’esercito, ma lo hai assegnato alla guarnigione. La minaccia dei banditi "
     "nella regione diminuisce."},
    {"You accepted the offering from local plebeians. Gained 100 supplies and region's compliance has slighty "
     "improved.",
     "Has aceptado la ofrenda de los aldeanos. Obtienes 100 de víveres y la obediencia de la región aumenta un poco.",
     "Vous avez accepté l’offrande des villageois. Vos vivres augmentent de 100 et l’obéissance de la région progresse "
     "un peu.",
     "Você aceitou a oferta dos aldeões. Obteve 100 de suprimentos, e a obediência da região aumentou um pouco.",
     "Hai accettato l’offerta dei contadini. Le provviste aumentano di 100 e l’obbedienza della regione cresce un "
     "poco."},
    {"You declined the offering from local plebeians. Your soldiers raided their lands, obtaining 80 gold and 100 "
     "supplies.",
     "Has rechazado la ofrenda de los aldeanos. Tus soldados han saqueado sus tierras y traen 80 de oro y 100 de "
     "víveres.",
     "Vous avez refusé l’offrande des villageois. Vos soldats ont pillé leurs terres et rapportent 80 pièces d’or et "
     "100 mesures de vivres.",
     "Você recusou a oferta dos aldeões. Seus soldados saquearam as terras deles e trouxeram 80 de ouro e 100 de "
     "suprimentos.",
     "Hai rifiutato l’offerta dei contadini. I tuoi soldati ne hanno razziato le terre e riportano 80 monete d’oro e "
     "100 misure di provviste."},
}};

}  // namespace velmora
