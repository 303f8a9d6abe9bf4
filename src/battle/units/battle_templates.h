#pragma once

#include "battle/maps/map_positions.h"
#include "shell/state/units_reference.h"

// The templates of the objects that stand on a battlefield. Each function places a new copy.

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
SpriteRenderer& bannerPref(Object& general, Sprite banner);

/// The camp has had its start info. The caller enters it in the registry.
CampManager& _campPrefab(CampStyle style, MapPoint site, int team);

Object& towerPrefab(Vec2 position);
Object& _gatesPref(GateStyle style, MapPoint site);
/// A house that the player's units burn as they pass.
Object& destroyableAreaPref(Vec2 position);
void burnDown(Collider& house);
void ladder(Vec2 position, float angle);

}  // namespace velmora
