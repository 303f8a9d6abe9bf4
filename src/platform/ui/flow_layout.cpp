/*
 * Works out how much room a container asks for and which box each of its children gets, in all
 * four flows. Widths come first, because the height a child reports can depend on the width it is
 * offered. measure() and arrange() share rowWidths() and gridHeights(), so a row or grid arranged
 * at its measured width is split as it was measured, while columnHeights() serves arrange() alone.
 * Where lengths compete for limited room, fillTo() searches for the split. The boxes reach the
 * children through place(), which ends in Node::arrange().
 */
#include "platform/ui/flow_layout.h"

#include <numeric>

namespace velmora {
namespace {

float sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

float least(const Node& node, int axis) {
    return node.layout().minSize[axis] + node.layout().margin.size()[axis];
}

// The minimum wins over a smaller maximum, which also keeps the two bounds in the order that
// std::clamp requires.
float most(const Node& node, int axis) {
    return std::max(node.layout().maxSize[axis] + node.layout().margin.size()[axis], least(node, axis));
}

// Stretch gives half, as Center does: a stretched child held at 200 in a room of 300 gets 50 on
// either side.
float shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

/// Finds the level at which lengths that rise with it add up to the total, or come nearest.
template <class LengthAt>
std::vector<float> fillTo(float total, std::size_t count, LengthAt lengthAt) {
    // Halving 65536 this often narrows the level to about 0.0002 units. The search relies on
    // lengths that never fall as the level rises.
    constexpr int kHalvings = 28;
    std::vector<float> lengths(count);
    const auto totalAt = [&](float level) {
        for (std::size_t i = 0; i < count; ++i) lengths[i] = lengthAt(i, level);
        return sum(lengths);
    };
    float low = 0, high = 65536;
    for (int i = 0; i < kHalvings; ++i) (totalAt((low + high) / 2) > total ? high : low) = (low + high) / 2;
    // The last probe may have tried a level that was too high, so the lengths are computed once
    // more from the low end. Their sum then exceeds the total only if it does so even at level 0,
    // as when minimums alone are too wide.
    totalAt(low);
    return lengths;
}

void place(Node& node, Rect box, Anchor anchor) {
    const Vec2 room = box.size();
    const auto stretched = [&](int axis) { return std::clamp(room[axis], least(node, axis), most(node, axis)); };
    const Node::Measure wanted = node.measure(room.x);
    // A child that is not stretched vertically shrinks to the room but not below its least height,
    // so it can stick out of the box.
    const Vec2 size{anchor.horizontal == Align::Stretch ? stretched(0) : wanted.size.x,
                    anchor.vertical == Align::Stretch ? stretched(1)
                                                      : std::max(std::min(wanted.size.y, room.y), wanted.leastHeight)};
    const Vec2 corner = box.min + (room - size) * Vec2{shareBefore(anchor.horizontal), shareBefore(anchor.vertical)};
    node.arrange({corner, corner + size});
}

}  // namespace

/// Wide enough for the growing children to get what they want in their proportions.
float FlowLayout::wantedRowWidth(float width) const {
    // Growing children that want 50 at weight 1 and 200 at weight 2 need 50 and 100 per weight.
    // The larger figure counts for all three weights, so together they ask for 300.
    float fixed = gaps(children_.size()), weights = 0, perWeight = 0;
    for (Node* child : children_) {
        const float wanted = child->measure(width).size.x, weight = child->layout().grow;
        if (weight > 0)
            weights += weight, perWeight = std::max(perWeight, wanted / weight);
        else
            fixed += wanted;
    }
    return std::min(fixed + weights * perWeight, width);
}

std::vector<float> FlowLayout::rowWidths(float width) const {
    const float room = width - gaps(children_.size());
    std::vector<float> wanted;
    float claimed = 0;
    bool anyGrows = false;
    for (Node* child : children_) {
        wanted.push_back(child->measure(width).size.x);
        anyGrows |= child->layout().grow > 0;
        // A growing child that has something to show keeps a foothold against greedy neighbours.
        claimed += child->layout().grow > 0
                       ? std::max(least(*child, 0), std::min(wanted.back(), room / float(2 * children_.size())))
                       : wanted.back();
    }
    // The tolerance keeps rounding from squeezing a row that just fits. Past it, growing and fixed
    // children alike are cut to one level, though not below their minimum: 500, 300 and 100 in a
    // room of 600 become 250, 250 and 100.
    if (claimed > room + 0.01f)
        return fillTo(room, wanted.size(), [&](std::size_t i, float level) {
            return std::max(std::min(wanted[i], level), least(*children_[i], 0));
        });
    if (!anyGrows) return wanted;
    // Here the level is the width per unit of weight, and a growing child's wanted width no longer
    // counts. In a room of 600, a fixed 200 beside weights 1 and 3 leads to a level of 100, hence
    // widths of 100 and 300.
    return fillTo(room, wanted.size(), [&](std::size_t i, float level) {
        const Node& child = *children_[i];
        return child.layout().grow > 0 ? std::clamp(level * child.layout().grow, least(child, 0), most(child, 0))
                                       : wanted[i];
    });
}

std::vector<float> FlowLayout::columnHeights(Vec2 box) const {
    const float room = box.y - gaps(children_.size());
    std::vector<Node::Measure> wanted;
    float total = 0;
    for (Node* child : children_) total += wanted.emplace_back(child->measure(box.x)).size.y;
    // The extra 0.01 lets a column that is too tall only by rounding keep its wanted heights.
    return fillTo(room + 0.01f, wanted.size(), [&](std::size_t i, float level) {
        // Short of room, the level is a ceiling that lowers the tallest first, down to their least
        // heights. Otherwise it is spare height per weight, added to what each child wants: two
        // children of 100 with weights 1 and 3 in 600 become 200 and 400.
        if (total > room) return std::max(std::min(wanted[i].size.y, level), wanted[i].leastHeight);
        return std::min(wanted[i].size.y + level * children_[i]->layout().grow, most(*children_[i], 1));
    });
}

std::vector<float> FlowLayout::gridHeights(float width) const {
    std::vector<float> heights;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // With 3 columns, children 0 and 3 open new rows. The column count must be at least 1, as
        // it is a divisor here and in cellWidth().
        if (i % layout_.columns == 0) heights.push_back(0);
        heights.back() = std::max(heights.back(), children_[i]->measure(cellWidth(width)).size.y);
    }
    return heights;
}

Node::Measure FlowLayout::measure(float width) const {
    Node::Measure whole;
    const auto overlay = [&whole](const Node::Measure& part) {
        whole = {{std::max(whole.size.x, part.size.x), std::max(whole.size.y, part.size.y)},
                 std::max(whole.leastHeight, part.leastHeight)};
    };
    switch (layout_.flow) {
        case Flow::Stack:
            for (Node* child : children_) overlay(child->measure(width));
            break;
        case Flow::Row: {
            const float used = wantedRowWidth(width);
            const auto widths = rowWidths(used);
            // Measured again at the width each child will get, since a narrower one may need more
            // height.
            for (std::size_t i = 0; i < children_.size(); ++i) overlay(children_[i]->measure(widths[i]));
            whole.size.x = used;
            break;
        }
        case Flow::Column:
            // Gaps count towards the least height too, because they do not shrink.
            whole.size.y = whole.leastHeight = gaps(children_.size());
            for (Node* child : children_) {
                const Node::Measure part = child->measure(width);
                whole = {{std::max(whole.size.x, part.size.x), whole.size.y + part.size.y},
                         whole.leastHeight + part.leastHeight};
            }
            break;
        case Flow::Grid: {
            for (Node* child : children_) overlay(child->measure(cellWidth(width)));
            const auto heights = gridHeights(width);
            // A grid reports its full height as its least, so a column does not squeeze it.
            whole.leastHeight = sum(heights) + gaps(heights.size());
            whole.size = {whole.size.x * float(layout_.columns) + gaps(layout_.columns), whole.leastHeight};
            break;
        }
    }
    return whole;
}

void FlowLayout::arrangeInLine(Rect box, int axis, const std::vector<float>& lengths) const {
    // Children that overflow leave no spare, so they start at the near edge and run out past the
    // far one.
    const float spare = std::max(box.size()[axis] - sum(lengths) - gaps(lengths.size()), 0.0f);
    const bool spreads = layout_.justify == Align::Stretch && lengths.size() > 1;
    // Three lengths of 100 in 400 with a gap of 20 leave 60 to spare; spread, the gap becomes 50.
    // A lone child cannot be spread and is centred instead.
    const float gap = layout_.gap + (spreads ? spare / float(lengths.size() - 1) : 0);
    float pen = box.min[axis] + (spreads ? 0 : spare * shareBefore(layout_.justify));
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        Rect slot = box;
        slot.min[axis] = pen;
        slot.max[axis] = pen + lengths[i];
        Anchor anchor = children_[i]->layout().anchor.value_or(Anchor{layout_.items, layout_.items});
        (axis == 0 ? anchor.horizontal : anchor.vertical) = Align::Stretch;
        place(*children_[i], slot, anchor);
        pen += lengths[i] + gap;
    }
}

void FlowLayout::arrange(Rect box) const {
    if (children_.empty()) return;
    if (layout_.flow == Flow::Row) return arrangeInLine(box, 0, rowWidths(box.size().x));
    if (layout_.flow == Flow::Column) return arrangeInLine(box, 1, columnHeights(box.size()));

    const auto heights = layout_.flow == Flow::Grid ? gridHeights(box.size().x) : std::vector<float>();
    const float width = cellWidth(box.size().x);
    Vec2 pen = box.min;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Rect slot = box;
        if (layout_.flow == Flow::Grid) {
            slot = {pen, pen + Vec2{width, heights[i / layout_.columns]}};
            const bool endsRow = (i + 1) % layout_.columns == 0;
            // After the last column the pen returns to the left edge, below the row just filled.
            pen = endsRow ? Vec2{box.min.x, slot.max.y + layout_.gap} : Vec2{slot.max.x + layout_.gap, pen.y};
        }
        place(*children_[i], slot, children_[i]->layout().anchor.value_or(anchor::kFill));
    }
}

}  // namespace velmora
