#pragma once

#include "platform/renderers.h"
#include "shell/units/codes.h"

namespace velmora {

/// What lies over what on the campaign map. The painted pieces lie between the table and the ships.
namespace MapOrder {
enum : int {
    Table = -120,
    TutorialMap = -110,
    Ships = -30,
    Farms = -25,
    Carts = -20,
    Towns = -15,
    Flags = -10,
    Names = -5,
    Followers = 1,
    Enemies = 2,
    Army = 3,
    Smoke = 6,
    Birds = 10,
    Fog = 20,
    Overlays = 21,
    ArmyPin = 22,
};
}

enum class Wagon { Covered, Jars, Supplies, Equipment, Count };
enum class Ship { Galley, Trader };

// Each of these makes a child of the given object, facing up.

/// A unit's symbol on its base in a side's colour.
Object& addCounter(Object& parent, UnitType type, Color side, float size, int order);
SpriteRenderer& addWagon(Object& parent, Wagon wagon);
/// One of the three kinds that carry trade and tribute.
Wagon anyTradeWagon();
SpriteRenderer& addShip(Object& parent, Ship ship);
void setRowing(SpriteRenderer& ship, Ship kind, bool rowing);
/// A banner on a pole that stands at `foot`. Returns the banner, whose one child is its shadow.
SpriteRenderer& addFlag(Object& parent, const Sprite& banner, Vec2 foot, float height, int order);

}  // namespace velmora
