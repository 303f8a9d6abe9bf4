#pragma once

#include "platform/behaviour.h"
#include "platform/enum_array.h"
#include "shell/loader/adressables_loader.h"
#include "texts/help/help_contents.h"
#include "widgets/widgets.h"

namespace velmora {

/// What a scene gives its loader in order to offer the encyclopedia. It must be opened under a canvas.
HelpScreenTemplate helpScreenTemplate();

/// The encyclopedia, which lies over the campaign or the battle. Each opening makes a new one; closing destroys it.
class HelpScreen : public Behaviour {
public:
    /// Builds its screens in `root`, the node that it is added to.
    HelpScreen(Node& root, HelpScreenIndex firstScreen);

    void ClickOn_OpenMainScreens(HelpScreenIndex index);
    void ClickOn_OpenInfoContent(HelpArticle index);
    void ClickOn_ReturnPreviousScreen();
    void ClickOn_ExitHelpScreen();

private:
    void onCreate() override { ClickOn_OpenMainScreens(openScreen); }

    Box& buildMainScreen();
    Box& buildTopicScreen(HelpScreenIndex screen, const HelpTopic& topic);
    Box& buildArticleScreen();

    /// The language of the articles, that of the interface when the encyclopedia was opened.
    Language whatLanguage = interfaceLanguage();
    HelpScreenIndex openScreen;
    EnumArray<HelpScreenIndex, Ref<Node>> helpScreen;
    /// The screen of buttons opened last, also while an article covers it.
    Ref<Node> currentScreen;
    Ref<Node> helpInfoContentScreen;
    Ref<Label> text_Help_InfoContent, text_Help_Title;
    Ref<Image> articleFrieze_;
    Ref<Node> articleEmblem_;
    Ref<Scroll> articleScroll_;
};

}  // namespace velmora
