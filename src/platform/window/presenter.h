#pragma once

#include <memory>

#include "platform/drawing/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace velmora {

/// Opens the window, shows draw lists in it, and keeps the graphics card's copies of their textures.
class Presenter {
public:
    explicit Presenter(const char* title) : title_(title) { restart(); }

    /// Null if none could be opened.
    SDL_Window* window() const { return window_.get(); }

    Vec2 pixels() const;
    void show(const DrawList& list);
    void upload(Texture& texture) {
        if (accelerated_) uploaded(texture, 0);
    }
    /// Begins with a new renderer, as after a lost graphics context. Each texture is made again when it is next drawn.
    void restart();

private:
    SDL_Texture* uploaded(Texture& texture, int level);
    void showRasterized(const DrawList& list);

    const char* title_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;  ///< Uploads are valid while it lives.
    bool accelerated_ = false;
};

}  // namespace velmora
