/*
 * Builds the main menu's credits in five languages while the game is compiled. The lambda behind
 * kCredits appends headings, names and reasons to one ComposedText, in the order in which they are
 * read. TextManagerMainMenu::text_Credits then points into kCredits, which is why kCredits is a
 * constant at namespace scope and not a temporary. Each piece has to be a constant itself, since
 * no code here runs at startup.
 */
#include "texts/tables/composed_text.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

constexpr Localized kStudio{"A game by", "Un juego de", "Un jeu de", "Um jogo de", "Un gioco di"};
constexpr Localized kDevelopment{"Development and design", "Desarrollo y diseño", "Développement et conception",
                                 "Desenvolvimento e design", "Sviluppo e progettazione"};
constexpr Localized kThanks{"Special thanks", "Agradecimientos especiales", "Remerciements", "Agradecimentos especiais",
                            "Ringraziamenti speciali"};
constexpr Localized kTesting{"Testing", "Pruebas", "Tests", "Testes", "Collaudo"};
constexpr Localized kMusic{"Music", "Música", "Musique", "Música", "Musica"};
constexpr Localized kClosing{"Thank you for marching with us.", "Gracias por marchar con nosotros.",
                             "Merci d’avoir marché avec nous.", "Obrigado por marchar conosco.",
                             "Grazie per aver marciato con noi."};

// One spelling for the four headings that credit the team: studio, development, testing and music.
constexpr const char* kTeam = "Team Velmora";

// The name reads the same in every language and only the reason is translated.
struct Thanks {
    const char* name;
    Localized reason;
};

// The credits list these in this order. A new entry needs no other change as long as the whole
// text still fits the capacity in kCredits.
constexpr Thanks kThanked[]{
    {
        "game-icons.net",
        {"for the pictograms by Lorc, Delapouite and others (CC BY 3.0)",
         "por los pictogramas de Lorc, Delapouite y otros (CC BY 3.0)",
         "pour les pictogrammes de Lorc, Delapouite et d’autres (CC BY 3.0)",
         "pelos pictogramas de Lorc, Delapouite e outros (CC BY 3.0)",
         "per i pittogrammi di Lorc, Delapouite e altri (CC BY 3.0)"},
    },
    {
        "Vollkorn",
        {"for the typeface by Friedrich Althausen (SIL OFL)", "por la tipografía de Friedrich Althausen (SIL OFL)",
         "pour les caractères de Friedrich Althausen (SIL OFL)", "pela tipografia de Friedrich Althausen (SIL OFL)",
         "per i caratteri di Friedrich Althausen (SIL OFL)"},
    },
    {
        "Natural Earth",
        {"for the coasts and rivers", "por las costas y los ríos", "pour les côtes et les fleuves",
         "pelas costas e pelos rios", "per le coste e i fiumi"},
    },
    {
        "SDL",
        {"for picture, sound and touch", "por la imagen, el sonido y el control táctil",
         "pour l’image, le son et le toucher", "pela imagem, pelo som e pelo toque",
         "per le immagini, il suono e il tocco"},
    },
    {
        "Box2D",
        {"for the push of the battle lines", "por el empuje de las líneas de batalla",
         "pour le choc des lignes de bataille", "pelo choque das linhas de batalha",
         "per l’urto delle linee di battaglia"},
    },
    {
        "GLM, {fmt}, nlohmann/json",
        {"for the sums, the words and the saved games", "por los cálculos, los textos y las partidas guardadas",
         "pour les calculs, les textes et les sauvegardes", "pelos cálculos, textos e jogos salvos",
         "per i calcoli, i testi e i salvataggi"},
    },
    {
        "MuseScore General",
        {"for the instruments, sampled by S. Christian Collins and others (MIT)",
         "por los instrumentos, muestreados por S. Christian Collins y otros (MIT)",
         "pour les instruments, échantillonnés par S. Christian Collins et d’autres (MIT)",
         "pelos instrumentos, sampleados por S. Christian Collins e outros (MIT)",
         "per gli strumenti, campionati da S. Christian Collins e altri (MIT)"},
    },
    {
        "FluidSynth, abcMIDI, SoX",
        {"for playing our scores", "por interpretar nuestras partituras", "pour avoir joué nos partitions",
         "por tocarem nossas partituras", "per aver suonato le nostre partiture"},
    },
};

constexpr auto kCredits = [] {
    // The capacity counts bytes for each language, closing zero included, so 2047 bytes of text
    // and tags fit. An accented letter takes two of them in UTF-8.
    ComposedText<2048> text;
    // Three line breaks end the line before and leave two empty ones above the title.
    const auto heading = [&text](const Localized& title) { text << "\n\n\n<size=50>" << title << "</size>"; };
    const auto name = [&text](const char* who) { text << "\n<size=76>" << who << "</size>"; };

    text << "<size=110>VELMORA</size>\n<size=50>" << TextManagerMainMenu::text_Subtitle << "</size>";
    heading(kStudio);
    name(kTeam);
    heading(kDevelopment);
    name(kTeam);
    heading(kThanks);
    for (const Thanks& thanks : kThanked) {
        // This break and the one that opens name() leave one empty line between two thanks.
        text << "\n";
        name(thanks.name);
        text << "\n" << thanks.reason;
    }
    heading(kTesting);
    name(kTeam);
    heading(kMusic);
    name(kTeam);
    // The stream operator returns a reference to the local text, but the lambda's deduced return
    // type drops the reference, so kCredits receives a copy that outlives the call.
    return text << "\n\n\n\n\n\n\n\n<size=48>" << kClosing << "</size>";
}();

}  // namespace

// With constinit, an initializer that is not constant fails to compile instead of running at
// startup.
constinit const Localized TextManagerMainMenu::text_Credits = kCredits.localized();

}  // namespace velmora
