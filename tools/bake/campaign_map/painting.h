#pragma once

#include <cairo.h>

#include "bake/campaign_map/country.h"

namespace velmora::bake {

// Each fills the whole image with the given area of the map.

/// Sea, land, mountains, rivers and roads. The game draws the towns and farms over it.
void paintCountry(cairo_surface_t* image, const Rect& area, const Country& country);
/// The four regions as translucent washes on a clear ground. The game writes their names.
void paintRegions(cairo_surface_t* image, const Rect& area, const Country& country);

}  // namespace velmora::bake
