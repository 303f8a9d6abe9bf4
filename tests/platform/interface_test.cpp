/*
 * Exercises text, widgets, pointer input and the screen audit on one canvas. Buttons report
 * through ClickOn_Item, which stores their numbers in taps, so a test can tell which presses got
 * through. Input comes either from helpers that tap and drag or from raw events posted to the
 * application and consumed by the next frame. The audit tests compare findings with short
 * fragments of text, or expect an empty list for a sound layout.
 */
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/drawing/rich_text.h"
#include "platform/drawing/text_block.h"
#include "platform/log.h"
#include "support/game_fixture.h"
#include "widgets/widgets.h"

namespace velmora {
namespace {

struct Interface : EmptySceneTest {
    Canvas& canvas = createCanvas("canvas");
    std::vector<int> taps;

    void ClickOn_Item(int item) { taps.push_back(item); }
};

TEST(RichText, BrokenTagsShowAsPlainText) {
    // Anything that does not parse as a tag stays in the text, including a closing tag with no
    // partner. The last case ends in the first byte of a two-byte UTF-8 character, which turns
    // into the replacement character.
    const std::pair<const char*, const char*> cases[]{
        {"<b>Été</b> <size=80%>a</size> <color=#00FF00>b</color> <color=red>c</color>", "Été a b c"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"</b><color=#12>x</color>", "</b><color=#12>x</color>"},
        {"<size=>a<b", "<size=>a<b"},
        {"cut \xc3", "cut \ufffd"}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(withoutTags(text), plain);
}

TEST_F(Interface, TextLinesAreEvenWhenBalancedAndNeverBeginWithABlank) {
    for (const char* text :
         {"Marathon Level 1", "You have sold the prisoners to local traders in exchange for gold:"}) {
        TextBlock plain, even;
        plain.setText(text);
        even.setText(text);
        even.editStyle().balanced = true;
        const Vec2 oneLine = plain.measure(TextBlock::kUnlimited);
        const float width = oneLine.x * 0.85f;
        const Vec2 wrapped = plain.measure(width), evened = even.measure(width);
        EXPECT_GT(wrapped.y, oneLine.y) << text;
        EXPECT_EQ(evened.y, wrapped.y) << text;
        EXPECT_LT(evened.x, oneLine.x * 0.65f) << text;
        EXPECT_EQ(even.measure(TextBlock::kUnlimited).y, oneLine.y) << text;
    }

    TextBlock indented, flush;
    indented.setText(" Attack +0.5 \n  Defense -5%");
    flush.setText("Attack +0.5\nDefense -5%");
    // Blanks at either end of a line must not count towards its width, so both blocks measure the
    // same.
    EXPECT_EQ(indented.measure(TextBlock::kUnlimited), flush.measure(TextBlock::kUnlimited));
}

TEST_F(Interface, ALongListScrollsAndADragOverAButtonIsNoTap) {
    Scroll& list = scroll();
    // Each button carries its own number, and the dialog's handler gets -1, so a press that went
    // astray would show up in taps.
    for (int item = 0; item < 40; ++item) list.append(button("Item", ON(ClickOn_Item, item)));
    canvas.append(dialog("List", ON(ClickOn_Item, -1), list));
    EXPECT_EQ(game.audit(), std::vector<std::string>());

    game.dragScreen({540, 500}, {540, 900});
    EXPECT_GT(list.offset(), 300);
    game.tap("ClickOn_Item:39");
    // Just the final tap is recorded: the drag began and ended over the list without pressing an
    // item.
    EXPECT_EQ(taps, std::vector{39});
}

TEST_F(Interface, CoveredAndDisabledButtonsTakeNoTapAndPanelsShieldTheField) {
    Button& lower = button("Lower", ON(ClickOn_Item, 1)).at(anchor::kBottom);
    canvas.append(lower);
    game.tapScreen({540, 960});
    // This tap lands away from the button, so no control claims it.
    EXPECT_FALSE(input().controlSelected);

    lower.interactable = false;
    game.tapScreen(lower.screenRect().centre());
    // Enabled again before it is covered, so that the next tap can fail for no reason but the
    // panel in front.
    lower.interactable = true;
    canvas.append(modal(panel(label("In front"))));
    game.tapScreen(lower.screenRect().centre());
    // The panel claims the touch even though no handler runs, which is how the field behind can
    // know to ignore it.
    EXPECT_TRUE(input().controlSelected);
    EXPECT_TRUE(taps.empty());
    EXPECT_THROW(game.tap("ClickOn_Item:1"), StepFailed);
}

TEST_F(Interface, TheAuditFindsEachKindOfDefect) {
    const auto findingsFor = [&](Node& content) {
        // Earlier content goes first, so every finding belongs to the case at hand.
        canvas.destroyChildren();
        canvas.append(content);
        return testing::PrintToString(game.audit());
    };
    // The explicit return type keeps the reference; plain deduction would yield a Button by value.
    const auto item = [&]() -> Button& { return button("A", ON(ClickOn_Item, 0)).at(anchor::kCenter); };
    const std::pair<Node*, const char*> cases[]{{&label("Unbreakable").size(60), "cut off"},
                                                {&label("雪"), "glyph"},
                                                {&item().size(80), "too small"},
                                                {&item().at(anchor::kTop), "notch"},
                                                {&item().width(1200), "leaves the screen"},
                                                {&stack(item(), item()), "overlaps"}};
    for (const auto& [content, finding] : cases)
        EXPECT_NE(findingsFor(*content).find(finding), std::string::npos) << finding;
}

TEST_F(Interface, TheFullAuditFindsWhatOnlyOneLanguageBreaksAndPutsTheScreenBack) {
    // The fourth text alone is too long for the 200 by 80 label, so the English audit passes and
    // the full one reports it under pt.
    static constexpr Localized kWord{"Fits", "Fits", "Fits", "Inquebrantavelmente", "Fits"};
    Label& word = label(kWord).size(200, 80).at(anchor::kCenter);
    canvas.append(word);
    const Vec2 own = screenPixels();
    const double time = gameTime();
    EXPECT_EQ(game.audit(), std::vector<std::string>());

    const std::vector<std::string> findings = game.auditEverywhere();
    ASSERT_FALSE(findings.empty());
    EXPECT_TRUE(findings[0].starts_with("pt 1080x1920: ")) << findings[0];
    EXPECT_NE(findings[0].find("cut off"), std::string::npos) << findings[0];
    // Language, screen size, text and game time must all be as they were, since the full audit
    // works on the live screen.
    EXPECT_EQ(interfaceLanguage(), Language::English);
    EXPECT_EQ(screenPixels(), own);
    EXPECT_EQ(word.text(), "Fits");
    EXPECT_EQ(gameTime(), time);

    // A plain string reads the same in every language, which removes the defect.
    word.setText("Fits");
    EXPECT_EQ(game.auditEverywhere(), std::vector<std::string>());
}

TEST_F(Interface, ABurstOfWheelEventsIsOnePinchAndDoesNotHoldUpTheNextPress) {
    const auto pinchOf = [&](int events) {
        for (int i = 0; i < events; ++i) {
            game.application().post({.kind = InputEvent::Kind::Wheel, .position = {540, 300}, .notches = 0.25f});
            // A move after each notch checks that interleaved events do not split the burst over
            // several frames.
            game.application().post({InputEvent::Kind::Move, {540, 300}});
        }
        game.frame();
        return input().pinch();
    };
    const float single = pinchOf(1);
    // Six quarter notches in one frame must add up to six times the pinch of one.
    EXPECT_FLOAT_EQ(pinchOf(6), 6 * single);
    game.application().post({InputEvent::Kind::Down, {540, 300}});
    game.frame();
    // The press is seen in the very next frame, so no wheel events are left queued ahead of it.
    EXPECT_TRUE(input().pointerPressed);
}

TEST_F(Interface, TheWheelIsAPinchAndAMissingPictureIsOnlyLogged) {
    canvas.append(image(Sprite("nowhere/nothing")).size(100));
    game.application().post({.kind = InputEvent::Kind::Wheel, .position = {540, 300}, .notches = 1});
    game.frame();
    EXPECT_GT(input().pinch(), 0);
    game.frame();
    // Once the notch is used up, no touch remains from the pinch.
    EXPECT_EQ(input().touchCount(), 0);

    game.shot("/dev/null");
    // The picture stays on the canvas for several frames and a shot, yet the log holds a single
    // entry.
    EXPECT_EQ(loggedProblems(), std::vector<std::string>{"Missing asset: nowhere/nothing"});
}

}  // namespace
}  // namespace velmora
