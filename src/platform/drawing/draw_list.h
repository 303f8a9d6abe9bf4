#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/affine.h"
#include "platform/sprite.h"

namespace velmora {

class Texture;

/// One frame as textured triangles in the screen's pixels, for the window or a screenshot to show.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;  ///< Multiplied by its opacity.
        Vec2 uv;
    };

    struct Batch {
        Texture* texture;
        int level;
        Rect clip;
        std::size_t first;
        std::size_t count;
    };

    /// Without it the list is built the same but cannot be shown: for measuring.
    bool readsPictures = true;
    Color background = kBlack;
    Rect clip;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    void reset(Vec2 screenPixels);

    /// Makes sure of a sprite's pixels, and so of its size. False if there is nothing to draw.
    bool prepare(const Sprite& sprite) const;

    /// A part of the sprite (as shares, from its top left) on a box, whose `min` corner gets the part's `min` corner.
    void addSprite(const Sprite& sprite, const Affine& placement, Rect box, Color color, Rect part = {{0, 0}, {1, 1}},
                   bool additive = false);
    /// On a box of the interface, keeping the border of a sprite that has a slice. Without a sprite, a plain fill.
    void addFrame(const Sprite& sprite, const Affine& placement, Rect box, Color color);
    void addQuad(Texture& texture, const Affine& placement, Rect box, Rect region, Color color, bool additive = false);
    /// A plain triangle in pixels, with a colour at each corner.
    void addTriangle(const std::array<Vec2, 3>& corners, const std::array<Color, 3>& colors);

private:
    void extendBatch(Texture& texture, int level, std::size_t count);
};

}  // namespace velmora
