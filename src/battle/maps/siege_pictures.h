#pragma once

#include "battle/maps/map_positions.h"
#include "platform/math.h"

namespace velmora {

/// The address of a picture of something built on the battlefield, and its size in the world.
struct StructurePicture {
    const char* sprite;
    Vec2 size;
};

/// By camp style: Velmora, Roman, Iberian and Gaulish, Massalian.
inline constexpr StructurePicture kCampPictures[]{{"siege/camp_velmora", {2.4f, 2.4f}},
                                                  {"siege/camp_roman", {2.4f, 2.4f}},
                                                  {"siege/camp_tribal", {2.4f, 2.4f}},
                                                  {"siege/camp_greek", {2.4f, 2.4f}}};
/// Scorch marks to lay over a damaged camp.
inline constexpr StructurePicture kCampScorchPicture{"siege/camp_scorch", {2.4f, 2.4f}};

/// By GateStyle. At angle 0 the wall runs along x and the outside is below.
inline constexpr StructurePicture kGatePictures[]{{"siege/gate_iberian", {1.2f, 0.9f}},
                                                  {"siege/gate_rome", {1.2f, 0.9f}},
                                                  {"siege/gate_capua", {1.2f, 0.9f}},
                                                  {"siege/gate_greek", {1.2f, 0.9f}}};
/// A gate's trigger area: a little wider than the gap in the wall, and deep enough to be met before the wall is.
inline constexpr Vec2 kGatePassageSize{0.8f, 0.8f};

inline constexpr StructurePicture kTowerPicture{"siege/tower", {0.72f, 0.72f}};
inline constexpr StructurePicture kFallenTowerPicture{"siege/tower_fallen", {0.72f, 0.72f}};

/// Placed on the climbing unit, with its angle; the ladders reach forward over the wall.
inline constexpr StructurePicture kLadderPicture{"siege/ladders", {0.6f, 1.2f}};

inline constexpr StructurePicture kHousePicture{"siege/house", {1, 1}};
inline constexpr StructurePicture kBurntHousePicture{"siege/house_burnt", {1, 1}};
inline constexpr float kHouseRadius = 0.4f;

}  // namespace velmora
