#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/drawing/texture.h"

namespace velmora {

enum class Face : std::uint8_t { Regular, Bold, Italic };

/// The game's type: its measures, as shares of the type's size, and its glyphs drawn at each size in use.
class Fonts {
public:
    struct Glyph {
        Texture* page = nullptr;  ///< Null for a blank.
        Rect region;
        Rect box;  ///< In pixels from the pen on the baseline, y downwards.
    };

    Fonts();
    ~Fonts();

    bool has(Face face, char32_t character);
    float advance(Face face, char32_t character);
    float kerning(Face face, char32_t left, char32_t right);
    const Glyph& glyph(Face face, char32_t character, int pixels);

    /// Forgets all glyphs once too many sizes have piled up. Only between frames.
    void trim();

private:
    class Typeface;

    Typeface& typeface(Face face);
    Glyph place(const Bitmap& picture, Vec2 topLeft);

    std::array<std::unique_ptr<Typeface>, 3> typefaces_;
    std::unordered_map<std::uint64_t, float> measures_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    int penX_ = 0;
    int penY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace velmora
