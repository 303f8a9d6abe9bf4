#pragma once

#include "bake/campaign_map/relief.h"

namespace velmora::bake {

// What is drawn over the bare land, in this order.

/// A patchwork round every farm and hamlet.
void paintFields(Canvas& canvas, const Country& country, const Relief& relief);
void paintRivers(Canvas& canvas, const Country& country);
/// The army's road and the byways, with a bridge wherever one crosses a river.
void paintRoads(Canvas& canvas, const Country& country, const Relief& relief);
void paintTrees(Canvas& canvas, const Relief& relief);
void paintWaves(Canvas& canvas, const Relief& relief);

}  // namespace velmora::bake
