/*
 * Turns the areas a unit touches into changes of its mass, its terrain bonus and its state.
 * Entering and leaving first try the area as ground, whose factors are set on entry and put back
 * to 1 on exit, after which CalculateTerrainModifiers multiplies them together. An area that is
 * not ground is handled as a place, such as a camp or a gate. While contact lasts, walls push
 * units off and deep water hurts routing ones.
 */
#include "battle/maps/battle_layers.h"
#include "battle/units/battle_host.h"
#include "battle/units/battle_templates.h"
#include "battle/units/unit_movement.h"

namespace velmora {
namespace {

constexpr float kGateRadius = 0.3f;
constexpr float kDrowningInterval = 3;
constexpr float kDrowningDamage = 30;

}  // namespace

void UnitMovement::CalculateTerrainModifiers() {
    // Factors multiply, so a unit among rocks in a forest weighs 2 * 1.2 = 2.4 times its default.
    // A factor that does not apply must be 1, not 0.
    rb->mass = defaultMass * wallMass * forestMass * waterMass * deepWaterMass * rocksMass;
    // The floor of 0.1 keeps stacked penalties from bringing the bonus to zero or below.
    terrainBonus = std::max(TBlowWater * onWallsModifier * TBforest, 0.1f);
}

/// From the area's nearest point to the unit. If the unit's centre has got inside, it is the shortest way out.
Vec2 UnitMovement::offsetFrom(const Collider& area) const {
    const Vec2 offset = position() - area.closestEdgePoint(position());
    return area.contains(position()) ? -offset : offset;
}

void UnitMovement::onTriggerEnter(Collider& area) {
    if (isGone) return;
    setUp();
    if (enterGround(area))
        CalculateTerrainModifiers();
    else
        enterPlace(area);
}

// Returns false if the tag is no ground, which tells the caller to try enterPlace and skip the
// recalculation.
bool UnitMovement::enterGround(Collider& area) {
    const std::string& tag = area.object().tag;
    if (tag == BattleTag::Wall) {
        touchWall(area);
    } else if (tag == BattleTag::DeepWater) {
        enterDeepWater(area);
    } else if (tag == BattleTag::LowWater) {
        waterMass = 2;
        TBlowWater = waterMod;
    } else if (tag == BattleTag::Forest) {
        TBforest = forestMod;
        forestMass = 1.2f;
        // The flag keeps another forest area from starting a second repeating check while it is
        // set; leaveGround cancels the check.
        if (!isAlreadyHidden && !isRouting() && !isSurround) {
            isAlreadyHidden = true;
            callRepeating(0, 1, &UnitMovement::CheckIfUnitHidden);
        }
    } else if (tag == BattleTag::Rocks) {
        rocksMass = 2;
    } else {
        return false;
    }
    return true;
}

void UnitMovement::enterDeepWater(const Collider& water) {
    TBlowWater = waterMod - 0.1f;
    deepWaterMass = 4;
    if (isRouting()) {
        // A routing unit turns away from the water only if no enemy is within 3; otherwise it
        // keeps its heading.
        if (!overlapCircle(position(), 3, enemyLayer)) retreatRotation = veerTowards(angleOf(offsetFrom(water)));
    } else if (battleStart) {
        backAway(offsetFrom(water));
    }
}

void UnitMovement::enterPlace(Collider& area) {
    Object& place = area.object();
    if (place.layer == friendCampL) {
        enterOwnCamp();
    } else if (place.layer == enemyCampL) {
        isInEnemyCamp = true;
        if (!inCombat) Decide_RaidEnemyCamp();
    } else if (place.tag == BattleTag::InsideWall) {
        isInsideWall = true;
        canDeployLadders = false;
    } else if (place.tag == BattleTag::Gate) {
        isAtGate = true;
        // Shrinks the collider only from its default size and with no resizing under way, so that
        // overlapping gate contacts do not start it twice.
        if (!colScaleCoroutine.running() && coll->radius() == defaultCollRadius && !isRouting())
            resizeCollider(kGateRadius);
    } else if (place.tag == BattleTag::Destroyable) {
        if (playerUnit && !isRouting() && battleStart && area.enabled()) burnDown(area);
    }
}

void UnitMovement::onTriggerStay(Collider& area) {
    if (!battleStart || isGone) return;
    if (area.object().layer == PhysicsLayer::Walls) {
        if (!isSiegeDefender && !isClimbingWall && !isAtGate && !canDeployLadders) pushOffWall(area);
    } else if (isRouting() && area.object().tag == BattleTag::DeepWater) {
        // Counts physics steps, not frames. Once the total passes 3 seconds the unit takes 30
        // damage and the count starts over.
        drownTimer += kFixedStep;
        if (drownTimer > kDrowningInterval) {
            drownTimer = 0;
            ReceiveDamage(kDrowningDamage, true, false);
        }
    }
}

void UnitMovement::onTriggerExit(Collider& area) {
    if (isGone) return;
    if (leaveGround(area.object().tag))
        CalculateTerrainModifiers();
    else
        leavePlace(area.object());
}

bool UnitMovement::leaveGround(const std::string& tag) {
    if (tag == BattleTag::Wall) {
        onWallsModifier = wallMass = 1;
        // Leaving the wall while already in the area behind it means that the climb is over.
        if (isInsideWall) EndClimbingWall();
    } else if (tag == BattleTag::LowWater) {
        TBlowWater = waterMass = 1;
    } else if (tag == BattleTag::DeepWater) {
        TBlowWater = deepWaterMass = 1;
    } else if (tag == BattleTag::Forest) {
        TBforest = forestMass = 1;
        cancelCall(&UnitMovement::CheckIfUnitHidden);
        if (isHidden) UnhideUnit();
    } else if (tag == BattleTag::Rocks) {
        rocksMass = 1;
    } else {
        return false;
    }
    return true;
}

void UnitMovement::leavePlace(const Object& place) {
    if (place.tag == BattleTag::InsideWall) {
        isInsideWall = false;
    } else if (place.tag == BattleTag::Gate) {
        isAtGate = false;
        // Stopped before the radius is read: a shrink cut off halfway leaves a size other than the
        // default, and the next line then restores it.
        colScaleCoroutine.stop();
        if (coll->radius() != defaultCollRadius && !isRouting()) resizeCollider(defaultCollRadius);
    } else if (place.layer == friendCampL) {
        isInMyCamp = false;
    } else if (place.layer == enemyCampL) {
        isInEnemyCamp = false;
        if (!inCombat) Decide_RaidEnemyCamp();
    }
}

}  // namespace velmora
