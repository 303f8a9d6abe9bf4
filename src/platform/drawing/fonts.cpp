/*
 * Measures type and draws its glyphs on demand, caching both by face and character. Measures come
 * from an unhinted font at one large size and are kept as shares of the type size, so they hold
 * for any size. Glyphs are rendered at the exact pixel size asked for, trimmed to their ink and
 * packed in rows on shared texture pages. Those pages are referred to by raw pointers, so trim may
 * run only when no draw list in use still needs them.
 */
#include "platform/drawing/fonts.h"

#include <SDL_ttf.h>

#include <cstring>

#include "platform/core/host.h"
#include "platform/core/runtime.h"

namespace velmora {
namespace {

constexpr std::array kFiles{"fonts/regular.ttf", "fonts/bold.ttf", "fonts/italic.ttf"};
constexpr int kMeasuringSize = 1000;
constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 4;

// The face takes the top 8 bits, the character the next 24, which Unicode fits, and the low 32
// hold the right-hand character or the pixel size.
std::uint64_t keyOf(Face face, char32_t character, std::uint32_t other) {
    return std::uint64_t(face) << 56 | std::uint64_t(character) << 32 | other;
}

/// The inked part of a rendered glyph, with a clear pixel all round, and where in the surface that part begins.
std::pair<Bitmap, Vec2> inkOf(const SDL_Surface& surface) {
    // Blended glyph surfaces are 32-bit ARGB, so the top byte is the coverage. The pitch counts
    // bytes, hence the division by 4.
    const auto coverage = [&](int x, int y) {
        return std::uint8_t(static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
    };
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    if (right < 0) return {};
    // The bounds are inclusive, so one is added for the count and two for the clear margin: ink in
    // columns 5 to 8 gives a width of 6.
    Bitmap ink{right - left + 3, bottom - top + 3, {}};
    ink.rgba = PixelBytes(std::size_t(ink.width) * ink.height * 4, true);
    // Writing the coverage to all four bytes makes premultiplied white, which a vertex colour can
    // tint.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            std::memset(&ink.rgba[(std::size_t(y - top + 1) * ink.width + x - left + 1) * 4], coverage(x, y), 4);
    return {std::move(ink), Vec2(left - 1, top - 1)};
}

}  // namespace

/// One font file, open twice: for measuring, and at whatever size is being drawn.
class Fonts::Typeface {
public:
    explicit Typeface(const char* file) : measuring(open(file)), drawing(open(file)) {
        if (!measuring || !drawing) runtime().assets.reportMissing(file);
    }
    ~Typeface() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(drawing);
    }

    TTF_Font* measuring;
    TTF_Font* drawing;
    // Matches the size at which open() loads the font, so the first glyph at another size triggers
    // a resize.
    int drawingSize = kMeasuringSize;

private:
    static TTF_Font* open(const char* file) {
        TTF_Font* font = TTF_OpenFont(host::assetPath(file).c_str(), kMeasuringSize);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }
};

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must be closed before TTF_Quit, and members would otherwise be destroyed after
    // this body.
    typefaces_ = {};
    TTF_Quit();
}

Fonts::Typeface& Fonts::typeface(Face face) {
    auto& typeface = typefaces_[std::size_t(face)];
    if (!typeface) typeface = std::make_unique<Typeface>(kFiles[std::size_t(face)]);
    return *typeface;
}

bool Fonts::has(Face face, char32_t character) {
    return typeface(face).measuring && TTF_GlyphIsProvided32(typeface(face).measuring, character) != 0;
}

float Fonts::advance(Face face, char32_t character) {
    const auto [entry, isNew] = measures_.try_emplace(keyOf(face, character, 0));
    // A new entry starts at 0 and stays so if the font could not be opened. An advance of 556
    // units is stored as 0.556.
    if (int units = 0; isNew && typeface(face).measuring) {
        TTF_GlyphMetrics32(typeface(face).measuring, character, nullptr, nullptr, nullptr, nullptr, &units);
        entry->second = float(units) / kMeasuringSize;
    }
    return entry->second;
}

float Fonts::kerning(Face face, char32_t left, char32_t right) {
    const auto [entry, isNew] = measures_.try_emplace(keyOf(face, left, right));
    if (isNew && typeface(face).measuring)
        entry->second = float(TTF_GetFontKerningSizeGlyphs32(typeface(face).measuring, left, right)) / kMeasuringSize;
    return entry->second;
}

const Fonts::Glyph& Fonts::glyph(Face face, char32_t character, int pixels) {
    const auto [entry, isNew] = glyphs_.try_emplace(keyOf(face, character, pixels));
    Typeface& font = typeface(face);
    // A glyph that is blank or cannot be rendered is cached too, with a null page, so it is not
    // tried again.
    if (!isNew || !font.drawing) return entry->second;

    if (std::exchange(font.drawingSize, pixels) != pixels) TTF_SetFontSize(font.drawing, pixels);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font.drawing, character, {255, 255, 255, 255});
    if (!surface) return entry->second;
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font.drawing, character, &left, nullptr, nullptr, &top, nullptr);
    // Where the pen stands within the surface. A glyph reaching 3 pixels left of its pen has left
    // at -3, which puts the pen at x 3; subtracting the pen makes the box relative to it.
    const Vec2 pen(std::max(-left, 0), std::max(top, TTF_FontAscent(font.drawing)));
    const auto [ink, corner] = inkOf(*surface);
    SDL_FreeSurface(surface);
    if (ink.width > 0) entry->second = place(ink, corner - pen);
    return entry->second;
}

Fonts::Glyph Fonts::place(const Bitmap& picture, Vec2 topLeft) {
    // A full row is closed and the next begins below its tallest picture: after heights 20 and 30
    // it starts 30 lower.
    if (penX_ + picture.width > kPageSide) {
        penX_ = 0;
        penY_ += std::exchange(shelfHeight_, 0);
    }
    if (pages_.empty() || penY_ + picture.height > kPageSide) {
        Bitmap blank{kPageSide, kPageSide, PixelBytes(std::size_t(kPageSide) * kPageSide * 4, true)};
        pages_.push_back(std::make_unique<Texture>(std::move(blank), 1));
        penX_ = penY_ = shelfHeight_ = 0;
    }
    Texture& page = *pages_.back();
    const std::size_t rowBytes = std::size_t(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&page.levels[0].rgba[(std::size_t(penY_ + y) * kPageSide + penX_) * 4], &picture.rgba[y * rowBytes],
                    rowBytes);
    ++page.revision;

    const Vec2 corner(penX_, penY_), size(picture.width, picture.height);
    penX_ += picture.width;
    shelfHeight_ = std::max(shelfHeight_, picture.height);
    return {&page, {corner / float(kPageSide), (corner + size) / float(kPageSide)}, {topLeft, topLeft + size}};
}

void Fonts::trim() {
    if (pages_.size() <= kMostPages) return;
    // Glyphs point into the pages, so both go together, while the measures stay valid. The packing
    // position needs no reset, as place() restarts it when there is no page.
    glyphs_.clear();
    pages_.clear();
}

}  // namespace velmora
