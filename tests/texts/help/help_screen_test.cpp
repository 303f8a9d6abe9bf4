/*
 * Opens the help screen in an otherwise empty scene and steers it as a player would, by tapping
 * nodes whose names end in the number of a screen or an article. Three tests follow the paths
 * between screens, the closing of the help, and the tour of its articles in each language with an
 * audit of the layout. Another needs no scene and compares the translations in the table directly.
 */
#include "texts/help/help_screen.h"

#include <fmt/format.h>
#include <set>

#include "support/game_fixture.h"

namespace velmora {
namespace {

// Taps and lookups share the enum's number, so a renumbered enum stays in step with the names
// built here.
class HelpScreenTest : public EmptySceneTest {
protected:
    void open(HelpScreenIndex screen) {
        game.frame();
        helpScreenTemplate().instantiate(createCanvas("Canvas"), toInt(screen));
        game.frame();
    }
    void tap(HelpScreenIndex screen) { game.tap(fmt::format("ClickOn_OpenMainScreens:{}", toInt(screen))); }
    void tap(HelpArticle article) { game.tap(fmt::format("ClickOn_OpenInfoContent:{}", toInt(article))); }
    bool shows(HelpScreenIndex screen) { return game.find(fmt::format("helpScreen:{}", toInt(screen))); }
};

// Count is one past the last article, so it is passed by a direct call and must leave the screen
// as it was. Then the way back is traced: article, CombatModifiers, Main, and Main again, where a
// further return has nowhere to go.
TEST_F(HelpScreenTest, ReturnLeadsBackThroughTheScreenThatOpenedTheArticle) {
    open(HelpScreenIndex::CombatModifiers);
    findFirst<HelpScreen>()->ClickOn_OpenInfoContent(HelpArticle::Count);
    EXPECT_TRUE(shows(HelpScreenIndex::CombatModifiers));

    tap(HelpArticle::CombatBehaviour);
    EXPECT_FALSE(shows(HelpScreenIndex::CombatModifiers));
    for (HelpScreenIndex expected : {HelpScreenIndex::CombatModifiers, HelpScreenIndex::Main, HelpScreenIndex::Main}) {
        game.tap("ClickOn_ReturnPreviousScreen");
        EXPECT_TRUE(shows(expected));
        EXPECT_FALSE(game.find("text_Help_InfoContent"));
    }
}

// The clock is stopped after opening, so the 1 read at the end can come only from the closing. The
// screen is looked for a frame after the tap.
TEST_F(HelpScreenTest, ClosingResumesAPausedGame) {
    open(HelpScreenIndex::Main);
    setTimeScale(0);
    game.tap("ClickOn_ExitHelpScreen");
    game.frame();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(findFirst<HelpScreen>(), nullptr);
}

/// The digits of a text and its line breaks, which a translation must keep.
std::string skeletonOf(std::string text) {
    // For example, "Gain 10%\nLose 5" becomes "10\n5".
    std::erase_if(text, [](char c) { return c != '\n' && (c < '0' || c > '9'); });
    return text;
}

TEST(HelpArticlesTest, TranslationsHaveTheSameParagraphsAndNumbers) {
    for (HelpArticle article : EnumArray<HelpArticle, int>::codes()) {
        const Localized& text = helpEntry(article).text;
        // Starts at 1 because language 0 is English, the one compared with.
        for (int language = 1; language < kLanguageCount; ++language)
            EXPECT_EQ(skeletonOf(text.in(Language(language))), skeletonOf(text.in(Language::English)))
                << text.in(Language(language));
    }
}

TEST_F(HelpScreenTest, EveryArticleIsReachedAndFitsInEveryLanguage) {
    const std::vector<std::string> nothing;
    for (int language = 0; language < kLanguageCount; ++language) {
        setInterfaceLanguage(Language(language));
        open(HelpScreenIndex::Main);
        EXPECT_EQ(game.audit(), nothing);
        // Holds texts, not article numbers: an article met under two topics counts once, and two
        // articles with the same text would make the final count fall short.
        std::set<std::string> read;
        for (HelpScreenIndex topic : helpTopic(HelpScreenIndex::Main).topics) {
            tap(topic);
            EXPECT_EQ(game.audit(), nothing);
            for (HelpArticle article : helpTopic(topic).articles) {
                tap(article);
                read.insert(game.textOf("text_Help_InfoContent"));
                EXPECT_EQ(game.audit(), nothing);
                game.tap("ClickOn_ReturnPreviousScreen");
            }
            tap(HelpScreenIndex::Main);
        }
        EXPECT_EQ(int(read.size()), toInt(HelpArticle::Count));
        // The next round instantiates a new help screen, so this one has to go first.
        game.tap("ClickOn_ExitHelpScreen");
    }
}

}  // namespace
}  // namespace velmora
