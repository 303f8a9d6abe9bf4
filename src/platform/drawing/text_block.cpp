/*
 * Lays out styled text in a box and draws it from the glyph atlas. Text or style changes mark the
 * block stale; shape() then turns the text into letters with advances, breakLines() divides them
 * into lines, and fitInto() picks a shrink factor and stores a pen position per letter. draw()
 * uses those stored positions, so fitInto() must come first after a change. Layout is in box
 * units, and the placement turns it into pixels.
 */
#include "platform/drawing/text_block.h"

#include "platform/core/runtime.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/rich_text.h"

namespace velmora {
namespace {

constexpr float kLineHeight = 1.22f;
constexpr float kBaseline = 0.94f;
constexpr float kCapitalSpacing = 0.06f;
constexpr float kOutlineWidth = 0.055f;
// Tried from the largest down; the last is kept even if the text still does not fit.
constexpr float kShrinks[]{1, 0.94f, 0.88f, 0.82f, 0.76f, 0.7f};
constexpr float kTolerance = 0.5f;
constexpr int kLargestGlyph = 256;

char32_t capitalOf(char32_t c) {
    // In Latin-1 the small letters lie 32 above their capitals, but the division sign sits among
    // them and must be left out.
    if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷')) return c - 32;
    return c == U'œ' ? U'Œ' : c;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\n';
}

/// A blank that would begin a line takes no room, so that every line stands flush.
template <class Letter>
bool leadsLine(float pen, const Letter& letter) {
    return pen == 0 && letter.character == U' ';
}

/// The size at which a glyph is drawn into the atlas. Zooming text steps through few sizes.
int atlasSize(float pixels, TextBlock::Motion motion) {
    if (motion == TextBlock::Motion::Still) return std::clamp(int(std::lround(pixels)), 4, kLargestGlyph);
    // Sizes grow by a third: 12, 16, 21, 28, 37 and so on up to 152. Text at 30 pixels uses 37, so
    // a zoom fills the atlas with few sizes.
    int size = 12;
    while (float(size) < pixels && size < kLargestGlyph / 2) size = size * 4 / 3;
    return size;
}

}  // namespace

void TextBlock::setText(std::string text) {
    text_ = std::move(text);
    editStyle();
}

// Marks letters and layout as stale before handing out the style. Call it anew for each change,
// since writes through a kept reference go unnoticed.
TextBlock::Style& TextBlock::editStyle() {
    shaped_ = false;
    box_.reset();
    return style_;
}

void TextBlock::shape() {
    if (std::exchange(shaped_, true)) return;
    Fonts& fonts = runtime().assets.fonts();
    letters_.clear();
    for (const StyledCharacter& styled : parseRichText(text_, style_.size)) {
        if (styled.character == U'\r') continue;
        const char32_t character = styled.character == U'\t' ? U' '
                                   : style_.capitals         ? capitalOf(styled.character)
                                                             : styled.character;
        const Face face = styled.bold || style_.bold       ? Face::Bold
                          : styled.italic || style_.italic ? Face::Italic
                                                           : Face::Regular;
        // Kerning belongs to a pair, so it is added to the advance of the letter before, and only
        // within one face.
        if (!letters_.empty() && letters_.back().face == face)
            letters_.back().advance += fonts.kerning(face, letters_.back().character, character) * styled.size;
        const float advance = fonts.advance(face, character) + (style_.capitals ? kCapitalSpacing : 0);
        letters_.push_back({character, face, styled.size, advance * styled.size, styled.color, {}});
    }
}

// Breaks greedily and changes no letters, so it can be called for trials. The letters must already
// be shaped. An empty text still yields one line, which gives it a height.
TextBlock::Setting TextBlock::breakLines(float width, float shrink) const {
    Setting setting{{}, {}, shrink};
    for (std::size_t first = 0; first < letters_.size() || setting.lines.empty();) {
        Line line{first, first, 0, 0};
        std::optional<Line> atLastBreak;
        float pen = 0;
        while (line.end < letters_.size()) {
            const Letter& letter = letters_[line.end++];
            if (!leadsLine(pen, letter)) pen += letter.advance * shrink;
            // The width grows only with inked letters, so blanks at a line's end do not affect fit
            // or alignment.
            if (!isBlank(letter.character)) line.width = pen;
            if (style_.wraps && atLastBreak && line.width > width + kTolerance) {
                // Returns to the line as it was at the last break, with its own width and height.
                // A word with no break before it stays whole and may run over.
                line = *atLastBreak;
                break;
            }
            line.height = std::max(line.height, letter.size * shrink * kLineHeight);
            // The newline belongs to the line it ends, so the next line starts after it.
            if (letter.character == U'\n') break;
            // French puts a blank before some marks; they must not begin a line.
            const bool markFollows =
                line.end < letters_.size() &&
                std::u32string_view(U"!?:;»%").find(letters_[line.end].character) != std::u32string_view::npos;
            // A hyphen allows a break from the fourth letter of a line on: "mid-" may end a line,
            // "re-" may not. A dash after a blank does not count.
            const bool afterHyphen =
                letter.character == U'-' && line.end - first > 3 && !isBlank(letters_[line.end - 2].character);
            if (line.width > 0 && ((letter.character == U' ' && !markFollows) || afterHyphen)) atLastBreak = line;
        }
        if (letters_.empty()) line.height = style_.size * shrink * kLineHeight;
        setting.lines.push_back(line);
        setting.extent = {std::max(setting.extent.x, line.width), setting.extent.y + line.height};
        first = line.end;
    }
    return setting;
}

TextBlock::Setting TextBlock::largestThatFits(Vec2 box) {
    shape();
    Setting setting;
    for (const float shrink : kShrinks) {
        setting = breakLines(box.x, shrink);
        if (setting.extent.x <= box.x + kTolerance && setting.extent.y <= box.y + kTolerance) break;
    }
    return style_.balanced ? evened(std::move(setting), box.x) : setting;
}

// Bisects for the narrowest width that keeps the number of lines, which makes their lengths more
// alike. Twelve halvings bring a range of 600 down to about 0.15.
TextBlock::Setting TextBlock::evened(Setting setting, float width) const {
    constexpr int kSteps = 12;
    if (setting.lines.size() < 2) return setting;
    float narrow = 0;
    float wide = std::min(width, setting.extent.x);
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        const Setting trial = breakLines(middle, setting.shrink);
        const bool same = trial.lines.size() == setting.lines.size() && trial.extent.x <= width + kTolerance;
        (same ? wide : narrow) = middle;
    }
    // Broken again at wide, because the last trial may have been too narrow.
    return breakLines(wide, setting.shrink);
}

Vec2 TextBlock::measure(float width) {
    // With unlimited height, only a width that cannot be met makes the text shrink.
    return largestThatFits({width, kUnlimited}).extent;
}

void TextBlock::fitInto(Vec2 box) {
    // The same box again costs nothing until editStyle() clears the stored one.
    if (std::exchange(box_, box) == box) return;
    const Setting setting = largestThatFits(box);
    shrink_ = setting.shrink;
    cutOff_ = !letters_.empty() && (setting.extent.x > box.x + kTolerance || setting.extent.y > box.y + kTolerance);
    float top = (box.y - setting.extent.y) / 2;
    for (const Line& line : setting.lines) {
        // Alignment is the share of spare width put on the left: 0 is left, 0.5 centred, 1 right.
        // The baseline lies 0.94 of the type size below the line's top, so 94 in a line of 122 for
        // size 100.
        Vec2 pen{(box.x - line.width) * style_.align, top + line.height * kBaseline / kLineHeight};
        const float start = pen.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            letters_[i].pen = pen;
            // Must skip leading blanks just as breakLines() does, or the letters would not match
            // the measured width.
            if (!leadsLine(pen.x - start, letters_[i])) pen.x += letters_[i].advance * shrink_;
        }
        top += line.height;
    }
}

float TextBlock::smallestLetter() const {
    // Zero stands for none found yet, and is the result for a text without inked letters.
    float smallest = 0;
    for (const Letter& letter : letters_)
        if (!isBlank(letter.character) && (smallest == 0 || letter.size < smallest)) smallest = letter.size;
    return smallest * shrink_;
}

char32_t TextBlock::missingCharacter() const {
    for (const Letter& letter : letters_)
        if (!isBlank(letter.character) && !runtime().assets.fonts().has(letter.face, letter.character))
            return letter.character;
    return 0;
}

void TextBlock::draw(DrawList& list, const Affine& placement, Color color, Color outline, Motion motion) const {
    // Pixels per unit of unshrunk type. The test below turns away a collapsed placement and NaN.
    const float scale = length(placement.y) * shrink_;
    if (!(scale > 0)) return;
    // Tilted text cannot be aligned to pixel rows, so it is drawn like moving text.
    if (placement.x.y != 0) motion = Motion::Free;
    Fonts& fonts = runtime().assets.fonts();

    const auto drawLetters = [&](Vec2 shift, bool asOutline) {
        for (const Letter& letter : letters_) {
            const float pixels = letter.size * scale;
            const Vec2 pen = placement.point(letter.pen);
            // Pens outside the clip are kept within two letter sizes, as their glyphs may still
            // reach in.
            if (isBlank(letter.character) || !list.clip.grown(2 * pixels).contains(pen)) continue;
            const int size = atlasSize(pixels, motion);
            const Fonts::Glyph& glyph = fonts.glyph(letter.face, letter.character, size);
            if (!glyph.page) continue;
            const float toBox = letter.size * shrink_ / float(size);
            Affine glyphPlacement{placement.x * toBox, placement.y * toBox, pen};
            // Still text is drawn at one atlas pixel per screen pixel with its baseline on a whole
            // row, which keeps it crisp. At the largest atlas size the letter may be bigger than
            // its glyph, so scaling stays.
            if (motion == Motion::Still && size < kLargestGlyph)
                glyphPlacement = {{1, 0}, {0, 1}, {pen.x, std::round(pen.y)}};
            glyphPlacement.origin += shift * pixels;
            // A tagged colour keeps its hue but fades with the whole text: 0.5 under an opacity of
            // 0.5 gives 0.25.
            const Color own = letter.color ? letter.color->withAlpha(letter.color->a * color.a) : color;
            list.addQuad(*glyph.page, glyphPlacement, glyph.box, glyph.region, asOutline ? outline : own);
        }
    };
    // The outline is eight copies shifted around the circle, 2.2 pixels for a letter of 40. They
    // are all drawn before the fill, so no outline covers a neighbouring letter.
    if (outline.a > 0)
        for (int eighth = 0; eighth < 8; ++eighth)
            drawLetters(directionOf(45.0f * float(eighth)) * kOutlineWidth, true);
    drawLetters({}, false);
}

}  // namespace velmora
