/*
 * Makes the game's controls out of the platform's nodes, giving them the sprites, sizes and
 * colours of the theme. A few private helpers set up what a family shares, and the public
 * functions refine their result, with later calls in a chain replacing earlier settings. Every
 * function returns a reference to a node, which the caller can go on styling and then place under
 * a parent.
 */
#include "widgets/widgets.h"

namespace velmora {
namespace {

constexpr Color kShadowedText{0, 0, 0, 0.35f};
// The icon's part of a round button's width: 144 * 0.52 is about 75.
constexpr float kRoundIconShare = 0.52f;

// The base of every button here. It sets the sprites for the selected and highlighted states too,
// so a button of another shape must replace those as well as its face.
Button& framedButton(Action action, const char* face) {
    Button& made = makeNode<Button>(std::move(action));
    made.selectedSprite = Sprite("widgets/selected");
    made.highlightSprite = Sprite("widgets/wash");
    made.background(Sprite(face)).flow(Flow::Row).items(Align::Center).justify(Align::Center).gap(14).padding(24, 8);
    return made.minWidth(theme::kSmallestControl).minHeight(theme::kSmallestControl + 8);
}

Box& framedColumn(const char* face, float padding) {
    return column().background(Sprite(face)).padding(padding);
}

// Shared by slider and bar. It has no knob; slider adds one.
Slider& track(Color fill) {
    Slider& made = makeNode<Slider>();
    made.trackSprite = Sprite("widgets/track");
    made.fillSprite = Sprite("widgets/fill");
    return made.tint(fill).minWidth(120);
}

}  // namespace

// An icon listed without a colour takes kText.
const Icon Icon::Gold{"icons/two-coins", theme::kGold};
const Icon Icon::Supplies{"icons/wheat", Color::hex(0xc9d07a)};
const Icon Icon::Equipment{"icons/anvil", Color::hex(0xb4c0c8)};
const Icon Icon::Soldiers{"icons/spartan"};
const Icon Icon::Laurel{"icons/laurels", theme::kGold};
const Icon Icon::Time{"icons/hourglass"};
const Icon Icon::Settings{"icons/cog"};
const Icon Icon::Scroll{"icons/scroll-unfurled"};
const Icon Icon::Close{"widgets/close"};
const Icon Icon::Back{"widgets/back"};
const Icon Icon::Forward{"widgets/forward"};
const Icon Icon::Up{"widgets/up"};
const Icon Icon::Down{"widgets/down"};
const Icon Icon::Plus{"widgets/plus"};
const Icon Icon::Minus{"widgets/minus"};
const Icon Icon::Check{"widgets/check"};
const Icon Icon::Help{"widgets/help"};
const Icon Icon::Menu{"widgets/menu"};

// A Localized is handed over whole, not as a string, so that the label can be rewritten when the
// language changes. A plain text stays as it is, and a default Caption shows an empty one.
void Caption::showOn(Label& label) const {
    localized_ ? label.setText(*localized_) : label.setText(plain_);
}

// The base of the other text functions, which override its size or tint.
Label& label(const Caption& text) {
    Label& made = makeNode<Label>().fontSize(theme::kBodySize).tint(theme::kText);
    text.showOn(made);
    return made;
}

Label& note(const Caption& text) {
    return label(text).fontSize(theme::kSmallSize).tint(theme::kMuted);
}

Label& heading(const Caption& text) {
    return label(text).fontSize(theme::kHeadingSize).tint(theme::kGold).bold().capitals().centered();
}

Label& title(const Caption& text) {
    return heading(text).fontSize(theme::kTitleSize).outlined(kShadowedText);
}

Label& ink(const Caption& text) {
    return label(text).tint(theme::kInk);
}

Label& buttonLabel(const Caption& text) {
    return label(text).bold().centered();
}

Image& image(Sprite sprite) {
    Image& made = makeNode<Image>();
    made.sprite = std::move(sprite);
    return made;
}

Image& icon(const Icon& which, float size) {
    return image(Sprite(which.address)).tint(which.color).size(size);
}

Box& stat(const Icon& which, Label& value) {
    return row(icon(which), value).gap(10);
}

Box& divider() {
    return stack().background(Sprite("widgets/rule")).height(4).margin(0, 4);
}

// Cover fills the band at any width, cropping the picture where the proportions differ.
Box& meander() {
    return stack(image(Sprite("widgets/meander")).fit(Image::Fit::Cover)).height(24);
}

Button& button(Action action) {
    return framedButton(std::move(action), "widgets/button");
}

Button& button(const Caption& caption, Action action) {
    return button(std::move(action)).with(buttonLabel(caption));
}

Button& button(const Icon& which, const Caption& caption, Action action) {
    return button(std::move(action)).with(icon(which, 56), buttonLabel(caption));
}

// The padding is dropped so that the fixed square is left to the icon.
Button& button(const Icon& which, Action action) {
    return button(std::move(action)).padding(0).size(theme::kControlSize).with(icon(which, 64));
}

Button& primaryButton(Action action) {
    return framedButton(std::move(action), "widgets/primary").minHeight(theme::kControlSize);
}

Button& primaryButton(const Caption& caption, Action action) {
    return primaryButton(std::move(action)).with(buttonLabel(caption).fontSize(40));
}

Button& primaryButton(const Icon& which, const Caption& caption, Action action) {
    return primaryButton(std::move(action)).with(icon(which, 60), buttonLabel(caption).fontSize(40));
}

// The rectangular sprites from framedButton are replaced, or the selection and highlight would not
// match the round face.
Button& roundButton(const Icon& which, Action action, float size) {
    Button& made = framedButton(std::move(action), "widgets/round");
    made.selectedSprite = Sprite("widgets/round_selected");
    made.highlightSprite = Sprite("widgets/round_wash");
    return made.padding(0).size(size).with(icon(which, size * kRoundIconShare));
}

// Stretch gives the caption the full width of the tile, so its text is centred under the icon.
Button& tileButton(const Icon& which, const Caption& caption, Action action) {
    Button& made = button(std::move(action)).flow(Flow::Column).items(Align::Stretch).gap(2).padding(8, 12, 8, 8);
    return made.minHeight(theme::kControlSize)
        .with(icon(which, 64), label(caption).fontSize(theme::kSmallSize).centered());
}

// Content starts at the top and fills the width, unlike the centred row of other buttons.
Button& card(Action action) {
    Button& made = framedButton(std::move(action), "widgets/card");
    return made.flow(Flow::Column).items(Align::Stretch).justify(Align::Start).gap(6).padding(14);
}

Button& closeButton(Action action) {
    return roundButton(Icon::Close, std::move(action), theme::kSmallestControl);
}

// The height is that of the smallest control, 132, so the area to touch is much taller than the
// knob of 68.
Slider& slider(std::function<void(float)> onChange) {
    Slider& made = track(theme::kGold).height(theme::kSmallestControl).blocking();
    made.knobSprite = Sprite("widgets/knob");
    made.knobSize = 68;
    made.onChange = std::move(onChange);
    return made;
}

// Overrides the minimum width of 120 from track, so that a bar fits into narrow places, and takes
// no input.
Slider& bar(Color fill) {
    Slider& made = track(fill).minWidth(40).height(24);
    made.interactable = false;
    return made;
}

Box& detail::panelFrame() {
    return framedColumn("widgets/panel", 32).blocking();
}

Box& detail::wellFrame() {
    return framedColumn("widgets/well", 20).gap(12);
}

Box& detail::parchmentFrame() {
    return framedColumn("widgets/parchment", 40).blocking();
}

Box& detail::safeAreaFrame() {
    // The second padding is the top one, which keeps the content below the notch.
    return stack().maxWidth(theme::kColumnWidth).padding(16, theme::kNotch, 16, 16);
}

Box& detail::screenCornersFrame() {
    return stack().padding(16, theme::kNotch, 16, 16);
}

Scroll& detail::scrollFrame() {
    Scroll& made = makeNode<Scroll>(Flow::Column);
    made.barColor = theme::kBronze;
    return made;
}

Box& header(Label& heading, Action close) {
    // An empty box as wide as the close button keeps the heading centred. In a row 1000 wide with
    // gaps of 8, the heading gets 1000 - 2 * 132 - 2 * 8 = 720, with 140 on each side.
    Box& balance = stack().width(theme::kSmallestControl);
    return column(row(balance, heading.grow(), closeButton(std::move(close))).gap(8), meander()).gap(10);
}

Box& modal(Node& content) {
    // Only content without an anchor is put in the middle, so a caller that has set one keeps its
    // place.
    if (!content.layout().anchor) content.editLayout().anchor = anchor::kMiddleBar;
    return stack(safeArea(content)).background(theme::kScrim).blocking();
}

}  // namespace velmora
