#pragma once

#include <string>

#include "battle/maps/map_description.h"
#include "platform/sprite.h"

namespace velmora {

class Object;
class SpriteRenderer;

// Maps are named by their 0-based index. What these functions make stands on the field's centre and turns about it.

MapDescription loadMapDescription(int mapIndex);

/// A small square picture of a map's field.
Sprite mapThumbnail(int mapIndex);

/// The generated ground shows only a map's trees, so only its forests can be met there.
enum class TerrainSet { Everything, ForestsOnly };

/// Makes the object "BT_TerrainTriggers", with a tagged trigger area for each forest, water, wall and so on.
Object& makeTerrainAreas(int mapIndex, TerrainSet set = TerrainSet::Everything);

/// Makes the object "BT_TerrainLimitColls": the four solid edges of the field.
Object& makeFieldEdges();
/// Frames the field like a plate in an atlas.
void makeFieldBorder();

/// Makes the object "battleMap", which shows a map's ground picture and, as its child, the dimmed land around it.
SpriteRenderer& makeGroundPicture(int mapIndex, Sprite ground);

/// Lays land round a surround picture of kPaintedSurround's size, up to wherever the camera can look: the picture
/// mirrored across each of its edges, sinking into shade away from the field.
void addLandBeyond(Object& centre, const Sprite& surround);

/// Makes the object "battleMapTrees", which is drawn over the units.
SpriteRenderer& makeTreesPicture(Sprite trees);

}  // namespace velmora
