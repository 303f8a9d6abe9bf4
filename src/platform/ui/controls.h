#pragma once

#include <functional>
#include <string>

#include "platform/ui/node.h"

namespace velmora {

/// A picture. Give it a size: it has none of its own.
class Image : public Styled<Image> {
public:
    enum class Fit { Contain, Cover, Stretch };

    Sprite sprite;
    Color color = kWhite;
    Fit fitting = Fit::Contain;
    /// Only this share of it is shown, from the left.
    float fillAmount = 1;

    Image& tint(Color value) { return color = value, *this; }
    Image& fit(Fit value) { return fitting = value, *this; }

private:
    void drawContent(DrawList& list, const Affine& placement, float opacity) const override;
};

/// What a button does, and the name by which tools find it.
struct Action {
    std::string name;
    std::function<void()> run;
};

namespace detail {
template <class Value>
std::string argumentName(const Value& value) {
    if constexpr (std::is_convertible_v<Value, std::string>)
        return value;
    else
        return std::to_string(static_cast<int>(value));
}

template <class Handler, class... Arguments>
Action makeAction(std::string_view handlerName, Handler handler, Arguments... arguments) {
    std::string name = lastName(handlerName);
    ((name += ":" + argumentName(arguments)), ...);
    return {std::move(name), [=] { handler(arguments...); }};
}
}  // namespace detail

/// The Action that calls a handler, inside a member function: `ON(ClickOn_Close)`, `ON(ClickOn_Difficulty, 1)` (named
/// "ClickOn_Difficulty:1") or `ON(owner_->ClickOn_Help, 0)`.
#define ON(handler, ...)           \
    ::velmora::detail::makeAction( \
        #handler, [=, this](auto... values) { (void)this, handler(values...); } __VA_OPT__(, ) __VA_ARGS__)

/// A container that is tapped. It runs its action on release, and shows pressed, selected and disabled.
class Button : public Styled<Button> {
public:
    /// Takes the action's name.
    explicit Button(Action action);

    std::function<void()> onClick;
    bool interactable = true;
    /// The current choice. It stays bright even while it is not interactable.
    bool selected = false;
    /// Drawn over the background while it is selected.
    Sprite selectedSprite;
    /// A wash of colour over the background, in the shape of `highlightSprite`.
    Color highlight = kTransparent;
    Sprite highlightSprite;

    bool isPressed() const { return pressed_; }

private:
    friend class PointerRouter;

    void drawBackground(DrawList& list, const Affine& placement, float opacity) const override;
    void drawContent(DrawList& list, const Affine& placement, float opacity) const override;

    bool pressed_ = false;
};

/// A value on a horizontal track: dragged by its knob or, when it is not interactable, a bar.
class Slider : public Styled<Slider> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Runs when the player changes the value, not when the game sets it.
    std::function<void(float)> onChange;

    Sprite trackSprite;
    Sprite fillSprite;
    Sprite knobSprite;
    Color trackColor = kWhite;
    Color fillColor = kWhite;
    float trackHeight = 24;
    float knobSize = 0;

    float value() const { return value_; }
    /// Clamped to the range.
    void setValue(float value);
    Slider& range(float low, float high) { return minValue = low, maxValue = high, setValue(value_), *this; }
    Slider& tint(Color fill) { return fillColor = fill, *this; }
    /// Where the knob stands at a value, in the node's own space.
    Vec2 knobPosition(float value) const;

private:
    friend class PointerRouter;

    void dragTo(Vec2 localPoint);
    void drawContent(DrawList& list, const Affine& placement, float opacity) const override;

    float value_ = 0;
};

/// A column (or a row) that scrolls by dragging and by the wheel when it gets less room than its children need. It
/// asks for their full size and is the first to give way.
class Scroll : public Styled<Scroll> {
public:
    explicit Scroll(Flow direction);

    Color barColor = kWhite;

    /// How far it is scrolled from its start, in canvas units.
    float offset() const { return offset_; }
    void setOffset(float offset);
    /// Scrolls just far enough to show a node inside it.
    void reveal(const Node& node);

private:
    friend class PointerRouter;

    int axis() const { return layout().flow == Flow::Row ? 0 : 1; }
    Measure measureContent(float availableWidth) override;
    void arrangeContent(Rect content) override;
    void drawContent(DrawList& list, const Affine& placement, float opacity) const override;

    float offset_ = 0;
    float range_ = 0;
};

}  // namespace velmora
