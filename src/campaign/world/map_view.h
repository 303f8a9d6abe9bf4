#pragma once

#include "campaign/world/map_data.h"
#include "platform/object.h"

namespace velmora {

// What the map view lays over the map. Each draws into the given object.

/// The fog, with its clearing and the army's banner on the object.
void drawFog(Object& mask);
/// The regions' colours and names.
void drawRegions(Object& overlay, bool tutorial);
/// The army's road with a pin at each settlement, and the names of the chief ones.
void drawCities(Object& overlay, const std::vector<SettlementData>& road);

}  // namespace velmora
