#pragma once

#include "bake/campaign_map/country.h"
#include "bake/painting/canvas.h"

namespace velmora::bake {

/// Sea, land, mountains, forests, rivers and roads. The game draws the towns and farms over it.
void paintCountry(Canvas& canvas, const Country& country);
/// The same within a ruled border, for a map that is seen whole.
void paintFramedCountry(Canvas& canvas, const Country& country);
/// The four regions as translucent washes on a clear ground. The game writes their names.
void paintRegions(Canvas& canvas, const Country& country);

}  // namespace velmora::bake
