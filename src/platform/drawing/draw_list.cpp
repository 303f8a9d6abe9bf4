/*
 * Collects a frame as triangles in draw order, grouped into batches that share texture, mip level
 * and clip. Sprites and frames end up in addQuad, which culls, picks the level and appends six
 * vertices; plain triangles take a shorter way. Each batch holds a raw texture pointer and a range
 * of the shared vertex array, so textures must outlive the list's use.
 */
#include "platform/drawing/draw_list.h"

#include <glm/common.hpp>

#include "platform/drawing/texture.h"

namespace velmora {
namespace {

/// The next smaller copy of a texture is used once this many texels fall on a pixel.
constexpr float kMostTexelsPerPixel = 1.9f;

// Colours are premultiplied: white at opacity 0.5 becomes 128 in all four bytes. Additive drawing
// stores alpha 0, so blending adds the colour without dimming what lies beneath.
std::array<std::uint8_t, 4> packed(Color color, bool additive) {
    const float opacity = clamp01(color.a);
    const auto byte = [opacity](float value) { return std::uint8_t(clamp01(value) * opacity * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), additive ? std::uint8_t(0) : byte(1)};
}

}  // namespace

void DrawList::reset(Vec2 screenPixels) {
    clip = {{}, screenPixels};
    vertices.clear();
    batches.clear();
}

bool DrawList::prepare(const Sprite& sprite) const {
    return sprite && sprite.data()->texture && (!readsPictures || sprite.data()->texture->prepare());
}

void DrawList::addSprite(const Sprite& sprite, const Affine& placement, Rect box, Color color, Rect part,
                         bool additive) {
    if (!sprite || !sprite.data()->texture) return;
    const Rect& whole = sprite.data()->region;
    addQuad(*sprite.data()->texture, placement, box,
            {whole.min + whole.size() * part.min, whole.min + whole.size() * part.max}, color, additive);
}

void DrawList::addFrame(const Sprite& sprite, const Affine& placement, Rect box, Color color) {
    if (color.a <= 0 || box.empty()) return;
    if (!sprite || sprite.data()->slice <= 0)
        return addSprite(sprite ? sprite : Sprite::white(), placement, box, color);

    const float slice = sprite.data()->slice;
    // The border may take at most half the box on either axis, so opposite corners of a small box
    // meet but do not overlap.
    const Vec2 border(std::min({slice, box.size().x / 2, box.size().y / 2}));
    // The slice as a share of the sprite: 20 pixels of 100 give 0.2, and the cuts lie at 0, 0.2,
    // 0.8 and 1.
    const Vec2 share = Vec2(slice) / sprite.pixelSize();
    const std::array<Vec2, 4> at{box.min, box.min + border, box.max - border, box.max};
    const std::array<Vec2, 4> from{Vec2(0), share, Vec2(1) - share, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            addSprite(sprite, placement, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, color,
                      {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}});
}

void DrawList::addQuad(Texture& texture, const Affine& placement, Rect box, Rect region, Color color, bool additive) {
    if (color.a <= 0) return;
    const Vec2 a = placement.point(box.min), b = placement.point({box.max.x, box.min.y});
    const Vec2 c = placement.point(box.max), d = placement.point({box.min.x, box.max.y});
    const Rect covered{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    // Clipping is tested first, so a quad off the screen does not cause its texture to be
    // prepared.
    if (covered.intersection(clip).empty() || (readsPictures && !texture.prepare())) return;

    const Vec2 texels = glm::abs(region.size()) * texture.size();
    // The less dense axis decides, which keeps stretched pictures sharp. A density of 5 halves to
    // 2.5 and then 1.25, giving level 2 if the texture has that many.
    float density = std::min(texels.x / distance(a, b), texels.y / distance(a, d));
    int level = 0;
    for (; density > kMostTexelsPerPixel && level + 1 < texture.levelCount(); density /= 2) ++level;

    const auto tint = packed(color, additive);
    const Vertex first{a, tint, region.min}, third{c, tint, region.max};
    // Must come before the vertices are added, because a new batch takes the current vertex count
    // as its start.
    extendBatch(texture, level, 6);
    vertices.insert(
        vertices.end(),
        {first, {b, tint, {region.max.x, region.min.y}}, third, first, third, {d, tint, {region.min.x, region.max.y}}});
}

void DrawList::addTriangle(const std::array<Vec2, 3>& corners, const std::array<Color, 3>& colors) {
    extendBatch(*Sprite::white().data()->texture, 0, 3);
    for (int i = 0; i < 3; ++i) vertices.push_back({corners[i], packed(colors[i], false), {0.5f, 0.5f}});
}

void DrawList::extendBatch(Texture& texture, int level, std::size_t count) {
    if (batches.empty() || batches.back().texture != &texture || batches.back().level != level ||
        batches.back().clip != clip)
        batches.push_back({&texture, level, clip, vertices.size(), 0});
    batches.back().count += count;
}

}  // namespace velmora
