/*
 * Draws pictures, buttons, sliders and scrolling stacks, and turns drags and offsets into
 * positions along them. Slider uses knobPosition both to draw and to read a drag, so the two
 * agree. Scroll sets its range and clamps its offset in arrangeContent, and drawContent sizes the
 * bar from both, so a changed offset must go through a new layout first.
 */
#include "platform/ui/controls.h"

#include "platform/drawing/draw_list.h"

namespace velmora {
namespace {

constexpr Color kPressedShade{0.68f, 0.68f, 0.68f, 1};
constexpr Color kDisabledShade{0.6f, 0.62f, 0.64f, 0.8f};
constexpr float kDisabledContent = 0.38f;
constexpr float kPressedDip = 3;

constexpr float kLeastScrollHeight = 120;
constexpr float kScrollBarWidth = 6;
constexpr float kShortestScrollBar = 48;

Color faded(Color color, float opacity) {
    return color.withAlpha(color.a * opacity);
}

}  // namespace

void Image::drawContent(DrawList& list, const Affine& placement, float opacity) const {
    if (list.prepare(sprite)) {
        Rect box = contentBounds(), part{{0, 0}, {1, 1}};
        if (const Vec2 pixels = sprite.pixelSize(); fitting != Fit::Stretch && pixels.x > 0 && !box.empty()) {
            const Vec2 ratio = box.size() / pixels;
            // For a 100 x 100 picture in a 200 x 100 box the ratio is (2, 1): Contain narrows the
            // box to 100 x 100, while the other fit keeps the box and shows the picture's middle
            // half, from 0.25 to 0.75 of its height.
            if (fitting == Fit::Contain)
                box = Rect::around(box.centre(), pixels * std::min(ratio.x, ratio.y));
            else
                part = Rect::around(part.centre(), ratio / std::max(ratio.x, ratio.y));
        }
        // Box and part are cut by the same share, so a partial fill hides the picture's right end
        // instead of squeezing it.
        box.max.x = lerpClamped(box.min.x, box.max.x, fillAmount);
        part.max.x = lerpClamped(part.min.x, part.max.x, fillAmount);
        list.addSprite(sprite, placement, box, faded(color, opacity), part);
    }
    Node::drawContent(list, placement, opacity);
}

Button::Button(Action action) : onClick(std::move(action.run)) {
    name = std::move(action.name);
    blocksPointer = true;
}

void Button::drawBackground(DrawList& list, const Affine& placement, float opacity) const {
    // Pressed wins over the other states, and a selected button keeps its full colour even when it
    // is not interactable.
    const Color shade = faded(pressed_ ? kPressedShade : interactable || selected ? kWhite : kDisabledShade, opacity);
    list.addFrame(backgroundSprite, placement, bounds(), backgroundColor * shade);
    list.addFrame(highlightSprite, placement, bounds(), faded(highlight, opacity));
    if (selected && selectedSprite) list.addFrame(selectedSprite, placement, bounds(), shade);
}

void Button::drawContent(DrawList& list, const Affine& placement, float opacity) const {
    Node::drawContent(list, placement * Affine{.origin = {0, pressed_ ? kPressedDip : 0}},
                      interactable || selected ? opacity : opacity * kDisabledContent);
}

void Slider::setValue(float value) {
    // The inner max keeps the bounds in order for std::clamp: with maxValue below minValue the
    // result is minValue. onChange is left to dragTo, so setting a value from code does not call
    // it.
    value_ = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
}

Vec2 Slider::knobPosition(float value) const {
    const Rect box = contentBounds();
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    // The knob's centre stays half a knob inside the box: in a box from 0 to 200 a knob of 40
    // travels from 20 to 180.
    return {lerpClamped(box.min.x + knobSize / 2, box.max.x - knobSize / 2, share), box.centre().y};
}

void Slider::dragTo(Vec2 localPoint) {
    const float left = knobPosition(minValue).x, right = knobPosition(maxValue).x, before = value_;
    // Equal ends mean an empty value range or no room to travel, and would divide by zero below.
    if (!interactable || right <= left) return;
    setValue(lerpClamped(minValue, maxValue, (localPoint.x - left) / (right - left)));
    if (value_ != before && onChange) onChange(value_);
}

void Slider::drawContent(DrawList& list, const Affine& placement, float opacity) const {
    const Rect box = contentBounds();
    // Without a knob the track takes the whole height, and the control is not dimmed when it is
    // not interactable.
    const Rect track = Rect::around(box.centre(), {box.size().x, knobSize > 0 ? trackHeight : box.size().y});
    const Vec2 knob = knobPosition(value_);
    if (knobSize > 0 && !interactable) opacity *= kDisabledContent;
    list.addFrame(trackSprite, placement, track, faded(trackColor, opacity));
    list.addFrame(fillSprite, placement, {track.min, {knob.x, track.max.y}}, faded(fillColor, opacity));
    list.addSprite(knobSprite, placement, Rect::around(knob, Vec2(knobSize)), faded(kWhite, opacity));
    Node::drawContent(list, placement, opacity);
}

Scroll::Scroll(Flow direction) {
    flow(direction).gap(kDefaultGap).blocking().clipped();
}

void Scroll::setOffset(float offset) {
    if (std::exchange(offset_, offset) != offset) invalidateLayout();
}

void Scroll::reveal(const Node& node) {
    const Vec2 room = laidOutSize();
    const Affine toOwn = placementOnScreen().inverse() * node.placementOnScreen();
    const float start = toOwn.point(node.bounds().min)[axis()], end = toOwn.point(node.bounds().max)[axis()];
    // A node before the view pulls the offset back by its start. One past the end moves it on by
    // the excess, but not beyond the node's start: in a room of 300, a node from 350 to 450 adds
    // 150.
    setOffset(offset_ + std::min(start, std::max(end - room[axis()], 0.0f)));
}

Node::Measure Scroll::measureContent(float availableWidth) {
    Measure content = Node::measureContent(axis() == 0 ? Layout::kUnlimited : availableWidth);
    if (axis() == 1) content.leastHeight = std::min(content.size.y, kLeastScrollHeight);
    return content;
}

void Scroll::arrangeContent(Rect content) {
    range_ = std::max(measureContent(content.size().x).size[axis()] - content.size()[axis()], 0.0f);
    // An overflow of less than one unit counts as none, so no bar is drawn for it.
    if (range_ < 1) range_ = 0;
    offset_ = std::clamp(offset_, 0.0f, range_);
    // The box grows to the content's full length and shifts by the offset: a view of 300 with a
    // range of 200 and an offset of 50 runs from -50 to 450.
    content.min[axis()] -= offset_;
    content.max[axis()] += range_ - offset_;
    Node::arrangeContent(content);
}

void Scroll::drawContent(DrawList& list, const Affine& placement, float opacity) const {
    Node::drawContent(list, placement, opacity);
    if (range_ <= 0) return;
    Rect bar = bounds();
    const float room = bar.max[axis()];
    const float barLength = std::max(room * room / (room + range_), kShortestScrollBar);
    bar.min[1 - axis()] = bar.max[1 - axis()] - kScrollBarWidth;
    list.addFrame({}, placement, bar, faded(barColor, opacity * 0.2f));
    // With a room of 300 and a range of 200 the bar is 180 long, so an offset of 50 puts its start
    // at 30, and the full offset brings its end to 300.
    bar.min[axis()] = (room - barLength) * offset_ / range_;
    bar.max[axis()] = bar.min[axis()] + barLength;
    list.addFrame({}, placement, bar, faded(barColor, opacity));
}

}  // namespace velmora
