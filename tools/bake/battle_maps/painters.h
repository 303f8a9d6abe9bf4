#pragma once

#include <filesystem>

#include "bake/battle_maps/survey.h"
#include "bake/painting/canvas.h"

namespace velmora::bake {

// The coats of a ground picture, in the order they are laid on.

/// Grass, earth, sand, snow and the floors of forests and towns.
void paintLand(Canvas& canvas, const Survey& survey);
/// Fields and vineyards.
void paintFarmland(Canvas& canvas, const Survey& survey);
/// Roads, hill shading with contour lines, and water.
void paintReliefAndWater(Canvas& canvas, const Survey& survey);
/// Hachures, tufts, reeds, ripples, bushes and boulders.
void paintWilds(Canvas& canvas, const Survey& survey);
/// Towns, temples, walls and ships.
void paintBuildings(Canvas& canvas, const Survey& survey);

/// Grain, tufts and pebbles on a clear canvas that repeats without a seam, to lay over the generated ground.
void paintGroundDetail(Canvas& canvas);

/// Writes the pictures of farmland and copses that are strewn over the generated ground.
void bakeMarathonDecals(const std::filesystem::path& folder);

void paintBush(Canvas& canvas, Vec2 centre, float radius, Color leaves, Random& random);

}  // namespace velmora::bake
