/*
 * Writes a finished cairo image surface to disk and throws if that fails; the surface stays the
 * caller's to destroy.
 */
#pragma once

#include <SDL_image.h>
#include <cairo.h>

#include <stdexcept>
#include <string>

namespace velmora::bake {

/// Writes a picture as JPEG if the path ends in .jpg, and as PNG otherwise.
inline void savePicture(cairo_surface_t* picture, const std::string& path, int jpegQuality = 86) {
    // Drawing that cairo still holds back must reach the pixels before they are read directly.
    cairo_surface_flush(picture);
    bool saved = false;
    if (path.ends_with(".jpg")) {
        // SDL borrows cairo's pixels here without copying them. Both formats keep red, green and
        // blue in the low 24 bits of a 32-bit word, and the top byte is ignored.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(picture), cairo_image_surface_get_width(picture),
            cairo_image_surface_get_height(picture), 32, cairo_image_surface_get_stride(picture),
            SDL_PIXELFORMAT_RGB888);
        saved = IMG_SaveJPG(view, path.c_str(), jpegQuality) == 0;
        SDL_FreeSurface(view);
    } else {
        saved = cairo_surface_write_to_png(picture, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    if (!saved) throw std::runtime_error("cannot write " + path);
}

}  // namespace velmora::bake
