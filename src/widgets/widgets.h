#pragma once

// The game's look. A screen is declared once, of these and of row, column, grid and stack:
//
//     canvas.append(BIND(UI_Senate, dialog(TextManager::text_SE_Title, ON(ClickOn_CloseSenate),
//         stat(Icon::Laurel, BIND(Se_SupportNumber, label())),
//         scroll(BIND(gifts_, grid(2))),
//         primaryButton(kGive, ON(ClickOn_Give))).hidden()));

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "widgets/localized.h"
#include "widgets/theme.h"

namespace velmora {

/// A caption: a Localized, which follows the language, or a plain string.
class Caption {
public:
    Caption() = default;
    Caption(const Localized& text) : localized_(text) {}
    Caption(std::string text) : plain_(std::move(text)) {}
    Caption(const char* text) : plain_(text) {}

    void showOn(Label& label) const;

private:
    std::optional<Localized> localized_;
    std::string plain_;
};

/// A white picture and the colour that it usually wears. `Icon{"icons/owl"}` makes one of any sprite.
struct Icon {
    const char* address;
    Color color = theme::kText;

    static const Icon Gold, Supplies, Equipment, Soldiers, Laurel, Time, Settings, Scroll;
    static const Icon Close, Back, Forward, Up, Down, Plus, Minus, Check, Help, Menu;
};

// Text.

Label& label(const Caption& text = {});
/// Small and muted.
Label& note(const Caption& text = {});
/// Gold spaced capitals, centred.
Label& heading(const Caption& text = {});
Label& title(const Caption& text = {});
/// Prose for parchment.
Label& ink(const Caption& text = {});

// Pictures.

Image& image(Sprite sprite = {});
Image& icon(const Icon& which, float size = theme::kIconSize);
/// A number with its icon beside it.
Box& stat(const Icon& which, Label& value);
/// A thin bronze rule, and a band of meander.
Box& divider();
Box& meander();

// Buttons. Each is at least theme::kSmallestControl each way. Its content is a centred row, unless it says otherwise.

Button& button(const Caption& caption, Action action);
Button& button(const Icon& which, const Caption& caption, Action action);
/// Square, of theme::kControlSize.
Button& button(const Icon& which, Action action);
/// With content of your own, such as a bound label: `button(ON(ClickOn_Hire)).with(...)`.
Button& button(Action action);
/// Red: what a panel is for.
Button& primaryButton(const Caption& caption, Action action);
Button& primaryButton(const Icon& which, const Caption& caption, Action action);
Button& primaryButton(Action action);
/// Round, for floating over a map.
Button& roundButton(const Icon& which, Action action, float size = theme::kControlSize);
/// An icon over a small caption, for bars and grids of orders.
Button& tileButton(const Icon& which, const Caption& caption, Action action);
/// A dark column that can be chosen, for units, maps and offers: `card(ON(ClickOn_Unit, i)).with(...)`.
Button& card(Action action);
Button& closeButton(Action action);
/// A label as buttons wear it.
Label& buttonLabel(const Caption& text = {});

// Values.

Slider& slider(std::function<void(float)> onChange);
/// A slider that only shows its value.
Slider& bar(Color fill = theme::kGold);

// Containers. Panels, parchments and dialogs block the pointer.

namespace detail {
Box& panelFrame();
Box& wellFrame();
Box& parchmentFrame();
Box& safeAreaFrame();
Box& screenCornersFrame();
Scroll& scrollFrame();
}  // namespace detail

/// A padded column on leather, in a bronze border.
template <class... Nodes>
Box& panel(Nodes&... children) {
    return detail::panelFrame().with(children...);
}
/// A darker padded column, sunk into a panel.
template <class... Nodes>
Box& well(Nodes&... children) {
    return detail::wellFrame().with(children...);
}
/// A padded column for story, help and tutorial; write on it with ink().
template <class... Nodes>
Box& parchment(Nodes&... children) {
    return detail::parchmentFrame().with(children...);
}
template <class... Nodes>
Scroll& scroll(Nodes&... children) {
    return detail::scrollFrame().with(children...);
}
/// A stack for all that can be touched: the centred column of the screen, below the notch, with a small margin.
template <class... Nodes>
Box& safeArea(Nodes&... children) {
    return detail::safeAreaFrame().with(children...);
}

/// Like safeArea, but as wide as the screen: for the round buttons in its corners, which on a wide screen then
/// stand beside the map instead of over its middle.
template <class... Nodes>
Box& screenCorners(Nodes&... children) {
    return detail::screenCornersFrame().with(children...);
}

/// A panel's heading with its way out at the top right, over a meander.
Box& header(Label& heading, Action close);
/// Dims and blocks the whole screen, and shows the content in the middle of the safe area. Append it to the canvas.
Box& modal(Node& content);
/// A modal panel with a header.
template <class... Nodes>
Box& dialog(const Caption& name, Action close, Nodes&... children) {
    return modal(panel(header(heading(name), std::move(close)), children...));
}

}  // namespace velmora
