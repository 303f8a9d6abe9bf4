/*
 * Draws a list in software, triangle by triangle in batch order, onto an opaque background. Edge
 * functions decide which pixel centres a triangle covers and also give the corner weights for
 * texture position and colour. Texels are filtered bilinearly, tinted and blended as premultiplied
 * colours. The textures' levels must already hold their pixels when this runs.
 */
#include "platform/drawing/rasterizer.h"

#include <SDL_image.h>

namespace velmora {
namespace {

/// One side of a triangle. A pixel exactly on it belongs to just one of the two triangles that share it.
struct Edge {
    // Coefficients of a function that is zero on the line and grows with distance from it,
    // positive on the inner side once the winding is settled.
    double perX, perY, atOrigin;

    Edge(Vec2 from, Vec2 to)
        : perX(double(from.y) - to.y),
          perY(double(to.x) - from.x),
          atOrigin(double(from.x) * to.y - double(from.y) * to.x) {}

    double at(double x, double y) const { return perX * x + perY * y + atOrigin; }
    // Two triangles with the same winding run along a shared side in opposite directions, so the
    // signs of perX and perY differ and just one accepts a value of 0.
    bool includes(double value) const { return value > 0 || (value == 0 && (perX > 0 || (perX == 0 && perY > 0))); }
};

std::array<int, 4> sample(const Bitmap& bitmap, Vec2 uv) {
    // Fixed point with 8 fractional bits, counted from texel centres. In a width of 4, a uv of 0.5
    // gives 1.5, stored as 384: texel 1, blended half and half with texel 2.
    const int x = int(std::clamp(uv.x * float(bitmap.width) - 0.5f, 0.0f, float(bitmap.width - 1)) * 256);
    const int y = int(std::clamp(uv.y * float(bitmap.height) - 0.5f, 0.0f, float(bitmap.height - 1)) * 256);
    const int across = x & 255, down = y & 255;
    const std::uint8_t* upper = bitmap.rgba.data() + (std::size_t(y >> 8) * bitmap.width + (x >> 8)) * 4;
    const std::uint8_t* lower = down > 0 ? upper + std::size_t(bitmap.width) * 4 : upper;
    // With no fraction the neighbour is the texel itself, which keeps reads inside the bitmap at
    // its last column; the row below is handled likewise.
    const int next = across > 0 ? 4 : 0;
    std::array<int, 4> texel{};
    for (int c = 0; c < 4; ++c) {
        const int top = upper[c] * (256 - across) + upper[c + next] * across;
        const int bottom = lower[c] * (256 - across) + lower[c + next] * across;
        // The weights of both axes multiply to 65,536 in total, which the shift by 16 divides out.
        texel[c] = (top * (256 - down) + bottom * down) >> 16;
    }
    return texel;
}

void fillTriangle(Bitmap& target, const Bitmap& texture, Rect clip, DrawList::Vertex a, DrawList::Vertex b,
                  DrawList::Vertex c) {
    double area = Edge(a.position, b.position).at(c.position.x, c.position.y);
    // Swapping two corners gives each triangle the same winding, so inside values are positive.
    // The test below drops flat triangles and NaN.
    if (area < 0) std::swap(b, c);
    area = std::abs(area);
    if (!(area > 0)) return;
    const Edge oppositeA(b.position, c.position), oppositeB(c.position, a.position), oppositeC(a.position, b.position);
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
    const Rect box = Rect{{left, top}, {right, bottom}}.grown(1).intersection(clip);
    if (box.empty()) return;
    const bool oneColor = a.color == b.color && a.color == c.color;

    for (int y = int(std::lround(box.min.y)), endY = int(std::lround(box.max.y)); y < endY; ++y) {
        for (int x = int(std::lround(box.min.x)), endX = int(std::lround(box.max.x)); x < endX; ++x) {
            const double nearA = oppositeA.at(x + 0.5, y + 0.5), nearB = oppositeB.at(x + 0.5, y + 0.5);
            const double nearC = oppositeC.at(x + 0.5, y + 0.5);
            if (!oppositeA.includes(nearA) || !oppositeB.includes(nearB) || !oppositeC.includes(nearC)) continue;
            // Each edge value over the doubled area is the weight of the opposite corner. The
            // third is the remainder, so they sum to 1.
            const float shareB = float(nearB / area), shareC = float(nearC / area), shareA = 1 - shareB - shareC;
            std::array<int, 4> source = sample(texture, a.uv * shareA + b.uv * shareB + c.uv * shareC);
            for (int k = 0; k < 4; ++k) {
                const int tint =
                    oneColor
                        ? a.color[k]
                        : int(float(a.color[k]) * shareA + float(b.color[k]) * shareB + float(c.color[k]) * shareC);
                source[k] = (source[k] * tint + 127) / 255;
            }
            std::uint8_t* pixel = target.rgba.data() + (std::size_t(y) * target.width + x) * 4;
            // Source 128 with alpha 128 over 200 gives 128 + 100 = 228. Additive sources have
            // alpha 0 and can pass 255, hence the cap. The target's alpha stays opaque.
            for (int k = 0; k < 3; ++k)
                pixel[k] = std::uint8_t(std::min(source[k] + (pixel[k] * (255 - source[3]) + 127) / 255, 255));
        }
    }
}

}  // namespace

Bitmap rasterize(const DrawList& list, Vec2 screenPixels) {
    Bitmap target{int(screenPixels.x), int(screenPixels.y), {}};
    target.rgba = PixelBytes(std::size_t(target.width) * target.height * 4);
    const std::array<float, 4> background{list.background.r, list.background.g, list.background.b, 1};
    for (std::size_t i = 0; i < target.rgba.size(); ++i) target.rgba[i] = std::uint8_t(background[i % 4] * 255);

    for (const DrawList::Batch& batch : list.batches)
        for (std::size_t i = batch.first; i < batch.first + batch.count; i += 3)
            fillTriangle(target, batch.texture->levels[batch.level], batch.clip, list.vertices[i], list.vertices[i + 1],
                         list.vertices[i + 2]);
    return target;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the bitmap's pixels, so freeing it leaves them alone.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = view && IMG_SavePNG(view, path.c_str()) == 0;
    SDL_FreeSurface(view);
    return saved;
}

}  // namespace velmora
