#pragma once

#include "battle/maps/map_positions.h"
#include "shell/state/units_reference.h"

// The objects that stand on a battlefield.

namespace velmora {

class CampManager;
class Collider;
class Object;
class SpriteRenderer;
class UnitMovement;

enum class CampStyle { Velmora, Roman, Tribal, Greek };

/// A unit with the side, type, soldiers and stats of its record. The caller gives it plans and enters it in the
/// registry.
UnitMovement& makeBattleUnit(UnitPtr unit, Vec2 position, float angle);
SpriteRenderer& addBanner(Object& general, Sprite banner);

/// The camp has had its start info. The caller enters it in the registry.
CampManager& makeCamp(CampStyle style, MapPoint site, int team);

Object& makeTower(Vec2 position);
Object& makeGate(GateStyle style, MapPoint site);
/// A house that the player's units burn as they pass.
Object& makeDestroyable(Vec2 position);
void burnDown(Collider& house);
Object& makeLadder(Vec2 position, float angle);

}  // namespace velmora
