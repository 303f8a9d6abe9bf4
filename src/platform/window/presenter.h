#pragma once

#include <memory>

#include "platform/drawing/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velmora {

/// Shows draw lists through SDL's renderer, and keeps the graphics card's copies of their textures.
class Presenter {
public:
    explicit Presenter(SDL_Renderer& renderer);

    Vec2 pixels() const;
    void show(const DrawList& list);
    /// The graphics context was lost: every texture is made again when it is next drawn.
    void forgetTextures() { context_ = std::make_shared<int>(); }

private:
    SDL_Texture* uploaded(Texture& texture, int level);
    void showRasterized(const DrawList& list);

    SDL_Renderer& renderer_;
    bool accelerated_;
    std::shared_ptr<int> context_ = std::make_shared<int>();  ///< Uploads are valid while this one lives.
};

}  // namespace velmora
