/*
 * Fights the unit's melee in ticks one second apart. A tick probes the front, the back and both
 * sides for enemies and strikes what it finds, then either holds the melee or considers a charge,
 * and at the end works out the factors for damage, defence, morale and stamina. Its blows
 * therefore use the factors that the tick before left behind. The probes and the sum-up share the
 * e-counts and the FB values, so their order matters.
 */
#include "battle/units/unit_movement.h"
#include "shell/audio/audio_manager.h"

namespace velmora {
namespace {

constexpr float kEnemyProbeRadius = 0.18f;
constexpr float kFriendProbeRadius = 0.12f;

constexpr EnumArray<CombatMode, float> kDefenceByMode{1, 0.7f, 1.3f, 1};
constexpr EnumArray<CombatMode, float> kDamageByMode{1, 1.35f, 0.65f, 1};
// Indexed by the number of sides that have an enemy, 0 to 4.
constexpr std::array<float, 5> kDefenceByEnemies{1, 1, 0.9f, 0.8f, 0.5f};
/// By the type that is charged. Elephants are not shaken by a charge at all.
constexpr EnumArray<UnitType, float> kChargeShock{6, 3, 3, 2, 8, 2};

}  // namespace

Routine UnitMovement::EnemyAndFriendlyDetections(float delayStartCoroutine) {
    co_await seconds(delayStartCoroutine);
    while (!isRouting()) {
        combatTick();
        co_await seconds(1);
    }
}

void UnitMovement::combatTick() {
    fightFront();
    eBack = fightSide(backwardTransf, enemyBack, *smokePartBack);
    eLeft = fightSide(leftTransf, enemyLeft, *smokePartLeft);
    eRight = fightSide(rightTransf, enemyRight, *smokePartRight);
    const auto& dread = unitReference->_moraleModEnemyCount;
    moraleMod_2_left = eLeft ? dread[0] : 0;
    moraleMod_2_right = eRight ? dread[1] : 0;
    moraleMod_2_back = eBack ? dread[2] : 0;
    shootIfAble();
    // One of those blows may have ended the battle.
    if (!battleStart) return;

    if (inCombat) {
        holdMelee();
        pushAndRecoil();
    } else {
        considerCharge();
        watchFriendAhead();
    }
    sumUpTick();
}

UnitMovement* UnitMovement::enemyAt(Vec2 probe) const {
    // Reporting nobody here switches off all four probes at once, for a companion on its way and
    // outside the battle.
    if (isWayToCompanion || !battleStart) return nullptr;
    return of(overlapCircle(object().transformPoint(probe), kEnemyProbeRadius, enemyLayer));
}

Collider* UnitMovement::friendAt(Vec2 probe) const {
    // A phalanx's own collider reaches its front probe.
    for (Collider* found : overlapCircleAll(object().transformPoint(probe), kFriendProbeRadius, friendlyLayer))
        if (found != coll) return found;
    return nullptr;
}

void UnitMovement::engage() {
    if (!inCombat) EnterCombatSet();
    if (!canFindFarTarget) CanFindTarget();
    isRangeAttacking = false;
    currentDetectionRadius = 0;
}

void UnitMovement::fightFront() {
    UnitMovement* enemy = enemyAt(fowardTransf);
    if (!enemy) {
        if (!inCombat) return;
        eUp = 0;
        if (isCharging) return;
        target = nullptr;
        smokePartFront->setActive(false);
        isWeaponAnimation = false;
        return;
    }

    engage();
    if (isReserve && !isRage) {
        ChangeMoveMode(MoveMode::Walk);
        RemoveMeFromReserve();
    }
    smokePartFront->setActive(true);
    if (enemy != target) AssignTarget(*enemy);
    eUp = 1;
    if (target) strike(*target, true);
    if (canWeapon && !hasWeapon)
        InstantiateEquipmentVisual(EquipmentMoment::EnemyInFront);
    else if (hasWeapon && (isSarissaDown || !isPhalanx))
        AnimateEquipmentVisual();
}

int UnitMovement::fightSide(Vec2 probe, Ref<UnitMovement>& enemy, Object& dust) {
    enemy = enemyAt(probe);
    dust.setActive(enemy != nullptr);
    if (!enemy) return 0;
    engage();
    detectRadius = kFarDetectRadius;
    strike(*enemy, false);
    return 1;
}

void UnitMovement::strike(UnitMovement& enemy, bool isFront) {
    enemy.ReceiveDamage(CalculateDamage(enemy, isFront), false, unitType == UnitType::EL);
    unitReference->battleObtainedExp += unitReference->expGrowth + kExperiencePerBlow;
}

float UnitMovement::CalculateDamage(const UnitMovement& targetScript, bool isFront) {
    const UnitType type = targetScript.unitType;
    const bool isHeavyMount = type == UnitType::HC || type == UnitType::HQ || type == UnitType::EL;
    // Spears and pikes tell against horse: on foot against any mounted target, in the saddle against the heavy mounts.
    const bool antiCavalryCounts = isFront && (isCav ? isHeavyMount : targetScript.isCav);
    const float base = damage + (antiCavalryCounts ? anticavDmg : 0);
    // The shock applies only to a mounted charge: a chargeMultPerType of 0.5 against a shock of 6
    // triples the blow.
    const float shock = isCav && isCharging && type != UnitType::EL ? chargeMultPerType * kChargeShock[type] : 1;
    // With a base of 10 and the other factors at 1, a phalanx that faces the attacker takes 5, and
    // one caught from another angle takes 15. The 0.8 is the cosine of about 37 degrees.
    const float pikes = !targetScript.isPhalanx ? 1 : targetScript.IsFacingTarget(*this, 0.8f) ? 0.5f : 1.5f;
    finalDamage = shock * base * dmgCM * friendlyBonusAttckDef * terrainBonus * pikes * dmgHealthMod * stamMod;
    return finalDamage;
}

void UnitMovement::CalculateDefense() {
    defense = defaultDefense * friendlyBonusAttckDef * terrainBonus * defenseCM * defModEnemiesCount * defenseModMove *
              stamMod * chargeVSphalanx;
}

void UnitMovement::holdMelee() {
    hitFBack = friendAt(backwardTransf);
    hitFLeft = friendAt(leftTransf);
    hitFRight = friendAt(rightTransf);
    // Friends on all three sides give 1.2 * 1.05 * 1.05 = 1.323, which raises both damage and
    // defence through friendlyBonusAttckDef.
    FB1 = hitFBack ? 1.2f : 1;
    FB2 = hitFLeft ? 1.05f : 1;
    FB3 = hitFRight ? 1.05f : 1;
    moraleMod_1_back = hitFBack ? 18 : 0;
    moraleMod_1_left = hitFLeft ? 10 : 0;
    moraleMod_1_right = hitFRight ? 10 : 0;

    // An enemy in front already is the target. Without one the unit turns to a side, then to its
    // back, and leaves combat if nobody is there and it is not charging. Between left and right
    // randomNumber decides; it is fixed for the battle, so a unit keeps the same preference.
    if (eUp) return;
    if (eRight && (!eLeft || randomNumber <= 5))
        AssignTarget(*enemyRight);
    else if (eLeft)
        AssignTarget(*enemyLeft);
    else if (eBack)
        AssignTarget(*enemyBack);
    else if (!isCharging)
        ExitCombatSet();
}

void UnitMovement::pushAndRecoil() {
    // Flips on each tick, so surge and recoil alternate. The force table holds a pair for each
    // combat mode: mode 2 reads entry 4 on a surge and entry 5 on a recoil. A climbing unit keeps
    // a forward acceleration on both.
    const bool surges = std::exchange(resetMove, !resetMove);
    const float factor =
        isClimbingWall ? (surges ? 2 : 1.5f) : _pushForcesByType[2 * toInt(combatMode) + (surges ? 0 : 1)];
    maxCombatSpeed = maxCombatDefaultSpeed * factor;
    combatAcceleration = surges || isClimbingWall ? combatDefaultAcceleration : -combatDefaultAcceleration;
}

void UnitMovement::sumUpTick() {
    friendlyBonusAttckDef = FB1 * FB2 * FB3;
    enemiesCounter = eUp + eBack + eLeft + eRight;
    if (!playerUnit) {
        const bool isFlanked = eLeft || eRight;
        // formingLine carries the flanking over to the next tick: a flanked tick gives Defensive,
        // the first one without it Balanced, and after that the mode is left alone.
        if (isFlanked || formingLine) combatMode = isFlanked ? CombatMode::Defensive : CombatMode::Balanced;
        formingLine = isFlanked;
    }
    defenseCM = kDefenceByMode[combatMode];
    dmgCM = kDamageByMode[combatMode];
    defModEnemiesCount = kDefenceByEnemies[enemiesCounter];
    // Shares the strength among the enemies for the next tick: a defaultDamage of 30 against three
    // gives blows of 10. The minimum of 1 avoids a division by zero when there is no enemy.
    damage = defaultDamage / float(std::max(enemiesCounter, 1));
    CalculateDefense();
    updateMorale();

    const EnumArray<MoveMode, float> lossOnTheMove{stamRedWalk, stamRedRun, -0.3f};
    // A negative value is a gain, since spendStamina subtracts it.
    stamTotalReduction = inCombat || isRangeAttacking ? stamRedCombat
                         : friendlyInFrontinCombat    ? -0.1f
                                                      : lossOnTheMove[moveMode];
    spendStamina(stamTotalReduction);
}

void UnitMovement::spendStamina(float loss) {
    stamina = std::clamp(stamina - loss, 0.0f, kFullStamina);
    // Runs from 0.6 when exhausted to 1 when fresh; at half stamina it is 0.8.
    stamMod = 0.6f + 0.4f * stamina / kFullStamina;
}

void UnitMovement::EnterCombatSet() {
    setFieldSound(AudioLoop::Combat);
    inCombat = true;
    if (myCantabricCircle) EndCantabricCircle();
    rb->mass = 2 * defaultMass;
    cancelCall(&UnitMovement::LateDecideToRaidCamp);
    isSiegeDefender = false;
    if (isGoingToAttackCamp && !priorityControlOverDefault) StopCampAttack();
    stopGoingAround();
}

void UnitMovement::ExitCombatSet() {
    // ChangeMoveMode leaves the sound alone during combat, so a mode chosen meanwhile becomes
    // audible only here.
    updateFieldSound(moveMode);
    lowerShield();
    rb->mass = defaultMass;
    // EnterCombatSet cancels this call, so a new fight within 3 seconds puts the decision off
    // again.
    callAfter(3, &UnitMovement::LateDecideToRaidCamp);
    if (isDefendingCamp && !isInMyCamp) {
        isDefendingCamp = false;
        isGoingToDefendCamp = true;
    }
    if (isGoingToDefendCamp) GoToDefendCamp();
    inCombat = false;
}

}  // namespace velmora
