/*
 * Runs a unit's missile fighting: volleys, backing away from a near enemy, slipping past friends
 * and riding in a shared ring. shootIfAble counts reloadingTime up and hands over to shootAt,
 * which spends ammo and drops the unit to melee at zero. hasAmmo and isSkirmishMode gate the rest,
 * and SwitchRangeToMeleeMode undoes them together with the ring and the shrunken collider. The
 * repeating distance check and the collider's timers are cancelled before they are set again, so
 * that they do not pile up.
 */
#include "battle/maps/battle_layers.h"
#include "battle/units/battle_host.h"
#include "battle/units/cantabric_circles.h"
#include "battle/units/missiles.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr int kExperiencePerVolley = 50;
constexpr float kLettingPassRadius = 0.05f;
constexpr float kRidingTurnSpeed = 90;
/// How far ahead on the ring a rider aims.
constexpr float kRidingLead = 0.6f;

}  // namespace

// With an enemy in the line of fire a unit counts one per call; a skirmishing rider with a target
// counts two, but one while in the ring. The comparison with the interval is strict: counting up
// from 0 by ones, an interval of 5 lets the volley go at 6.
void UnitMovement::shootIfAble() {
    isRangeAttacking = false;
    if (!hasAmmo || inCombat || !battleStart) return;

    Vec2 aim = object().up();
    if (isCav && isSkirmishMode && target) {
        const Vec2 way = target->position() - position();
        if (canCantCircle && !isCantabricCircle && length(way) < rangeAttackDistance + rng().range(0.0f, 0.2f))
            mainScript->cantabricCircles->StartCantabricCircle(*this);
        aim = normalized(way);
        ++reloadingTime;
    }
    UnitMovement* victim = of(lineCast(position(), position() + aim * rangeAttackDistance, enemyLayer).collider);
    if (!victim || isWayToCompanion) return;

    isRangeAttacking = true;
    setFieldSound(AudioLoop::None);
    if (!isCantabricCircle) ++reloadingTime;
    // Units of type S hold their fire while backing away but keep counting, so the volley can
    // leave once they stop. Others shoot as they retreat.
    const bool isBackingAway = unitType == UnitType::S && isKeepDistance;
    if (rangeParticleInterval < float(reloadingTime) && !isBackingAway) shootAt(*victim);
}

void UnitMovement::shootAt(UnitMovement& victim) {
    reloadingTime = 0;
    const auto projectilePref = PooledEffect(toInt(PooledEffect::Arrows) + myProjIndex);
    projectilesSystem =
        record<UnitsListBattle>().partPoolingScript->shoot(projectilePref, position(), victim.position());
    callAfter(kVolleyFlight, &UnitMovement::LandProjectiles);
    playSound(AudioIndex::Volley);

    // The damage counts at launch; LandProjectiles, called kVolleyFlight later, deals with the
    // effect alone.
    victim.ReceiveDamage(rangeDamage * missileFactor(victim, object().rotation()), true, false);
    unitReference->battleObtainedExp += unitReference->expGrowth + kExperiencePerVolley;
    if (--ammo <= 0) SwitchRangeToMeleeMode(false);
}

void UnitMovement::LandProjectiles() {
    ParticlesPooling::land(projectilesSystem);
}

// Needs hasAmmo and rangeAttackDistance, and replaces minDetectRadius, so a plain radius must be
// assigned before this call. On foot the radius equals the range; riders look 0.95 to 1.4 further.
void UnitMovement::SetIfSkirmishMode() {
    const bool isHorseArcher = isCav && unitType != UnitType::EL && unitReference->ranged() != RangedItem::None;
    if (!hasAmmo || (unitType != UnitType::S && !isHorseArcher)) return;
    minDetectRadius = rangeAttackDistance + (isCav ? rng().range(0.95f, 1.4f) : 0);

    const auto& battle = record<LocalCampaignSave>();
    // The ambushed side gets the new radius but does not enter skirmish mode here.
    const bool isAmbushed = battle.battleType == (playerUnit ? BattleType::PlayerAmbushed : BattleType::PlayerAmbushes);
    if (isAmbushed) return;
    if (!playerUnit && isCav && battle.enemyFaction == Faction::Iberia) canCantCircle = true;
    EnterSkirmishMode();
    cancelCall(&UnitMovement::SkirmishMode);
    callRepeating(0, 1, &UnitMovement::SkirmishMode);
}

void UnitMovement::EnterSkirmishMode() {
    isSkirmishMode = true;
    canCharge = false;
}

void UnitMovement::ExitSkirmishMode() {
    isSkirmishMode = false;
    canCharge = isCav;
}

// Backing away starts below the range divided by 1.8: with a range of 3.6, nearer than 2. In the
// ring the flag can be cleared but not raised. Once skirmish mode is off, the call cancels its own
// repetition and still clears the flag.
void UnitMovement::SkirmishMode() {
    if (!isSkirmishMode) cancelCall(&UnitMovement::SkirmishMode);
    const bool isPressed = isSkirmishMode && target && !isSiegeDefender && !movingTowardsClick && !inCombat &&
                           distance(position(), target->position()) < rangeAttackDistance / kKeepDistanceDivisor;
    if (!isPressed || !isCantabricCircle) isKeepDistance = isPressed;
}

// Going to melee clears hasAmmo but leaves ammo as it is, so a unit with volleys left can be
// switched back.
void UnitMovement::SwitchRangeToMeleeMode(bool toRangeMode) {
    if (toRangeMode) {
        if (ammo <= 0) return;
        // Must come first, as SetIfSkirmishMode returns at once without it.
        hasAmmo = true;
        if (!isSkirmishMode) SetIfSkirmishMode();
        return;
    }
    isRangeAttacking = hasAmmo = isKeepDistance = false;
    cancelCall(&UnitMovement::SkirmishMode);
    ExitSkirmishMode();
    if (isCantabricCircle) EndCantabricCircle();
    if (isReducedColl) setReducedCollider(false);
}

void UnitMovement::meetFriend(UnitMovement& other, Vec2 contact) {
    const bool givesWay =
        isKeepDistance || isRangeAttacking || (movingTowardsClick && unitType == UnitType::S) || isCantabricCircle;
    if (!givesWay || isSiegeDefender) return;
    if (other.isSkirmishMode != isSkirmishMode) letPass(contact);

    const auto theirs = other.myCantabricCircle;
    if (!theirs || theirs == myCantabricCircle) return;
    CantabricCircles& circles = *mainScript->cantabricCircles;
    if (myCantabricCircle) {
        // When both units handle the contact, the lower id does the merging, so the same two rings
        // are not merged twice.
        if (object().id() < other.object().id()) circles.MergeCantCircles(myCantabricCircle, theirs);
    } else if (canCantCircle && isCav && !isRouting()) {
        circles.AddUnitToCantCircle(*this, *theirs);
        StartCantabricCircle(theirs);
    }
}

// Each call restarts the timers, but the sideways impulse is given once per passing. Contacts at
// seconds 0 and 3 bring the check at 7, and the collider starts to grow back at 8.
void UnitMovement::letPass(Vec2 contact) {
    if (!isLettingPass) rb->addRelativeImpulse(object().right() * (contact.x < position().x ? 2.0f : -2.0f));
    isLettingPass = true;
    cancelCall(&UnitMovement::CheckLettingPass);
    cancelCall(&UnitMovement::GrowCollAgain);
    callAfter(4, &UnitMovement::CheckLettingPass);
    if (!isReducedColl && !isRouting()) setReducedCollider(true);
}

void UnitMovement::CheckLettingPass() {
    if (std::exchange(isLettingPass, false)) callAfter(1, &UnitMovement::GrowCollAgain);
}

void UnitMovement::GrowCollAgain() {
    // A routing unit keeps the collider it has.
    if (!isRouting()) setReducedCollider(false);
}

// The drawing order changes at once, while the radius is eased by resizeCollider.
void UnitMovement::setReducedCollider(bool reduced) {
    isReducedColl = reduced;
    sprRend->sortingOrder = sprRendBackground->sortingOrder =
        reduced ? BattleOrder::UnitLettingPass : BattleOrder::Unit;
    resizeCollider(reduced ? kLettingPassRadius : defaultCollRadius);
}

// The flag and the ring are set before the routine starts, because its loop tests the one and
// reads the other. The former control routine is stopped so that two of them do not steer the unit
// at once.
void UnitMovement::StartCantabricCircle(std::shared_ptr<CantabricCircle> myCantCircle) {
    isCantabricCircle = true;
    myCantabricCircle = std::move(myCantCircle);
    controlCoroutine.stop();
    CanFindTarget();
    controlCoroutine = startRoutine(MoveInCantabricCircle());
}

Routine UnitMovement::MoveInCantabricCircle() {
    ChangeMoveMode(MoveMode::Run);
    atClickPosition = false;
    // These flags lead steer() into its branch for ordered moves, which comes before backing away
    // and melee.
    controledByPlayer = movingTowardsClick = true;
    rotationSpeed = kRidingTurnSpeed;
    // Tested again after each frame, before the ring is read, since EndCantabricCircle may have
    // emptied the pointer meanwhile.
    while (isCantabricCircle && hasAmmo && !inCombat) {
        const Vec2 centre = myCantabricCircle->cantCircleObj->position();
        const Vec2 outwards = normalized(position() - centre);
        // Aims at the nearest point of the ring plus a lead at right angles, which makes the ride
        // counterclockwise and draws a stray rider in. With the centre at (0, 0), radius 2 and the
        // rider at (3, 0), the aim is (2, 0.6).
        steerTowards(centre + myCantabricCircle->circleRadius * outwards + kRidingLead * Vec2{-outwards.y, outwards.x});
        co_await nextFrame();
    }
    ControlCoroutineCleanUp();
}

void UnitMovement::EndCantabricCircle() {
    isCantabricCircle = false;
    // The ring must be left while the pointer still holds it.
    if (myCantabricCircle) mainScript->cantabricCircles->RemoveUnitFromCantCircle(*this, *myCantabricCircle);
    myCantabricCircle = nullptr;
    rotationSpeed = defaultRotSpeed;
}

}  // namespace velmora
