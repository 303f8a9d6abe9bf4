#pragma once

#include <memory>

#include "platform/drawing/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace velmora {

/// Shows draw lists through SDL's renderer, and keeps the graphics card's copies of their textures.
class Presenter {
public:
    explicit Presenter(SDL_Window& window) : window_(window) { restart(); }

    Vec2 pixels() const;
    void show(const DrawList& list);
    /// Begins with a new renderer, as after a lost graphics context. Each texture is made again when it is next drawn.
    void restart();

private:
    SDL_Texture* uploaded(Texture& texture, int level);
    void showRasterized(const DrawList& list);

    SDL_Window& window_;
    std::shared_ptr<SDL_Renderer> renderer_;  ///< Uploads are valid while it lives.
    bool accelerated_ = false;
};

}  // namespace velmora
