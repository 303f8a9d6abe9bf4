#pragma once

#include <string>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/texture.h"

namespace velmora {

/// Draws a frame on the processor, as smoothly as a graphics card would: for screenshots, and for displays without one.
Bitmap rasterize(const DrawList& list, Vec2 screenPixels);

[[nodiscard]] bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace velmora
