/*
 * Shows draw lists in an SDL window. If the renderer accepts premultiplied blending, batches are
 * drawn as textured triangles, from copies uploaded when first needed and stored with each
 * texture. Otherwise the whole frame is rasterized in memory and sent over as one picture. A
 * restart replaces window and renderer, and copies made for the old renderer then count as invalid
 * and are made again on demand.
 */
#include "platform/window/presenter.h"

#include <SDL.h>

#include "platform/drawing/rasterizer.h"

namespace velmora {
namespace {

using TextureHandle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// Fits a 9:16 window into nine tenths of the height or the full width, whichever is smaller. The
// default 1920 by 1080 gives a height of 972 and a width of 546, and it stands if SDL cannot
// report the display.
SDL_Window* openPortraitWindow(const char* title) {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::min(display.h * 9 / 10, display.w * 16 / 9);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) SDL_SetWindowMinimumSize(window, 180, 180);
    return window;
}

// The source colour already carries its alpha, so it is added whole: half-transparent white is
// stored as 0.5, and over white it gives 0.5 + 1 * 0.5 = 1.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TextureHandle textureOf(SDL_Renderer* renderer, const Bitmap& bitmap) {
    TextureHandle texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        SDL_DestroyTexture);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.rgba.data(), bitmap.width * 4);
    return texture;
}

// Tied to one renderer and one revision of the pixels. The weak pointer lets a copy notice that
// its renderer is gone without keeping it alive.
struct CardCopy : Texture::Upload {
    std::weak_ptr<SDL_Renderer> renderer;
    unsigned revision = 0;
    std::vector<TextureHandle> levels;

    ~CardCopy() override {
        // A renderer takes its textures with it.
        if (renderer.expired())
            for (TextureHandle& level : levels) static_cast<void>(level.release());
    }
    bool isValid() const override { return !renderer.expired(); }
};

}  // namespace

void Presenter::restart() {
    renderer_.reset();
    // In a browser the old context takes the window's input with it, so the window is made anew as well.
    window_.reset();
    window_ = {openPortraitWindow(title_), SDL_DestroyWindow};
    renderer_ = {SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer};
    // Setting the blend mode doubles as the test for it. It also fails when there is no renderer,
    // which leaves accelerated_ false.
    accelerated_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlending()) == 0;
}

// At least 1 by 1, even when SDL reports no size, so it can be divided by.
Vec2 Presenter::pixels() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

SDL_Texture* Presenter::uploaded(Texture& texture, int level) {
    auto* copy = static_cast<CardCopy*>(texture.upload.get());
    // A missing copy, a replaced renderer or changed pixels each lead to a full upload of all
    // levels.
    if (!copy || !copy->isValid() || copy->revision != texture.revision) {
        texture.upload = std::make_unique<CardCopy>();
        copy = static_cast<CardCopy*>(texture.upload.get());
        copy->renderer = renderer_;
        copy->revision = texture.revision;
        for (const Bitmap& bitmap : texture.levels)
            SDL_SetTextureBlendMode(copy->levels.emplace_back(textureOf(renderer_.get(), bitmap)).get(),
                                    premultipliedBlending());
        // Comes after the loop, since the pixels are needed until each level has been copied.
        texture.dropPixelsIfRereadable();
    }
    return copy->levels[level].get();
}

void Presenter::show(const DrawList& list) {
    if (!accelerated_) return showRasterized(list);
    const auto byte = [](float value) { return std::uint8_t(value * 255); };
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), byte(list.background.r), byte(list.background.g), byte(list.background.b),
                           255);
    SDL_RenderClear(renderer_.get());
    for (const DrawList::Batch& batch : list.batches) {
        const SDL_Rect clip{int(batch.clip.min.x), int(batch.clip.min.y), int(std::ceil(batch.clip.size().x)),
                            int(std::ceil(batch.clip.size().y))};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        // SDL reads positions, colours and texture coordinates straight out of the vertices by
        // stride, so a vertex's colour must stay four bytes in the order red, green, blue, alpha.
        // Without indices, each three vertices make a triangle.
        const DrawList::Vertex& first = list.vertices[batch.first];
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(renderer_.get(), uploaded(*batch.texture, batch.level), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              int(batch.count), nullptr, 0, 0);
    }
    SDL_RenderPresent(renderer_.get());
}

/// SDL's own software renderer can neither blend our way nor smooth a stretched picture.
void Presenter::showRasterized(const DrawList& list) {
    // Rasterized at the output's own size, so the copy over the whole target is not stretched.
    const TextureHandle frame = textureOf(renderer_.get(), rasterize(list, pixels()));
    SDL_RenderCopy(renderer_.get(), frame.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace velmora
