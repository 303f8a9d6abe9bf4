/*
 * Decides when an elephant runs wild, plays out its rage, and turns riders into foot soldiers.
 * Rage widens the enemy mask to both armies, picks a random victim within reach in each phase and
 * ends in a retreat. Dismounting changes the unit's abilities, speed and stamina costs at once,
 * while its mass and, except for an HQ unit, its picture take 5 seconds to follow.
 */
#include "battle/maps/battle_layers.h"
#include "battle/units/battle_effects.h"
#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"
#include "platform/random.h"
#include "platform/renderers.h"
#include "shell/audio/audio_manager.h"

namespace velmora {
namespace {

constexpr float kRageScore = 20;
constexpr float kRageRadius = 2;
constexpr float kRagePhaseSeconds = 2;
constexpr int kRagePhases = 16;
constexpr float kDismountSeconds = 5;

}  // namespace

void UnitMovement::CheckElpehantRage() {
    // A maxMorale of 0 counts as no spirit at all, which also avoids dividing by it.
    const float spirit = maxMorale == 0 ? 0 : clamp01(morale / maxMorale);
    const float score = (10.2f - float(unitReference->lvl)) + (11 - 11 * clamp01(health / kFullStrength)) +
                        (4 - 4 * clamp01(stamina / kFullStamina)) + (14 - 14 * spirit);
    // At half strength, stamina and morale these add 5.5 + 2 + 7 = 14.5, so a unit of lvl 4 rages
    // at 20.7 while one of lvl 5 holds at 19.7.
    if (score <= kRageScore) return;
    isRage = true;
    startRoutine(StartElephantsRage());
}

void UnitMovement::turnOnEveryone() {
    using Layer = PhysicsLayer;
    // Takes the elephant off the two layers that the widened enemy mask adds below. myLayerInt has
    // to change as well, because UnhideUnit puts the unit back on that layer.
    object().layer = myLayerInt = playerUnit ? Layer::RagingPlayerElephant : Layer::RagingEnemyElephant;
    enemyLayer |= layerMask(Layer::PlayerUnits, Layer::EnemyUnits);
    friendlyLayer = 0;
    moveMode = MoveMode::Run;
    combatMode = CombatMode::Aggressive;
    if (isReserve) RemoveMeFromReserve();
    if (isCompanion) endEscort();
}

Routine UnitMovement::StartElephantsRage() {
    wasRage = true;
    playSound(AudioIndex::ElephantRage);
    dropSelection();
    turnOnEveryone();
    const Color own = sideColorOf(myTeam);
    Color from = own;
    Color to = sideColorOf(1 - myTeam);

    // At most 16 phases of 2 seconds, so 32 seconds. With a single victim throughout, counter goes
    // 0, 3, 6 and on to 15, which makes 6 phases or 12 seconds.
    for (int counter = 0; counter < kRagePhases; ++counter) {
        const auto around = overlapCircleAll(position(), kRageRadius, enemyLayer);
        if (around.empty()) break;
        rotationZ_rage = angleOf(rng().pick(around)->object().position() - position());
        // With a single victim the fury burns out three times as fast.
        if (around.size() == 1) counter += 2;
        playFury(object(), kRagePhaseSeconds);
        for (float elapsed = 0; elapsed < kRagePhaseSeconds; elapsed += deltaTime()) {
            sprRendBackground->color = lerpClamped(from, to, elapsed / kRagePhaseSeconds).withAlpha(visibility);
            co_await nextFrame();
        }
        std::swap(from, to);
    }
    isRage = false;
    sprRendBackground->color = own;
    Retreat();
}

void UnitMovement::DismountUnit() {
    if (!canDismount()) return;
    // isCav falls at once, so canDismount refuses a second call while the change is still under
    // way.
    isCav = canCharge = isCharging = canRepeatCharge = false;
    canDeployLadders = true;
    cancelCall(&UnitMovement::PerformRepeatedCharges);
    if (unitType == UnitType::HQ) {
        rb->mass = kDismountingMass;
        callAfter(kDismountSeconds, &UnitMovement::HQdismountTimer);
    } else {
        unitType = unitType == UnitType::LC ? UnitType::LI : UnitType::HI;
        startRoutine(SwitchCavToInf());
    }
    unitReference->ChangeNameWhenDismounted();
    if (mainScript->selectedUnitScript == this) mainScript->ShowUnitName(*this);

    // An HQ unit keeps its unitType and takes the values of HI here.
    const UnitType onFoot = unitType == UnitType::LI ? UnitType::LI : UnitType::HI;
    forestMod += 0.2f;
    waterMod += 0.5f;
    maxRunSpeed = unitReference->runSpeed = templateOf(onFoot).maxRunSpeed;
    takeStaminaCosts(onFoot);
    minDetectRadius = kFootDetectRadius;
    if (!canFindFarTarget) detectRadius = kFootDetectRadius;
    updateFieldSound(moveMode);
}

Routine UnitMovement::SwitchCavToInf() {
    dismountedCavSprRend =
        sprRendBackground->object().createChild("Dismounted").add<CounterFace>(sprRend->size, BattleOrder::Unit);
    showStrength();
    rb->mass = kDismountingMass;
    for (float elapsed = 0; elapsed < kDismountSeconds; elapsed += deltaTime()) {
        dismountProgress_ = elapsed / kDismountSeconds;
        setVisibility(visibility);
        co_await nextFrame();
    }
    dismountProgress_ = 1;
    setVisibility(visibility);
    // A fight may have begun or ended during the change, so the mass is chosen only now, doubled
    // in combat as EnterCombatSet does it.
    if (inCombat)
        rb->mass = 2 * defaultMass;
    else
        CalculateTerrainModifiers();
}

void UnitMovement::HQdismountTimer() {
    rb->mass = defaultMass;
}

}  // namespace velmora
