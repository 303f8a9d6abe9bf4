#pragma once

#include "platform/ui/node.h"

namespace velmora {

/// Measures and places a node's children as a stack, a row, a column or a grid. Widths are settled first, and heights
/// follow from them. All sizes here include the children's margins.
class FlowLayout {
public:
    FlowLayout(const Layout& layout, std::vector<Node*> children) : layout_(layout), children_(std::move(children)) {}

    Node::Measure measure(float width) const;
    void arrange(Rect box) const;

private:
    float gaps(std::size_t count) const { return count > 1 ? layout_.gap * float(count - 1) : 0; }
    float cellWidth(float width) const { return (width - gaps(layout_.columns)) / float(layout_.columns); }
    float wantedRowWidth(float width) const;
    std::vector<float> rowWidths(float width) const;
    std::vector<float> columnHeights(Vec2 room) const;
    std::vector<float> gridHeights(float width) const;
    void arrangeInLine(Rect box, int axis, const std::vector<float>& lengths) const;

    const Layout& layout_;
    std::vector<Node*> children_;
};

}  // namespace velmora
