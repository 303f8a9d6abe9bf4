#pragma once

#include "platform/math.h"

namespace velmora {

/// The screen in its own pixels.
Vec2 screenPixels();
/// The screen in reference pixels, of which the short side has 1080. Every "screen point" in the game is in these,
/// from the bottom left corner with y upwards.
Vec2 screenSize();

void setTargetFrameRate(int framesPerSecond);
void quitApplication();

}  // namespace velmora
