#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/affine.h"
#include "platform/drawing/fonts.h"

namespace velmora {

class DrawList;

/// Rich text broken into lines. It is laid out again only when its text, style or room changes.
class TextBlock {
public:
    static constexpr float kUnlimited = 1e6f;

    struct Style {
        float size = 36;
        float align = 0;  ///< 0 left, 0.5 centred, 1 right.
        bool bold = false;
        bool italic = false;
        bool capitals = false;
        bool wraps = true;
        /// Wrapped lines are made as even as they can be, so that no word is left alone on the last.
        bool balanced = false;
    };

    /// Text that stands still is snapped to pixels; text that zooms with a camera must not be.
    enum class Motion { Still, Free };

    void setText(std::string text);
    Style& editStyle();

    /// Its extent when it has so much width.
    Vec2 measure(float width);
    /// Lays it out in a box, centred vertically, shrinking it a little if need be.
    void fitInto(Vec2 box);
    bool isCutOff() const { return cutOff_; }
    /// The size of its smallest visible letter as it is laid out, shrinking and tags included; 0 if it shows none.
    float smallestLetter() const;
    /// A character that the type lacks, or 0.
    char32_t missingCharacter() const;

    /// `placement` leads from the box (y downwards) to pixels.
    void draw(DrawList& list, const Affine& placement, Color color, Color outline, Motion motion) const;

private:
    struct Letter {
        char32_t character;
        Face face;
        float size;
        float advance;
        std::optional<Color> color;
        Vec2 pen;
    };

    struct Line {
        std::size_t first;
        std::size_t end;
        float width;
        float height;
    };

    struct Setting {
        std::vector<Line> lines;
        Vec2 extent;
        float shrink;
    };

    void shape();
    Setting breakLines(float width, float shrink) const;
    Setting largestThatFits(Vec2 box);
    /// The narrowest setting with as many lines as this one.
    Setting evened(Setting setting, float width) const;

    std::string text_;
    Style style_;
    bool shaped_ = false;
    std::vector<Letter> letters_;
    std::optional<Vec2> box_;
    float shrink_ = 1;
    bool cutOff_ = false;
};

}  // namespace velmora
