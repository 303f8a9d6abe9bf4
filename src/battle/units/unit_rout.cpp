/*
 * Runs a rout from the moment a unit breaks until it rallies or leaves the field. Retreat moves
 * the unit to the fleeing list and starts Retreating, which decides once whether a return is
 * possible and then picks a new heading at intervals. Courage gathers in comeBackChanse while
 * nobody pursues and drains when enemies are close; passing the limit calls ComeBackToFight, which
 * undoes the list change and restarts the fighting routines. A unit that crosses the edge of the
 * field is counted as fled and fades out.
 */
#include "battle/units/battle_host.h"
#include "battle/units/camp_manager.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/random.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/audio/audio_manager.h"

namespace velmora {
namespace {

constexpr float kRoutingDefence = 0.8f;
constexpr float kRoutingRadius = 0.2f;
/// A routing unit looks about it this often.
constexpr float kFlightStep = 3;
constexpr float kDangerRadius = 2.5f;
constexpr float kGateReach = 0.2f;
constexpr float kBeforeGateReach = 0.5f;
constexpr float kRallyMoraleGain = 20;

}  // namespace

void UnitMovement::Retreat() {
    if (isRage || isRouting() || isGone) return;
    auto& registry = record<UnitsListBattle>();
    combatMode = CombatMode::Fleeing;
    dropDuties();
    // The unit is in one list at a time, and CountBattleUnits runs after both changes so that it
    // sees the final state.
    removeUnit(registry.unitsOf(myTeam), *this);
    addUnit(registry.fleeingOf(myTeam), *this);
    if (unitType == UnitType::HQ)
        reportGeneralLost();
    else
        playSound(AudioIndex::PlayerUnitDestroyed);

    canCompanion = isClimbingWall = isSiegeDefender = false;
    target = nullptr;
    // The unit turns about first; Retreating refines this heading once it has looked around.
    retreatRotation = object().rotation() + 180;
    dropWeapons();
    whiteFlag->setActive(true);
    updateFieldSound(MoveMode::Run);
    registry.CountBattleUnits();

    // The rout may have cut short a fade, a dismounting, a flanking entry or the march to a wall post.
    if (dismountedCavSprRend) dismountProgress_ = 1;
    // Has to follow the change of dismountProgress_, which setVisibility reads. A hidden enemy
    // stays invisible, and any other unit becomes fully visible.
    setVisibility(isHidden && !playerUnit ? 0 : 1);
    if (rb->mass == kDismountingMass) CalculateTerrainModifiers();
    isSurround = coll->isTrigger = false;
    // MoveToSiegeDefense switches the collider off during its march, and a rout on the way would
    // otherwise leave it off.
    coll->setEnabled(true);

    defense = kRoutingDefence;
    coll->setRadius(kRoutingRadius);
    retreatCoroutine = startRoutine(Retreating());
}

Routine UnitMovement::Retreating() {
    const float nerveNeeded = rng().range(4.0f, 10.0f);
    mightComeBack = false;
    if (unitType != UnitType::HQ && unitType != UnitType::EL && !alreadyRetreatdOnce) {
        // Level 6 at full strength gives 3 + 12 = 15, above any draw between 4 and 10. Level 2 at
        // half strength gives 1 + 6 = 7, which is enough in about half of the cases.
        comeBackChanse = 0.5f * float(unitReference->lvl) + 12 * clamp01(health / kFullStrength);
        mightComeBack = comeBackChanse > nerveNeeded;
    }
    // Set after the test above, so the first rout has its chance and a later one has none.
    alreadyRetreatdOnce = true;

    while (isRouting()) {
        if (!kField.contains(position())) {
            DestroyAfterFleeing();
            co_return;
        }
        // Comes before the camp branches: a player unit inside the wall has to get out first,
        // whether or not it may come back.
        if (playerUnit && isInsideWall) {
            co_await fleeToGate(1, false);
        } else if (mightComeBack && !hasCampToFleeTo()) {
            // With its camp gone the unit gives up on returning, and from the next look it simply
            // runs from enemies nearby.
            mightComeBack = false;
        } else if (mightComeBack) {
            if (isInsideWall != mainScript->enemyCampInsideWall) co_await fleeToGate(2, true);
            // The run to the gate may have rallied the unit, and a rallied unit must not be given
            // a flight heading.
            if (isRouting()) fleeTowardsCamp();
        } else if (const auto enemies = overlapCircleAll(position(), kDangerRadius, enemyLayer); !enemies.empty()) {
            retreatRotation = ObtainRetreatRot_FromClosestEnemy(enemies);
        }
        tireInFlight();
        co_await seconds(kFlightStep);
    }
}

bool UnitMovement::hasCampToFleeTo() const {
    return ownCamp() && !ownCamp()->isDestroyed();
}

// Steers to the point before the gate and then to the gate itself, doing its own looking and
// tiring because Retreating is suspended meanwhile. Without a passage it returns at once.
Routine UnitMovement::fleeToGate(float courageGain, bool needsCamp) {
    const auto passage = ObtainClosestGatePos();
    if (!passage) co_return;
    // A routing unit steers only now and then, so it makes for the point square before the gate with room to spare.
    for (const auto& [mark, reach] : {std::pair{passage->before, kBeforeGateReach}, {passage->gate, kGateReach}}) {
        retreatRotation = ObtainRetreatRot_ToPos(mark, true);
        float sinceLook = 0;
        while (distance(position(), mark) > reach) {
            co_await nextFrame();
            sinceLook += deltaTime();
            if (sinceLook < kFlightStep) continue;
            sinceLook = 0;
            retreatRotation = ObtainRetreatRot_ToPos(mark, true);
            tireInFlight();
            const auto pursuers = overlapCircleAll(position(), kDangerRadius, enemyLayer).size();
            // Three pursuers cost 1.5 courage at each look, while a look without any earns
            // courageGain.
            pursuers ? loseCourage(0.5f * float(pursuers)) : gainCourage(courageGain);
            // Both calls above can change the state: a gain may have rallied the unit, and a loss
            // may have ended its hope of return.
            if (!isRouting() || (pursuers && comeBackChanse < 0)) co_return;
            if (needsCamp && !hasCampToFleeTo()) {
                mightComeBack = false;
                co_return;
            }
        }
    }
    if (mightComeBack && ownCamp()) retreatRotation = ObtainRetreatRot_ToPos(ownCamp()->object().position(), true);
}

// Needs an own camp, which it uses without a check. Only enemies within 1 unit count as pursuers
// here, a tighter circle than elsewhere in the rout.
void UnitMovement::fleeTowardsCamp() {
    const auto pursuers = overlapCircleAll(position(), 1, enemyLayer);
    if (pursuers.empty()) {
        retreatRotation = ObtainRetreatRot_ToPos(ownCamp()->object().position(), true);
        gainCourage(3);
    } else {
        retreatRotation = ObtainRetreatRot_FromClosestEnemy(pursuers);
        loseCourage(0.1f * float(pursuers.size()));
    }
}

void UnitMovement::loseCourage(float amount) {
    comeBackChanse -= amount;
    if (comeBackChanse < 0) mightComeBack = false;
}

// May rally the unit on the spot, so a caller has to test isRouting() before it steers any
// further.
void UnitMovement::gainCourage(float amount) {
    comeBackChanse += amount;
    if (comeBackChanse > comeBackChanseLimit) ComeBackToFight();
}

void UnitMovement::tireInFlight() {
    // Charges a whole interval of running at once, to match the 3 seconds between two looks.
    spendStamina(kFlightStep * stamRedRun);
    maxRunSpeed = stamMod * unitReference->runSpeed * kRunBoost;
}

float UnitMovement::ObtainRetreatRot_ToPos(Vec2 pos, bool towards) const {
    return angleOf(normalized(towards ? pos - position() : position() - pos));
}

// Heads away from the nearest enemy only. Retreating and fleeTowardsCamp both make sure that the
// list is not empty.
float UnitMovement::ObtainRetreatRot_FromClosestEnemy(const std::vector<Collider*>& colliders) const {
    return veerTowards(ObtainRetreatRot_ToPos(nearestUnit(position(), colliders)->position(), false));
}

float UnitMovement::veerTowards(float heading) const {
    // Takes 70 percent of the turn at each look, so the flight bends rather than snaps: from
    // heading 0 towards 100 it goes to 70, then to 91.
    return retreatRotation + 0.7f * deltaAngle(retreatRotation, heading);
}

void UnitMovement::ComeBackToFight() {
    auto& registry = record<UnitsListBattle>();
    if (registry.isBattleFinished) return;
    // Can be reached from inside Retreating by way of gainCourage, so the routine may be stopped
    // from its own call chain.
    retreatCoroutine.stop();
    maxMorale += kRallyMoraleGain;
    combatMode = CombatMode::Defensive;
    setReducedCollider(false);
    if (flagObj) flagObj->setEnabled(true);
    removeUnit(registry.fleeingOf(myTeam), *this);
    addUnit(registry.unitsOf(myTeam), *this);
    registry.CountBattleUnits();

    if (hasAmmo && !isSkirmishMode) SetIfSkirmishMode();
    startRoutine(MovingFighting());
    startRoutine(EnemyAndFriendlyDetections(0));
    CanFindTarget();
    whiteFlag->setActive(false);
    if (!playerUnit) GoToDefendCamp();
}

void UnitMovement::DestroyAfterFleeing() {
    auto& registry = record<UnitsListBattle>();
    leaveBattle();
    // Once the battle is finished, late runaways no longer change the totals or the soldiers left
    // in the unit. Health serves as the head count, and halves round to the even number: 40.5
    // counts as 40 and 41.5 as 42.
    if (!registry.isBattleFinished) {
        (playerUnit ? registry.playerSoldiers_Fled : registry.enemySoldiers_Fled) += roundHalfEven(health);
        unitReference->soldiers = health;
    }
    startRoutine(HidingFade(0, true, 0.5f));
    registry.CountBattleUnits();
}

}  // namespace velmora
