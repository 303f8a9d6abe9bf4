#pragma once

#include <optional>

#include "platform/object.h"
#include "platform/sprite.h"

namespace velmora {

class DrawList;

enum class Align { Start, Center, End, Stretch };

/// Readable places in a stack; an edge's Start is left or top.
struct Anchor {
    Align horizontal;
    Align vertical;
};
namespace anchor {
inline constexpr Anchor kFill{Align::Stretch, Align::Stretch}, kCenter{Align::Center, Align::Center};
inline constexpr Anchor kTopBar{Align::Stretch, Align::Start}, kBottomBar{Align::Stretch, Align::End};
inline constexpr Anchor kMiddleBar{Align::Stretch, Align::Center};
inline constexpr Anchor kTop{Align::Center, Align::Start}, kBottom{Align::Center, Align::End};
inline constexpr Anchor kLeft{Align::Start, Align::Center}, kRight{Align::End, Align::Center};
inline constexpr Anchor kTopLeft{Align::Start, Align::Start}, kTopRight{Align::End, Align::Start};
inline constexpr Anchor kBottomLeft{Align::Start, Align::End}, kBottomRight{Align::End, Align::End};
}  // namespace anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 size() const { return {left + right, top + bottom}; }
};

enum class Flow { Stack, Row, Column, Grid };

/// How a node is sized and how it arranges its children, in canvas units. Set through the methods of Styled.
struct Layout {
    static constexpr float kUnlimited = 1e6f;

    Flow flow = Flow::Stack;
    int columns = 1;
    float gap = 0;
    Insets padding;
    Insets margin;
    Vec2 minSize;
    Vec2 maxSize{kUnlimited, kUnlimited};
    float grow = 0;
    Align items = Align::Stretch;
    Align justify = Align::Start;
    std::optional<Anchor> anchor;
};

/// An element of the interface: a scene object that is laid out by its parent and shown if it hangs under a Canvas.
/// Inactive nodes take no room. The object's local position (y upwards), rotation and scale displace it from its place
/// in the layout, about its centre, which is how nodes are animated. Behaviours can be added to it as to any object.
class Node : public Object {
public:
    /// Multiplies the opacity of the node and all in it. At 0 it takes no presses either.
    float alpha = 1;
    /// Drawn behind the children, over the whole node. A sprite with a slice keeps its border.
    Sprite backgroundSprite;
    Color backgroundColor = kTransparent;
    /// Presses on it do not reach the field or what lies behind it.
    bool blocksPointer = false;
    /// What sticks out of it is cut off.
    bool clipsChildren = false;

    /// Adds children at the end.
    template <class... Nodes>
    Node& append(Nodes&... nodes) {
        (nodes.setParent(this), ...);
        return *this;
    }

    const Layout& layout() const { return layout_; }
    Layout& editLayout();

    /// Where it is shown, as screen points. Lays the canvas out first if need be.
    Rect screenRect() const;
    /// Shows its centre at a screen point, wherever the layout put it: for markers that follow something.
    void pinTo(Vec2 screenPoint) { pin_ = screenPoint; }
    /// Its size in canvas units.
    Vec2 laidOutSize() const;

    // The rest serves the platform.

    /// The size that a node would like, and the height to which it can shrink by scrolling.
    struct Measure {
        Vec2 size;
        float leastHeight = 0;
    };
    Measure measure(float availableWidth);
    void arrange(Rect frame);
    /// From the node's own space (origin at its top left, y downwards) to the screen's pixels.
    Affine placementOnScreen() const;
    Rect bounds() const { return {{}, frame_.size()}; }
    std::vector<Node*> activeChildren() const;
    Node* parentNode() const { return parent() && parent()->isNode() ? static_cast<Node*>(parent()) : nullptr; }
    bool isNode() const final { return true; }
    void draw(DrawList& list, const Affine& parentPlacement, float opacity) const;
    /// The topmost node at a pixel that blocks the pointer, or null.
    Node* nodeAt(Vec2 pixel, const Affine& parentPlacement);

protected:
    virtual Measure measureContent(float availableWidth);
    virtual void arrangeContent(Rect content);
    virtual void drawBackground(DrawList& list, const Affine& placement, float opacity) const;
    virtual void drawContent(DrawList& list, const Affine& placement, float opacity) const;
    void invalidateLayout();
    Rect contentBounds() const;
    void onChildrenChanged() override { invalidateLayout(); }

private:
    Affine placementWithin(const Affine& parentPlacement) const;

    Layout layout_;
    Rect frame_;
    std::optional<Vec2> pin_;
    bool arranged_ = false;
    struct Measured {
        float availableWidth;
        Measure result;
    };
    std::vector<Measured> measured_;
};

/// Gives a kind of node its chainable setters: `label("x").width(200).grow()`.
template <class Self>
class Styled : public Node {
public:
    Self& named(std::string objectName) { return name = std::move(objectName), self(); }
    /// Starts inactive.
    Self& hidden() { return setActive(false), self(); }
    Self& opacity(float value) { return alpha = value, self(); }
    Self& background(Sprite sprite, Color tint = kWhite) {
        backgroundSprite = std::move(sprite);
        return backgroundColor = tint, self();
    }
    Self& background(Color fill) { return background({}, fill); }
    Self& blocking() { return blocksPointer = true, self(); }
    Self& clipped() { return clipsChildren = true, self(); }
    template <class... Nodes>
    Self& with(Nodes&... nodes) {
        return append(nodes...), self();
    }

    Self& width(float value) { return minWidth(value).maxWidth(value); }
    Self& height(float value) { return minHeight(value).maxHeight(value); }
    Self& size(float w, float h) { return width(w).height(h); }
    Self& size(float side) { return size(side, side); }
    Self& minWidth(float value) { return editLayout().minSize.x = value, self(); }
    Self& minHeight(float value) { return editLayout().minSize.y = value, self(); }
    /// A stretched node that is held back by a limit is centred.
    Self& maxWidth(float value) { return editLayout().maxSize.x = value, self(); }
    Self& maxHeight(float value) { return editLayout().maxSize.y = value, self(); }
    /// In a row, growing nodes share by weight the width that the others leave. In a column they share the spare
    /// height.
    Self& grow(float weight = 1) { return editLayout().grow = weight, self(); }

    Self& gap(float value) { return editLayout().gap = value, self(); }
    Self& padding(float all) { return padding(all, all); }
    Self& padding(float x, float y) { return padding(x, y, x, y); }
    Self& padding(float left, float top, float right, float bottom) {
        return editLayout().padding = {left, top, right, bottom}, self();
    }
    Self& margin(float all) { return margin(all, all); }
    Self& margin(float x, float y) { return margin(x, y, x, y); }
    Self& margin(float left, float top, float right, float bottom) {
        return editLayout().margin = {left, top, right, bottom}, self();
    }

    /// Its place in a stack, where it fills by default, or in a grid's cell. In a row only the vertical half counts and
    /// in a column the horizontal.
    Self& at(Anchor place) { return editLayout().anchor = place, self(); }
    /// How a row's or column's children lie across it. Rows centre them by default and columns stretch them.
    Self& items(Align align) { return editLayout().items = align, self(); }
    /// Where they lie along it when none grows; Stretch spreads them from end to end.
    Self& justify(Align align) { return editLayout().justify = align, self(); }
    Self& flow(Flow kind) { return editLayout().flow = kind, self(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// A plain container.
class Box : public Styled<Box> {};

namespace detail {
void addToScene(std::unique_ptr<Object> object);
}

/// Makes a node of any kind in the running scene, as yet without a parent.
template <class Kind, class... Arguments>
Kind& makeNode(Arguments&&... arguments) {
    auto node = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    Kind& made = *node;
    detail::addToScene(std::move(node));
    return made;
}

inline constexpr float kDefaultGap = 16;

/// Children on top of each other, the last uppermost.
template <class... Nodes>
Box& stack(Nodes&... children) {
    return makeNode<Box>().with(children...);
}
/// Side by side. If they are too wide, those without a fixed width give way.
template <class... Nodes>
Box& row(Nodes&... children) {
    return stack(children...).flow(Flow::Row).items(Align::Center).gap(kDefaultGap);
}
/// From the top down. If they are too tall, the scrolling ones give way.
template <class... Nodes>
Box& column(Nodes&... children) {
    return stack(children...).flow(Flow::Column).gap(kDefaultGap);
}
/// Columns of equal width; each row is as tall as its tallest cell.
template <class... Nodes>
Box& grid(int columns, Nodes&... children) {
    Box& box = stack(children...).flow(Flow::Grid).gap(kDefaultGap);
    box.editLayout().columns = columns;
    return box;
}
/// Empty room that grows.
inline Box& spacer() {
    return stack().grow();
}

namespace detail {
/// The last identifier of an expression's source text: "ui->ClickOn_Help" gives "ClickOn_Help".
std::string lastName(std::string_view expression);

template <class Field, class Kind>
Kind& bindNode(Field& field, Kind& node, std::string_view fieldName) {
    field = node;
    if (node.name.empty()) node.name = lastName(fieldName);
    return node;
}
}  // namespace detail

/// Keeps a node in a Ref field and, unless it has a name (as a button has), names it after the field. Gives the node
/// back: `row(BIND(showGold, label()), ...)`.
#define BIND(field, ...) ::velmora::detail::bindNode(field, __VA_ARGS__, #field)

}  // namespace velmora
