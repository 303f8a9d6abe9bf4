#pragma once

#include "platform/math.h"

namespace velmora {

// Passing sights on the campaign map. Each removes itself.

/// Fire and smoke over a raided spot.
void raidSmokePart(Vec2 spot);
/// The player's flag going up over a captured spot.
void flagRisePart(Vec2 spot);
/// A skein of birds that crosses the view from there, heading that way.
void birdsPref(Vec2 start, Vec2 direction);

}  // namespace velmora
