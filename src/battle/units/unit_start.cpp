/*
 * Takes a unit from its stats and template to a running fighter. AssignUnitsStatsFromReference
 * copies the stats and the shared managers, setUp derives side, layers and values per type, and
 * CallUnitStartBattle places the unit, frees its body and starts its routines. The stats must come
 * first: setUp builds on chargeMod, and the start of skirmishing reads hasAmmo and the range.
 * StopCoroutines ends the activity, and the sound helpers keep the unit's loop in step with its
 * movement.
 */
#include "battle/maps/battle_layers.h"
#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/random.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/audio/audio_manager.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

// The table below fills this by position, so a field added or moved here shifts the numbers in its
// rows.
struct TypeValues {
    /// Stamina lost in a second.
    float walk, run, combat;
    float chargeSpeed, chargeDuration, chargeMultiplier, chargeSlowing;
    float rallyLimit;
    float radius;
    std::array<float, 6> pushForces;
};

// Rows are looked up by UnitType and must stand in the order of its enumerators. In the first row
// 0.24 is the charge speed, the two zeros are duration and multiplier, 2 is the slowing, 25 the
// rally limit and 0.5 the radius.
constexpr EnumArray<UnitType, TypeValues> kTypeValues{
    TypeValues{0.06f, 0.4f, 0.2f, 0.24f, 0, 0, 2, 25, 0.5f, {0.9f, 0.5f, 1.2f, 0.2f, 0.45f, 0.45f}},
    TypeValues{0.07f, 0.5f, 0.21f, 0.25f, 0, 0, 2, 18, 0.5f, {1.0f, 0.5f, 1.3f, 0.2f, 0.5f, 0.5f}},
    TypeValues{0.04f, 0.24f, 0.2f, 0.45f, 5, 1.1f, 0.3f, 22, 0.5f, {1.05f, 0.5f, 1.35f, 0.2f, 0.55f, 0.5f}},
    TypeValues{0.027f, 0.26f, 0.21f, 0.49f, 5.2f, 1.3f, 0.26f, 18, 0.5f, {1.1f, 0.5f, 1.4f, 0.2f, 0.6f, 0.6f}},
    TypeValues{0.05f, 0.36f, 0.17f, 0.22f, 0, 0, 2, 26, 0.4f, {0.85f, 0.5f, 1.15f, 0.2f, 0.4f, 0.4f}},
    TypeValues{0.045f, 0.26f, 0.21f, 0.52f, 5.3f, 1.3f, 0.25f, 18, 0.5f, {1.1f, 0.5f, 1.4f, 0.2f, 0.6f, 0.6f}},
    TypeValues{0.05f, 0.6f, 0.27f, 0.46f, 5.5f, 1.5f, 0.15f, 28, 0.5f, {1.2f, 0.5f, 1.5f, 0.2f, 0.7f, 0.6f}},
};

/// By battle type and team.
constexpr EnumArray<BattleType, std::array<float, 2>> kRestHeadings{{{0, 180}, {0, 90}, {90, -90}}};

// Has one entry more than kStrengthThresholds, for the band above them all. With 700 soldiers,
// between 850 and 600, the factor is 0.85.
constexpr std::array<float, 4> kDamageByBand{1, 0.85f, 0.6f, 0.5f};
constexpr float kMountedDetectRadius = 2.2f;
constexpr float kBossFadeIn = 3;

}  // namespace

// A null collider gives null, so the result of a cast can be passed in without a check.
UnitMovement* UnitMovement::of(const Collider* collider) {
    return collider ? collider->object().get<UnitMovement>() : nullptr;
}

void UnitMovement::AssignUnitsStatsFromReference() {
    const UnitsReference& stats = *unitReference;
    // A unit can be struck before its own first tick, so its defence must not start at zero.
    damage = defaultDamage = stats.attack;
    defense = defaultDefense = stats.defense;
    morale = maxMorale = stats.morale;
    rangeDamage = stats.rangeAttack;
    rangeAttackDistance = stats.rangeAttackDistance;
    rangeParticleInterval = stats.rangeParticleInterval;
    ammo = stats.ammo;
    hasAmmo = ammo > 0;
    anticavDmg = stats.equipModTotal[EquipmentModifier::AntiCavalry];
    forestMod = stats.forestMod;
    waterMod = stats.waterMod;
    chargeMod = stats.chargeMod;
    maxRunSpeed = stats.runSpeed;
    myAudioIndex = AudioLoop::None;

    auto& registry = record<UnitsListBattle>();
    // The search runs while the registry has no manager; later units reuse the one found.
    if (!registry.audioManagerScript) registry.audioManagerScript = findFirst<AudioManager>();
    mainScript = registry.battleScript;
    audioManager = registry.audioManagerScript;
}

void UnitMovement::onStart() {
    setUp();
}

// Both onStart and CallUnitStartBattle come here, and the flag lets the first of them do the work.
// unitType must be set before takeSide, which registers HQ units, and before takeTypeValues, which
// looks up its row. The Hidden layer is given after takeSide, which would otherwise overwrite it.
void UnitMovement::setUp() {
    if (std::exchange(isSetUp_, true)) return;
    const BattleType battleType = record<LocalCampaignSave>().battleType;
    unitType = unitTemplate->unitType;
    takeSide();
    takeTypeValues();

    sprRendBackground->color = sideColorOf(myTeam);
    showStrength();
    // Impulses do not move a kinematic body, so these units hold their places until
    // CallUnitStartBattle releases them.
    rb->isKinematic = battleType == BattleType::Normal || (battleType == BattleType::PlayerAmbushes && playerUnit);

    setVisibility(isSurround || isBoss ? 0 : 1);
    // Flankers and bosses keep the heading they already have.
    if (!isSurround && !isBoss) defaultRotDirection = kRestHeadings[battleType][myTeam];
    // Flankers wait beyond the edge, where nobody may aim at them.
    if (isSurround) object().layer = PhysicsLayer::Hidden;
    if (!playerUnit && battleType == BattleType::PlayerAmbushed) HideUnit();
    // A boss starts its battle from inside setUp; the nested call to setUp returns at once because
    // the flag is already set. A randomNumber of 4 gives a delay of 0.4.
    if (isBoss) {
        isAlreadyHidden = true;
        CallUnitStartBattle(float(randomNumber) * 0.1f);
        fadeTo(1, kBossFadeIn);
    }
}

// The object's tag alone decides the side, and the layers, masks and camps follow from it.
void UnitMovement::takeSide() {
    using Layer = PhysicsLayer;
    playerUnit = object().tag == BattleTag::Player;
    myTeam = myCampIndex = playerUnit ? kPlayerTeam : kEnemyTeam;
    // Relies on the two team numbers being 0 and 1.
    enemyCampIndex = 1 - myTeam;
    myLayerInt = playerUnit ? Layer::PlayerUnits : Layer::EnemyUnits;
    enemyLayerInt = playerUnit ? Layer::EnemyUnits : Layer::PlayerUnits;
    // Raging elephants have layers of their own, so the mask has to name one besides the ordinary
    // enemy layer.
    enemyLayer = layerMask(enemyLayerInt, playerUnit ? Layer::RagingEnemyElephant : Layer::RagingPlayerElephant);
    friendlyLayer = layerMask(myLayerInt);
    cavChargeLayer = layerMask(myLayerInt, Layer::Walls);
    friendCampL = playerUnit ? Layer::PlayerCamp : Layer::EnemyCamp;
    enemyCampL = playerUnit ? Layer::EnemyCamp : Layer::PlayerCamp;
    object().layer = myLayerInt;
    // Opposing units surge on alternate ticks.
    resetMove = !playerUnit;

    auto& registry = record<UnitsListBattle>();
    // The conditional picks which registry field is assigned, not which value.
    if (unitType == UnitType::HQ) (playerUnit ? registry.HQscript : registry.HQenemyScript) = this;
}

void UnitMovement::takeTypeValues() {
    acceleration = unitTemplate->acceleration;
    maxDefaultSpeed = unitTemplate->maxDefaultSpeed;
    maxCombatDefaultSpeed = unitTemplate->maxCombatDefaultSpeed;
    combatDefaultAcceleration = unitTemplate->combatDefaultAcceleration;
    chargeAcceleration = 3.5f * combatDefaultAcceleration;
    pushMaxDefaultSpeed = 0.07f * maxCombatDefaultSpeed;
    randomNumber = rng().range(1, 11);
    // Type S starts at a random low count, which spreads the first volleys; others start nearly
    // loaded. With an interval of 8, a start at 10 allows a volley at the first chance, while a
    // start at 3 needs six more counts.
    reloadingTime = unitType == UnitType::S ? rng().range(0, 5) : 10;
    // Without soldiers the factor is zero, whatever the band.
    dmgHealthMod = health > 0 ? kDamageByBand[strengthBand()] : 0;

    const TypeValues& values = kTypeValues[unitType];
    takeStaminaCosts(unitType);
    currentMaxChargeSpeed = maxChargeSpeed = values.chargeSpeed;
    chargeDuration = values.chargeDuration;
    // A chargeMod of 0.2 and a multiplier of 1.1 give 1.3.
    chargeMultPerType = chargeMod + values.chargeMultiplier;
    chargeRed = values.chargeSlowing;
    comeBackChanseLimit = values.rallyLimit;
    defaultCollRadius = values.radius;
    _pushForcesByType = values.pushForces;
    coll->setRadius(defaultCollRadius);
    rb->mass = defaultMass;

    // For riders canCharge is provisional: EnterSkirmishMode takes it away and ExitSkirmishMode
    // gives it back.
    canCharge = isCav = isMounted(unitType);
    canRepeatCharge = isCav && record<UnitsListBattle>().canRepeatChargeTactic;
    canCompanion = playerUnit && isCav && unitType != UnitType::HQ;
    isSpearmen = !isCav && unitReference->weapon() == WeaponItem::Spear;
    isPhalanx = !isCav && unitReference->weapon() == WeaponItem::Sarissa;
    canDeployLadders = !isCav && playerUnit;
}

// The type is an argument, so a unit can be given the costs of a type other than its own.
void UnitMovement::takeStaminaCosts(UnitType type) {
    stamRedWalk = kTypeValues[type].walk;
    stamRedRun = kTypeValues[type].run;
    stamRedCombat = kTypeValues[type].combat;
}

void UnitMovement::CallUnitStartBattle(float delayStartCoroutine) {
    setUp();
    AssignStartPos();
    if (isReserve) AddMeToReserve();
    // A forestMass of 1 means no forest, so enemies standing in one are not revealed here.
    const bool inForest = forestMass != 1;
    if (!playerUnit && !inForest && !isSurround) UnhideUnit();
    rb->isKinematic = false;

    SetCorrectWeaponVisual();
    // The order counts: first this plain radius, then SetIfSkirmishMode, which replaces it for
    // shooters, and at the end detectRadius, which copies the result.
    minDetectRadius = isCav ? kMountedDetectRadius : kFootDetectRadius;
    SetIfSkirmishMode();
    if (record<LocalCampaignSave>().battleType == BattleType::Normal && !isSurround && !isBoss)
        callRepeating(5, 3, &UnitMovement::CheckArmyBehindPoint);
    InstantiateEquipmentVisual(EquipmentMoment::BattleStart);
    ApplyPhaseI();
    // Until this is set, shootIfAble and onFixedUpdate return without moving the unit or shooting.
    battleStart = true;
    if (unitType == UnitType::HQ) raiseBanner();

    startRoutine(MovingFighting());
    startRoutine(EnemyAndFriendlyDetections(delayStartCoroutine));
    detectRadius = minDetectRadius;
    updateFieldSound(moveMode);
}

// Clearing battleStart halts steering and shooting. Dropping the pending calls as well keeps
// something scheduled earlier, such as a volley's landing, from running afterwards.
void UnitMovement::StopCoroutines() {
    battleStart = false;
    stopAllRoutines();
    cancelAllCalls();
    hideDust();
    DesactiveParts();
}

// Type S and units on Hold are silent, and mounted units use one loop for both paces.
void UnitMovement::updateFieldSound(MoveMode mode) {
    if (unitType == UnitType::S || mode == MoveMode::Hold)
        setFieldSound(AudioLoop::None);
    else if (isCav)
        setFieldSound(AudioLoop::CavalryMoving);
    else
        setFieldSound(mode == MoveMode::Walk ? AudioLoop::InfantryWalking : AudioLoop::InfantryRunning);
}

// The manager hears of changes alone, so callers may repeat the same loop at every tick.
// myAudioIndex is updated even when there is no manager.
void UnitMovement::setFieldSound(AudioLoop loop) {
    if (std::exchange(myAudioIndex, loop) != loop && audioManager) audioManager->AddTransformToList(object(), loop);
}

void UnitMovement::playSound(AudioIndex sound, float minVolume) const {
    if (audioManager) audioManager->PlayAudioIndex_SetVolume(sound, position(), minVolume);
}

}  // namespace velmora
