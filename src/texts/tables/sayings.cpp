/*
 * Builds the text of one saying in one language from a table fixed at compile time. sayingText
 * takes an index and a language, reads the matching entry, puts its words in quote marks and adds
 * the author on a second line when there is one to show. The table and its helper constants sit in
 * an unnamed namespace, so other code reaches the sayings only through that function. No state is
 * kept here between calls, so they may come in any order.
 */
#include "texts/tables/sayings.h"

#include <array>

#include "texts/tables/names.h"

namespace velmora {
namespace {

// Entries fill this by position, words first and author second. Both members have the same type,
// so an entry with the two swapped would still compile, but the author would come out in quote
// marks with the saying beneath.
struct Saying {
    // Stored without outer quote marks, because sayingText adds them; marks typed into an entry
    // would show up twice.
    Localized words;
    Localized author;
};

// These four authors each sign two sayings, so they are wrapped once here and shared. Authors who
// sign a single saying are wrapped inside their entry, and names::kGeneral goes into the table as
// it is.
constexpr Localized kQuartermaster = Localized::same(names::kQuartermaster);
constexpr Localized kHistorian = Localized::same(names::kHistorian);
constexpr Localized kSenator = Localized::same(names::kSenator);
constexpr Localized kScout = Localized::same(names::kScout);

// The texts of an entry run English, Spanish, French, Portuguese, Italian. Position is the index:
// the saying about choosing the ground is 0 and the elephant is 14, so inserting an entry shifts
// those after it. kSayingCount must change with the list: a sixteenth entry does not compile while
// the count is 15, and a count larger than the list would leave the last indices without a written
// saying.
constexpr std::array<Saying, kSayingCount> kSayings{{
    {{"Let the enemy choose the hour, so long as I have chosen the ground.",
      "Que el enemigo elija la hora, con tal de que yo haya elegido el terreno.",
      "Que l’ennemi choisisse l’heure, pourvu que j’aie choisi le terrain.",
      "Que o inimigo escolha a hora, contanto que eu tenha escolhido o terreno.",
      "Scelga pure il nemico l’ora, purché io abbia scelto il terreno."},
     names::kGeneral},
    {{"Count your loaves before you count your spears.", "Cuenta los panes antes de contar las lanzas.",
      "Compte tes pains avant de compter tes lances.", "Conte os pães antes de contar as lanças.",
      "Conta i pani prima di contare le lance."},
     kQuartermaster},
    {{"A battle is lost in one man’s heart, and then in his neighbor’s.",
      "Una batalla se pierde en el corazón de un hombre, y luego en el de su vecino.",
      "Une bataille se perd dans le cœur d’un homme, puis dans celui de son voisin.",
      "Uma batalha se perde no coração de um homem, e depois no do seu vizinho.",
      "Una battaglia si perde nel cuore di un uomo, e poi in quello del suo vicino."},
     kHistorian},
    {{"When the birds leave the wood, ask who has moved in.",
      "Cuando los pájaros dejen el bosque, pregunta quién se ha mudado a él.",
      "Quand les oiseaux quittent le bois, demande-toi qui s’y installe.",
      "Quando os pássaros deixam o bosque, pergunte quem se mudou para lá.",
      "Quando gli uccelli lasciano il bosco, chiediti chi vi ha preso casa."},
     kScout},
    {{"The Senate loves a victory, and loves it best when it comes with gold.",
      "El Senado ama las victorias, y más aún las que llegan con oro.",
      "Le Sénat aime les victoires, surtout celles qui arrivent chargées d’or.",
      "O Senado ama as vitórias, sobretudo as que chegam com ouro.",
      "Il Senato ama le vittorie, soprattutto quelle che arrivano cariche d’oro."},
     kSenator},
    {{"A shield faces only one way. Come from the other.", "Un escudo solo mira hacia un lado. Llega por el otro.",
      "Un bouclier ne regarde que d’un côté. Arrive par l’autre.", "Um escudo só olha para um lado. Venha pelo outro.",
      "Uno scudo guarda da una parte sola. Arriva dall’altra."},
     names::kGeneral},
    {{"A mercenary is faithful unto death, or until the end of the month.",
      "El mercenario es fiel hasta la muerte, o hasta fin de mes.",
      "Le mercenaire est fidèle jusqu’à la mort, ou jusqu’à la fin du mois.",
      "O mercenário é fiel até a morte, ou até o fim do mês.",
      "Il mercenario è fedele fino alla morte, o fino alla fine del mese."},
     kQuartermaster},
    {{"Rome may lose a battle. She has never learned how to stop.",
      "Roma puede perder una batalla. Lo que nunca aprendió es a detenerse.",
      "Rome peut perdre une bataille. Elle n’a jamais appris à s’arrêter.",
      "Roma pode perder uma batalha. O que nunca aprendeu foi a parar.",
      "Roma può perdere una battaglia. Ma non ha mai imparato a fermarsi."},
     Localized::same(names::kCommanderAtRome)},
    {{"The mountain takes no side. It taxes all who pass.",
      "La montaña no toma partido. Cobra tributo a todo el que pasa.",
      "La montagne ne prend pas parti. Elle lève tribut sur tous ceux qui passent.",
      "A montanha não toma partido. Cobra tributo de todos os que passam.",
      "La montagna non parteggia. Riscuote il tributo da chiunque passi."},
     Localized::same(names::kChiefAtSegusio)},
    {{"A city is taken in a day and kept one morning at a time.",
      "Una ciudad se toma en un día y se conserva mañana tras mañana.",
      "Une ville se prend en un jour et se garde matin après matin.",
      "Uma cidade se toma em um dia e se conserva manhã após manhã.",
      "Una città si prende in un giorno e si tiene un mattino dopo l’altro."},
     kHistorian},
    {{"One rider sent ahead saves a hundred left behind.", "Un jinete enviado por delante ahorra cien dejados atrás.",
      "Un cavalier envoyé devant en épargne cent laissés derrière.",
      "Um cavaleiro enviado à frente poupa cem deixados para trás.",
      "Un cavaliere mandato avanti ne risparmia cento lasciati indietro."},
     kScout},
    {{"The last fresh soldier on the field is worth the first thousand.",
      "El último soldado descansado del campo vale por los mil primeros.",
      "Le dernier soldat frais sur le champ de bataille vaut les mille premiers.",
      "O último soldado descansado em campo vale pelos mil primeiros.",
      "L’ultimo soldato fresco sul campo vale i primi mille."},
     Localized::same(names::kCommanderAtTicinus)},
    {{"Strip a field and you eat for a week. Guard it and you eat every summer.",
      "Saquea un campo y comerás una semana. Protégelo y comerás cada verano.",
      "Pille un champ, tu mangeras une semaine. Protège-le, tu mangeras chaque été.",
      "Saqueie um campo e comerá por uma semana. Proteja-o e comerá todo verão.",
      "Razzia un campo e mangerai una settimana. Proteggilo e mangerai ogni estate."},
     kSenator},
    {{"An order grows old on the way. Give it early enough to arrive young.",
      "Las órdenes envejecen por el camino. Dalas a tiempo de que lleguen jóvenes.",
      "Un ordre vieillit en chemin. Donne-le assez tôt pour qu’il arrive jeune.",
      "Uma ordem envelhece no caminho. Dê-a a tempo de chegar jovem.",
      "Un ordine invecchia per strada. Dallo in tempo perché arrivi giovane."},
     names::kGeneral},
    {{"Never stand in front of an elephant. Never stand behind one, either.",
      "Nunca te pongas delante de un elefante. Ni tampoco detrás.",
      "Ne te tiens jamais devant un éléphant. Ni derrière, d’ailleurs.",
      "Nunca fique na frente de um elefante. Nem atrás.", "Non stare mai davanti a un elefante. E nemmeno dietro."},
     Localized::same("")},
}};

}  // namespace

// Valid indices are 0 to kSayingCount - 1; at() throws std::out_of_range for others. That covers
// negative values too, since -1 turns into a huge unsigned number when converted. Index 1 in
// English gives ‘Count your loaves before you count your spears.’, a line break, then the text of
// kQuartermaster.
std::string sayingText(int index, Language language) {
    const Saying& saying = kSayings.at(index);
    // Starting from a std::string makes both plus signs join text, since two plain character
    // pointers cannot be added. The curly marks are string literals because each needs several
    // bytes in UTF-8 and does not fit in a char.
    const std::string words = std::string("‘") + saying.words.in(language) + "’";
    const std::string author = saying.author.in(language);
    // The line break is added together with the author, so an unsigned saying ends at its closing
    // mark and takes up no blank second line.
    return author.empty() ? words : words + "\n" + author;
}

}  // namespace velmora
