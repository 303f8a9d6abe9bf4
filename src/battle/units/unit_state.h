#pragma once

#include <array>
#include <memory>

#include "battle/maps/battlefield.h"
#include "battle/units/orders.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "shell/state/counter_face.h"

// The fields of UnitMovement, a group for each topic.

namespace velmora {

class ParticleSystem;
class UnitMovement;
struct CantabricCircle;

inline constexpr float kUnitScale = 0.6f;
inline constexpr float kFullStamina = 100;
/// The search radius that covers the whole field.
inline constexpr float kFarDetectRadius = 30;
inline constexpr float kFootDetectRadius = 1.4f;
/// How near to its destination an ordered move ends.
inline constexpr float kOrderPrecision = 0.3f;
/// A unit with room to run goes this much faster than its run speed.
inline constexpr float kRunBoost = 1.2f;
/// Skirmishers back away from an enemy that is nearer than their range divided by this.
inline constexpr float kKeepDistanceDivisor = 1.8f;
/// Riders who are getting off their horses can neither move nor be pushed.
inline constexpr float kDismountingMass = 200;
/// For each blow dealt or taken, on top of the level.
inline constexpr int kExperiencePerBlow = 8;
/// Below each of these numbers of soldiers a unit is in its next band of strength.
inline constexpr std::array<float, 3> kStrengthThresholds{850, 600, 350};

/// The parts of a unit's object. Those made during the battle are empty until then.
struct UnitParts {
    Ref<Body> rb;
    Ref<Collider> coll;
    Ref<SpriteRenderer> sprRendBackground, sprRendShadow;
    Ref<CounterFace> sprRend, dismountedCavSprRend;
    Ref<Object> whiteFlag;
    /// Active while the unit is selected.
    Ref<Object> selectionSprite;
    Ref<Object> smokePartFront, smokePartBack, smokePartLeft, smokePartRight;
    Ref<Object> smokeAtMove, speedPart, campRaidPart;
    /// The general's banner.
    Ref<SpriteRenderer> flagObj;
    Ref<SpriteRenderer> weapon, weaponExtra, shield;
    /// The pictures that those are made from; empty for arms that do not show.
    Sprite weaponPref, shieldPref;
    /// The escort points of the player's general.
    std::array<Ref<Object>, kCompanionSlots> companionTransf;
};

/// The unit's side, and whom it looks for.
struct UnitSide {
    bool playerUnit = false;
    int myTeam = kPlayerTeam, myCampIndex = kPlayerTeam, enemyCampIndex = kEnemyTeam;
    int myLayerInt = 0, enemyLayerInt = 0, friendCampL = 0, enemyCampL = 0;
    LayerMask enemyLayer = 0, friendlyLayer = 0, cavChargeLayer = 0;

    Ref<UnitMovement> target;
    bool canFindFarTarget = false;
    /// The search circle grows to `detectRadius` and starts again.
    float detectRadius = 0, currentDetectionRadius = 0, minDetectRadius = 0;
};

/// The modes in force, the three battle plans and the manoeuvres they start.
struct UnitOrders {
    CombatMode combatMode = CombatMode::Balanced;
    /// Change it through ChangeMoveMode once the battle runs.
    MoveMode moveMode = MoveMode::Walk;
    CombatMode combatModeI{}, combatModeII{}, combatModeIII{};
    MoveMode moveModeI{}, moveModeII{}, moveModeIII{};
    SpecialMovement MMMI{}, MMMII{}, MMMIII{};

    bool isSpecialMovementOrder = false;
    bool isMoveLeft = false, isMoveRight = false, isMoveBack = false, isMoveToHQ = false;
    Vec2 targetHQdir;

    GridCell unitCell;
    Vec2 myStartPos;
    bool isReserve = false;

    bool canCompanion = false, isCompanion = false, atCompPos = false;
    /// The first seconds of an escort, in which the unit ignores enemies.
    bool isWayToCompanion = false;
    Ref<Object> targetAsCompanion;

    Vec2 arrowEndPoint;
    RoutineHandle arrowCoroutine;
};

/// Speeds, headings and the ordered move.
struct UnitSteering {
    float acceleration = 0, maxDefaultSpeed = 0, maxRunSpeed = 0;
    float maxCombatDefaultSpeed = 0, combatDefaultAcceleration = 0, pushMaxDefaultSpeed = 0;
    float maxCombatSpeed = 0, combatAcceleration = 0, pushMaxSpeed = 0;

    float defaultRotSpeed = 55, rotationSpeed = defaultRotSpeed;
    /// The heading at rest, and the one that a target or an order asks for.
    float defaultRotDirection = 0, rotationZ = 0;
    bool isHardTurn = false;

    Vec2 targetToGo;
    /// An order steers the unit, whichever side gave it.
    bool controledByPlayer = false;
    bool movingTowardsClick = false, atClickPosition = true;
    /// For a while after an order, meeting the enemy does not end the move.
    bool priorityControlOverDefault = false;
    float defenseModMove = 1;
    /// How long the unit has been held up just short of its destination.
    float jammedSeconds = 0;
    /// The one movement routine; a new order stops it.
    RoutineHandle controlCoroutine;

    Ref<UnitMovement> friendlyInFront;
    bool friendlyInFrontinCombat = false, friendlyInFrontPushing = false, turnAway = false;
    bool isGoingAroundFriendly = false;
    Vec2 aroundFriendlyDir;

    float defaultCollRadius = 0.5f;
    RoutineHandle colScaleCoroutine;
};

/// Who touches the unit, and what it deals and withstands.
struct UnitMelee {
    /// Also set during a charge.
    bool inCombat = false;
    Ref<UnitMovement> enemyBack, enemyLeft, enemyRight;
    int eUp = 0, eBack = 0, eLeft = 0, eRight = 0, enemiesCounter = 0;
    Ref<Collider> hitFBack, hitFLeft, hitFRight;
    float FB1 = 1, FB2 = 1, FB3 = 1, friendlyBonusAttckDef = 1;

    float defaultDamage = 0, damage = 0, finalDamage = 0, anticavDmg = 0, dmgCM = 1;
    float defaultDefense = 0, defense = 0, defenseCM = 1, defModEnemiesCount = 1;
    /// An enemy unit has turned defensive because it is flanked.
    bool formingLine = false;

    /// The next tick surges; otherwise it recoils.
    bool resetMove = false;
    /// The speed factors of surge and recoil, for each combat mode in turn.
    std::array<float, 6> _pushForcesByType{};

    float stamina = kFullStamina, stamMod = 1, stamTotalReduction = 0;
    float stamRedWalk = 0, stamRedRun = 0, stamRedCombat = 0;
};

struct UnitCharge {
    /// Mounted, elephants included.
    bool isCav = false;
    bool canCharge = false, canRepeatCharge = false, isCharging = false, isReducingMomentum = false;
    float canChargeTimer = 0, chargeDuration = 0;
    float maxChargeSpeed = 0, currentMaxChargeSpeed = 0, chargeAcceleration = 0, chargeRed = 0;
    float chargeMod = 0, chargeMultPerType = 1;
    /// The defence factor after running into spears or pikes.
    float chargeVSphalanx = 1;
};

/// Missiles, skirmishing and the cantabrian circle.
struct UnitRanged {
    /// Has ammunition and is allowed to use it.
    bool hasAmmo = false;
    bool isRangeAttacking = false;
    int ammo = 0, reloadingTime = 0, myProjIndex = 0;
    float rangeDamage = 0, rangeAttackDistance = 0, rangeParticleInterval = 0;
    Ref<ParticleSystem> projectilesSystem;

    bool isSkirmishMode = false, isKeepDistance = false;
    bool isLettingPass = false, isReducedColl = false;
    bool canCantCircle = false, isCantabricCircle = false;
    std::shared_ptr<CantabricCircle> myCantabricCircle;
};

/// Losses, morale, rout and rage.
struct UnitMorale {
    /// Soldiers alive.
    float health = 0;
    bool isTakingDamage = false;
    /// Hits since the health factors were worked out; the first hit works them out.
    int receiveDmgCounter = 5;
    bool changedSpriteBroken1 = false, changedSpriteBroken2 = false, changedSpriteBroken3 = false;
    float dmgHealthMod = 0;

    float morale = 0, maxMorale = 0, moraleMod_health = 0;
    float moraleMod_HQ = 1, moraleCamp = 1, rangeDmgMorale = 1, elephantDmgMorale = 1;
    float moraleMod_1_back = 0, moraleMod_1_left = 0, moraleMod_1_right = 0, moraleMod_friendlyClose = 1;
    float moraleMod_2_back = 0, moraleMod_2_left = 0, moraleMod_2_right = 0, moraleMod_enemyClose = 1;

    float retreatRotation = 0;
    RoutineHandle retreatCoroutine;
    float comeBackChanse = 0, comeBackChanseLimit = 0;
    bool mightComeBack = false, alreadyRetreatdOnce = false;
    /// Dead, or fled from the field.
    bool isGone = false;

    bool isRage = false, wasRage = false;
    float rotationZ_rage = 0;
};

/// The ground under the unit, the walls and the camps.
struct UnitTerrain {
    enum class RaidDecision { Undecided, Raids, DoesNotRaid };

    float forestMod = 1, waterMod = 1;
    float TBlowWater = 1, TBforest = 1, onWallsModifier = 1, terrainBonus = 1;
    float defaultMass = 1.4f, wallMass = 1, forestMass = 1, waterMass = 1, deepWaterMass = 1, rocksMass = 1;
    float drownTimer = 0;

    bool canDeployLadders = false, isClimbingWall = false, isInsideWall = false, isAtGate = false;
    bool isSiegeDefender = false;
    float wallCollSecurityCheck = 0;

    bool isInMyCamp = false, isGoingToDefendCamp = false, isDefendingCamp = false;
    bool isInEnemyCamp = false, isGoingToAttackCamp = false, isAttackingCamp = false;
    RaidDecision decidedToRaid = RaidDecision::Undecided;
};

/// Hiding, entering from the flank, and the weapons on show.
struct UnitAppearance {
    bool isHidden = false, isAlreadyHidden = false;
    RoutineHandle hideCoroutine;
    /// The opacity that all its pictures share.
    float visibility = 1;

    /// Joins a marathon battle under way: it fades in and starts by itself.
    bool isBoss = false;
    /// A flanking unit, until it has entered the field.
    bool isSurround = false;
    int surroundOrder = 0;

    bool isPhalanx = false, isSpearmen = false, isSarissaDown = false;
    bool canWeapon = false, hasWeapon = false, isWeaponAnimation = false;
    bool canShield = false, hasShield = false, isShieldAnimation = false;
    RoutineHandle phalanxCoroutine, weaponCombatCoroutine;
};

}  // namespace velmora
