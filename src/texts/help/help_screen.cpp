/*
 * Builds all the encyclopedia's screens once, when it is opened, and then navigates by hiding one
 * and showing another. The main screen leads to topic screens, and those to further topics or to
 * articles. All articles share a single screen, whose text, emblem and frieze are replaced as the
 * reader moves about. The handlers work together through currentScreen: an article hides that
 * screen but leaves the reference alone, so the way back needs no history. The first screen has to
 * be opened before any article, because opening an article uses currentScreen without a test.
 */
#include "texts/help/help_screen.h"

#include <fmt/format.h>

#include "platform/record.h"
#include "shell/loader/adressables_manager.h"
#include "shell/state/units_sprites_references.h"
#include "texts/help/article_style.h"

namespace velmora {
namespace {

constexpr Localized text_Help_Return{"Return", "Volver", "Retour", "Voltar", "Indietro"};
constexpr Localized text_Help_Main{"Main", "Índice", "Sommaire", "Índice", "Indice"};

constexpr float kPanelHeight = 1814;
constexpr float kFriezeHeight = 250;
constexpr float kTopicHeight = 252, kTopicIconSize = 124;
constexpr float kEntryHeight = 150, kEntryIconSize = 92;
constexpr float kEmblemSize = 104, kEmblemOverhang = 60;
constexpr float kProseSize = theme::kBodySize;

// The address is that of a picture which takes its color from the theme, so one gold serves the
// icons of topics and articles alike.
Image& goldIcon(const char* address, float size) {
    return icon({address, theme::kGold}, size);
}

// Only the background takes the player's color. The troops on top are the first sprite of their
// type and keep their own colors.
Box& counter(UnitType type, float size) {
    const auto& pictures = record<UnitsSpritesReferences>();
    return stack(image(pictures.background(type)).tint(pictures.playerColor).named("unitImageBackground"),
                 image(pictures.unitsSprites[type][0]).named("unitImage"))
        .size(size);
}

// An icon wins over units: the counters are drawn only when the entry has no icon, and an entry
// with neither gives an empty row. Counters are 1.15 times the size asked for, so 92 in a list
// gives 105.8 and 104 over an article gives 119.6.
Box& emblem(const HelpEntry& entry, float size) {
    if (entry.icon) return row(goldIcon(entry.icon, size));
    Box& counters = row().gap(4);
    for (UnitType type : entry.units) counters.append(counter(type, size * 1.15f));
    return counters;
}

// The default empty picture is for the article screen, which is built before it is known which
// topic its articles will be opened from.
Image& frieze(Sprite picture = {}) {
    return image(std::move(picture)).fit(Image::Fit::Cover).height(kFriezeHeight);
}

Box& framed(Image& picture) {
    return stack(picture).background(theme::kBronze).padding(3);
}

/// The caption of a screen's button, named after its screen and its place there: `text_Help_Buttons_1:3` is that of
/// the fourth button of the first topic.
Label& captionOf(Label& caption, HelpScreenIndex screen, std::size_t place) {
    return caption.named(fmt::format("text_Help_Buttons_{}:{}", toInt(screen), place));
}

// Topics and articles share this row. The caption takes up the spare width, which pushes the arrow
// to the far edge however short the text is.
Button& entryButton(Node& picture, Label& caption, Action action) {
    return card(std::move(action))
        .flow(Flow::Row)
        .items(Align::Center)
        .gap(28)
        .padding(32, 12)
        .minHeight(kEntryHeight)
        .with(picture, caption.fontSize(theme::kHeadingSize).grow(), icon({Icon::Forward.address, theme::kBronze}));
}

}  // namespace

HelpScreenTemplate helpScreenTemplate() {
    HelpScreenTemplate made;
    made.instantiate = [](Object& parent, int openScreen) {
        Box& root = stack().named("HelpScreen");
        root.setParent(&parent);
        root.add<HelpScreen>(root, HelpScreenIndex(openScreen));
    };
    // Lists the frieze of each screen, one entry per screen even where two name the same picture.
    // Icons and unit sprites are not in this list.
    for (HelpScreenIndex index : EnumArray<HelpScreenIndex, int>::codes())
        made.pictures.emplace_back(helpTopic(index).frieze);
    return made;
}

HelpScreen::HelpScreen(Node& root, HelpScreenIndex firstScreen) : openScreen(firstScreen) {
    Box& book = panel(
        header(BIND(text_Help_Title, heading(helpTopic(HelpScreenIndex::Main).caption)), ON(ClickOn_ExitHelpScreen)));
    // Main gets a grid of cards without a frieze, the others a list under their picture. Each is
    // stored under its own index, which is how ClickOn_OpenMainScreens finds it later. All start
    // hidden, so until onCreate opens one the book shows only its header and the buttons at the
    // bottom.
    for (HelpScreenIndex index : helpScreen.codes()) {
        Box& screen = index == HelpScreenIndex::Main ? buildMainScreen() : buildTopicScreen(index, helpTopic(index));
        book.append(
            BIND(helpScreen[index], screen.named("helpScreen:" + std::to_string(toInt(index))).grow().hidden()));
    }
    // The article screen is a sibling of the screens of buttons and grows like them, so it fills
    // the same space when one of them is hidden in its favor.
    book.append(
        BIND(helpInfoContentScreen, buildArticleScreen()).grow().hidden(),
        grid(2, button(Icon::Back, text_Help_Return, ON(ClickOn_ReturnPreviousScreen)).height(theme::kControlSize),
             button({helpTopic(HelpScreenIndex::Main).icon}, text_Help_Main,
                    ON(ClickOn_OpenMainScreens, HelpScreenIndex::Main))));
    // Of one height whatever it shows, so that the ways back stay under the thumb.
    root.append(modal(book.at(anchor::kFill).maxHeight(kPanelHeight)));
}

Box& HelpScreen::buildMainScreen() {
    Box& topics = grid(2);
    // Only the topics of the Main entry are read here; an article listed there would get no
    // button.
    for (HelpScreenIndex index : helpTopic(HelpScreenIndex::Main).topics) {
        const HelpTopic& topic = helpTopic(index);
        // The count is taken before the card is appended, so it is the place that this card will
        // have: 0 for the first.
        Label& caption = captionOf(buttonLabel(topic.caption), HelpScreenIndex::Main, topics.children().size());
        topics.append(card(ON(ClickOn_OpenMainScreens, index))
                          .justify(Align::Center)
                          .gap(12)
                          .minHeight(kTopicHeight)
                          .with(goldIcon(topic.icon, kTopicIconSize), caption));
    }
    return column(scroll(topics)).justify(Align::Center);
}

Box& HelpScreen::buildTopicScreen(HelpScreenIndex screen, const HelpTopic& topic) {
    Box& entries = column().gap(12);
    // Called while a button is still being built, so the number of entries so far is that button's
    // place. Topics come first and articles carry the count on: after two topics, the first
    // article is number 2.
    const auto caption = [&](const Localized& text) -> Label& {
        return captionOf(label(text), screen, entries.children().size());
    };
    for (HelpScreenIndex index : topic.topics)
        entries.append(entryButton(goldIcon(helpTopic(index).icon, kEntryIconSize), caption(helpTopic(index).caption),
                                   ON(ClickOn_OpenMainScreens, index)));
    for (HelpArticle article : topic.articles) {
        const HelpEntry& entry = helpEntry(article);
        Box& picture = emblem(entry, kEntryIconSize);
        // A fixed width lines up the captions of articles with one counter and with two. Two
        // counters take 2 x 105.8 plus the gap of 4, or 215.6, and the width is 2.4 x 92, or
        // 220.8. A third would not fit.
        if (!entry.icon) picture.width(2.4f * kEntryIconSize).justify(Align::Center);
        entries.append(entryButton(picture, caption(entry.caption), ON(ClickOn_OpenInfoContent, article)));
    }
    // Only the entries scroll here; the frieze and the heading stay in place above them.
    return column(framed(frieze(Sprite(topic.frieze))), heading(topic.caption).margin(0, 8), scroll(entries));
}

Box& HelpScreen::buildArticleScreen() {
    // The margin keeps a strip of the stack free of the picture, so the emblem, which is anchored
    // to the bottom left of the stack, hangs over the edge of the frieze.
    Box& head = stack(framed(BIND(articleFrieze_, frieze())).margin(0, 0, 0, kEmblemOverhang),
                      BIND(articleEmblem_, panel()).padding(28).margin(28, 0).at(anchor::kBottomLeft));
    // The head lies inside the scroll, so the picture moves away with the text and leaves the
    // height to a long article.
    articleScroll_ =
        scroll(column(head, BIND(text_Help_InfoContent, ink()).fontSize(kProseSize).margin(20, 0, 20, 16)));
    return parchment(*articleScroll_);
}

// Also serves the Main button, so it must work from an article as well as from a screen of
// buttons. Hiding comes before showing, which lets the current screen be opened again: it is
// hidden and then shown.
void HelpScreen::ClickOn_OpenMainScreens(HelpScreenIndex index) {
    helpInfoContentScreen->setActive(false);
    // Nothing has been opened yet when onCreate makes the first call.
    if (currentScreen) currentScreen->setActive(false);
    currentScreen = helpScreen[index];
    currentScreen->setActive(true);
    // The article's frieze is set here and not when the article opens, since an article has no
    // picture of its own and takes that of the screen it is reached from.
    articleFrieze_->sprite = Sprite(helpTopic(index).frieze);
}

void HelpScreen::ClickOn_OpenInfoContent(HelpArticle index) {
    // A code outside the enumeration leaves the present screen as it is, because the test comes
    // before anything is hidden.
    if (!isValidCode(index)) return;
    const HelpEntry& entry = helpEntry(index);
    currentScreen->setActive(false);
    text_Help_InfoContent->setText(styledArticle(entry.text.in(whatLanguage)));
    // The panel is reused, so without this the emblem of the last article would stay beside the
    // new one.
    articleEmblem_->destroyChildren();
    articleEmblem_->append(emblem(entry, kEmblemSize));
    helpInfoContentScreen->setActive(true);
    // One scroll serves all articles; without the reset the next would open where the last was
    // left.
    articleScroll_->setOffset(0);
}

// From an article this goes back to the screen of buttons that led to it. From a screen of buttons
// it goes to Main, even if that screen was itself opened from another topic.
void HelpScreen::ClickOn_ReturnPreviousScreen() {
    if (!helpInfoContentScreen->activeSelf()) return ClickOn_OpenMainScreens(HelpScreenIndex::Main);
    helpInfoContentScreen->setActive(false);
    currentScreen->setActive(true);
}

void HelpScreen::ClickOn_ExitHelpScreen() {
    object().setActive(false);
    object().destroy();
    // Time runs at normal speed afterwards, whatever the scale was before the encyclopedia opened.
    // The assets are released last, after the screen that shows them has been hidden and
    // destroyed.
    setTimeScale(1);
    record<AdressablesManager>().UnloadEncyclopedia();
}

}  // namespace velmora
