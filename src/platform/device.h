#pragma once

#include "platform/math.h"

namespace velmora {

/// The screen in its own pixels.
Vec2 screenPixels();
/// The screen in reference pixels, of which the short side has 1080. Every "screen point" in the game is in these,
/// from the bottom left corner with y upwards.
Vec2 screenSize();

/// Between screen points and the screen's own pixels, which count from the top left corner.
Vec2 screenToPixel(Vec2 screenPoint);
Vec2 pixelToScreen(Vec2 pixel);

void setTargetFrameRate(int framesPerSecond);
void quitApplication();

/// While play runs on by itself, as a battle does, the screen stays lit and a browser asks before its page is left.
void holdAttention(bool held);

}  // namespace velmora
