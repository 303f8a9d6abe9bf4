#pragma once

#include <vector>

#include "battle/units/unit_state.h"
#include "battle/units/walls.h"
#include "platform/behaviour.h"
#include "shell/state/units_reference.h"

namespace velmora {

class AudioManager;
class BattleHost;
class CampManager;
enum class AudioIndex;
enum class AudioLoop;

/// One unit on the battlefield: all that it does by itself and on orders. Make one with makeBattleUnit. It looks for
/// targets every frame, steers every physics step and fights once a second; each topic has a source file of its own.
class UnitMovement : public Behaviour,
                     public UnitParts,
                     public UnitSide,
                     public UnitOrders,
                     public UnitSteering,
                     public UnitMelee,
                     public UnitCharge,
                     public UnitRanged,
                     public UnitMorale,
                     public UnitTerrain,
                     public UnitAppearance {
public:
    UnitPtr unitReference;
    const UnitTemplate* unitTemplate = nullptr;
    /// Changes when cavalry dismounts.
    UnitType unitType = UnitType::LI;
    Ref<BattleHost> mainScript;
    Ref<AudioManager> audioManager;
    /// The looping field sound that the unit takes part in.
    AudioLoop myAudioIndex{};
    /// From 1 to 10, for the whole battle.
    int randomNumber = 0;
    bool battleStart = false;

    /// The unit that a collider belongs to, or null.
    static UnitMovement* of(const Collider* collider);

    Vec2 position() const { return object().position(); }
    bool isRouting() const { return combatMode == CombatMode::Fleeing; }
    bool defendsCamp() const { return isDefendingCamp || isGoingToDefendCamp; }
    bool attacksCamp() const { return isAttackingCamp || isGoingToAttackCamp; }
    /// Not flanking, raging or busy with a camp, and so open to the army's movement orders.
    bool isFree() const { return !isSurround && !isRage && !defendsCamp() && !attacksCamp(); }
    /// From 0 at full strength to 3, as the counter shows it.
    int strengthBand() const;
    bool canDismount() const { return isCav && unitType != UnitType::EL; }

    // unit_start.cpp
    void AssignUnitsStatsFromReference();
    /// The first combat tick follows after the delay, so that an army's ticks are spread over the second.
    void CallUnitStartBattle(float delayStartCoroutine);
    /// The battle is decided: the unit stands as it is.
    void StopCoroutines();

    // unit_targets.cpp
    void CanFindTarget();
    void AssignTarget(UnitMovement& newTarget);

    // unit_moves.cpp
    void ChangeMoveMode(MoveMode toWhatMM);
    void MoveAIunitTo(Vec2 moveToPos, bool checkObstacles, MoveMode desiredMMafterMove);
    void XposTactic(float xDifference);
    void AssignStartPos();
    void GoBackToStartPos();
    void AddMeToReserve();
    void RemoveMeFromReserve();
    void MoveToAsReserve(Vec2 moveToPos);
    void StartMovingWhenAmbush(std::vector<Vec2> targetPos);
    void MakeUnitInFrontGiveSpace(bool toRight);
    /// Shoves the unit away from an edge: 0 the top, 1 the left, 2 the right, 3 the bottom.
    void CheckPosition(int dir);

    // unit_orders.cpp
    void ApplyPhaseI();
    void ApplyPhaseII();
    void ApplyPhaseIII();
    void AssignCombatModes_BP(CombatMode i, CombatMode ii, CombatMode iii);
    void ApplyMMM(SpecialMovement whatMMM, float mmmDuration);
    void SpecialMovementOrder(SpecialMovementSide whatMov);
    void ReceiveMessage(MessengerOrder message, Vec2 moveToPos = {});
    void CallMoveToHQ();
    void CallMoveToEnemyHQ();
    void SetArrowPositions();
    void StopArrowPosUpdate();

    // unit_general.cpp
    void StartControlHQ();
    void StopControlHQ();
    /// Called on the general; answers through BattleHost::CheckCompanionResult.
    void CheckingCompanions(int companionSlot);
    /// Start it on the companion itself, so that a rout ends it.
    Routine StartBeingCompanion(Ref<Object> compTar);

    // unit_melee.cpp
    float CalculateDamage(const UnitMovement& targetScript, bool isFront);
    void CalculateDefense();

    // unit_skirmish.cpp
    void SwitchRangeToMeleeMode(bool toRangeMode);
    void StartCantabricCircle(std::shared_ptr<CantabricCircle> myCantCircle);

    // unit_damage.cpp, unit_rout.cpp
    void ReceiveDamage(float receivedDamage, bool fromRangeDmg, bool fromElephants);
    void HQdead_MoraleReduction(Vec2 startPos);
    void Retreat();

    // unit_siege.cpp
    /// The passage of the gate by which the unit would cross the walls; nothing on a map without gates.
    std::optional<GatePassage> ObtainClosestGatePos() const;
    void CallDefendersPositions(Vec2 moveToPos, float rotZ);

    // unit_camps.cpp
    void GoToDefendCamp();
    void StopDefendingCamp();
    void GoToAttackCamp();
    void StopCampAttack();

    // unit_hiding.cpp
    void SetUpSurroundInitial(int surroundOrderCount);
    void BeginSurroundAttack();

    // unit_mounts.cpp
    void DismountUnit();

protected:
    void onStart() override;
    void onFixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& area) override;
    void onTriggerStay(Collider& area) override;
    void onTriggerExit(Collider& area) override;

private:
    /// The four probe points in the unit's own space, 0.44 from its centre in the world.
    static constexpr float kProbeReach = 0.44f / kUnitScale;
    static constexpr Vec2 fowardTransf{0, kProbeReach}, backwardTransf{0, -kProbeReach};
    static constexpr Vec2 leftTransf{-kProbeReach, 0}, rightTransf{kProbeReach, 0};

    enum class EquipmentMoment { BattleStart, Hit, EnemyInFront };

    /// How far out and back a weapon jabs, how fast, and how long it rests at each end.
    struct Thrust {
        float front, back, outSpeed, backSpeed, pause;
    };

    // unit_start.cpp
    void takeSide();
    void takeTypeValues();
    void takeStaminaCosts(UnitType type);
    void setUp();
    void playSound(AudioIndex sound, float minVolume = 0.05f) const;
    void updateFieldSound(MoveMode mode);
    void setFieldSound(AudioLoop loop);

    // unit_targets.cpp
    Routine MovingFighting();
    void searchForTarget();
    void steerTowards(Vec2 point);
    UnitMovement* nearestStandingEnemy() const;
    /// `margin` is the cosine of the widest angle that counts.
    bool IsFacingTarget(const UnitMovement& toWho, float margin) const;

    // unit_steering.cpp
    void steer();
    void turn();
    void push(Vec2 direction, float cap, float strength);
    void turnTo(float angle);
    void CheckHardTurn(float desiredRot);
    void StartHardTurn();
    void EndHardTurn();
    void watchFriendAhead();
    void GoingAroundFriendly(const UnitMovement& friendlyScript);
    void ResetGoingAroundFriendly();
    void stopGoingAround();
    void resizeCollider(float desiredRadius);
    Routine ScaleCollider(float desiredRadius);

    // unit_moves.cpp
    void stopMovement();
    void startMovement(Routine movement);
    void ControlCoroutineCleanUp();
    void PriorityControlOverDefault();
    void beginOrderedMove(Vec2 destination, float prioritySeconds);
    /// Steers towards the point, and ends the ordered move once it is there.
    bool headFor(Vec2 point, float precision);
    Routine MoveToOrder(Vec2 moveToPos, bool checkObstacles, MoveMode desiredMMafterMove, float movePrecision);
    void backAway(Vec2 offset);
    Routine MoveToPositions(std::vector<Vec2> targetPos);
    void IwasAskedToGiveSpace(bool toRight);

    // unit_orders.cpp
    void applyPlan(CombatMode combat, MoveMode move, SpecialMovement manoeuvre);
    void EndSpecialMovementOrder();
    void leaveCampTask();
    void obey(MessengerOrder message, Vec2 moveToPos);
    void moveToGeneral(const UnitMovement* general);
    void CancelMoveToHQ();
    Routine UpdateArrowPos();
    void dropSelection();

    // unit_general.cpp
    Routine ControlMovementHQ();
    void endEscort();

    // unit_melee.cpp
    Routine EnemyAndFriendlyDetections(float delayStartCoroutine);
    void combatTick();
    UnitMovement* enemyAt(Vec2 probe) const;
    Collider* friendAt(Vec2 probe) const;
    void engage();
    void fightFront();
    int fightSide(Vec2 probe, Ref<UnitMovement>& enemy, Object& dust);
    void strike(UnitMovement& enemy, bool isFront);
    void holdMelee();
    void pushAndRecoil();
    void sumUpTick();
    void spendStamina(float loss);
    void EnterCombatSet();
    void ExitCombatSet();

    // unit_charge.cpp
    void considerCharge();
    void StartCharging();
    Routine ReduceChargeMomentum(Ref<UnitMovement> struck);
    Routine DeformCavalrySprite();
    void recoverFromImpact();
    void ResetCharge();
    void PerformRepeatedCharges();
    void DesactiveParts();

    // unit_skirmish.cpp
    void shootIfAble();
    void shootAt(UnitMovement& victim);
    void LandProjectiles();
    void SetIfSkirmishMode();
    void EnterSkirmishMode();
    void ExitSkirmishMode();
    void SkirmishMode();
    void meetFriend(UnitMovement& other, Vec2 contact);
    void letPass(Vec2 contact);
    void CheckLettingPass();
    void GrowCollAgain();
    void setReducedCollider(bool reduced);
    Routine MoveInCantabricCircle();
    void EndCantabricCircle();

    // unit_damage.cpp
    void countLoss(float loss, bool fromRangeDmg);
    void passThreshold();
    void callForHelp();
    void summonArmy();
    void updateHealthFactors();
    void SetBackRangeDmgMorale();
    void SetBackElephantDmgMorale();
    void ReduceMorale();
    void updateMorale();
    void dropDuties();
    void reportGeneralLost();
    void leaveBattle();
    void Die();
    void DesactivateObjectSecure();
    void DesactivateObjectSecure_2();

    // unit_rout.cpp
    Routine Retreating();
    bool hasCampToFleeTo() const;
    Routine fleeToGate(float courageGain, bool needsCamp);
    void fleeTowardsCamp();
    void loseCourage(float amount);
    void gainCourage(float amount);
    void tireInFlight();
    float ObtainRetreatRot_ToPos(Vec2 pos, bool towards) const;
    float ObtainRetreatRot_FromClosestEnemy(const std::vector<Collider*>& colliders) const;
    float veerTowards(float heading) const;
    void ComeBackToFight();
    void DestroyAfterFleeing();

    // unit_terrain.cpp
    void CalculateTerrainModifiers();
    Vec2 offsetFrom(const Collider& area) const;
    bool enterGround(Collider& area);
    void enterDeepWater(const Collider& water);
    void enterPlace(Collider& area);
    bool leaveGround(const std::string& tag);
    void leavePlace(const Object& place);

    // unit_siege.cpp
    void touchWall(const Collider& wall);
    void pushOffWall(const Collider& wall);
    void StartClimbingWall();
    void EndWallBigDebuf();
    void EndClimbingWall();
    void detourToTarget();
    /// Goes by way of the points in turn, through a gate or round the end of the ridge, then straight on.
    Routine MoveToGate(Vec2 moveToPos, std::vector<Vec2> wayPoints);
    Routine MoveToSiegeDefense(Vec2 moveToPos, float rotZ);

    // unit_camps.cpp
    CampManager* ownCamp() const;
    CampManager* enemyCamp() const;
    void enterOwnCamp();
    void RestockAmmo();
    void arriveAtCamp();
    void StartDefendingCamp();
    bool mayRaid() const;
    void Decide_RaidEnemyCamp();
    void LateDecideToRaidCamp();
    Routine AttackingCamp();
    void CheckArmyBehindPoint();
    void forgetCampAttack();
    void forgetCampDefence();

    // unit_hiding.cpp
    void HideUnit();
    void UnhideUnit();
    void CheckIfUnitHidden();
    void fadeTo(float desiredAlpha, float duration);
    Routine HidingFade(float desiredAlpha, bool toDestroy, float duration);
    Routine Surround_MoveThroughtLimit();
    bool isWithinField() const;

    // unit_mounts.cpp
    void CheckElpehantRage();
    Routine StartElephantsRage();
    void turnOnEveryone();
    Routine SwitchCavToInf();
    void HQdismountTimer();

    // unit_pictures.cpp
    void showStrength();
    void setVisibility(float alpha);
    void hideDust();
    void raiseBanner();
    void SetCorrectWeaponVisual();
    void InstantiateEquipmentVisual(EquipmentMoment atWhatMoment);
    void InstantiateSarissas();
    void turnPikes(bool prepareToFight);
    Routine PreparePhalanx(bool prepareToFight);
    void AnimateEquipmentVisual();
    Routine PhalanxCombatAnimation();
    Routine SpearAnimation();
    Routine thrustWeapon(Thrust thrust);
    void lowerShield();
    void dropWeapons();

    bool isSetUp_ = false;
    /// From 0 in the saddle to 1 when the foot picture has fully replaced the riders.
    float dismountProgress_ = 0;
};

/// The nearest to the point of the units that the colliders belong to; with `accepts`, of those that it accepts.
UnitMovement* nearestUnit(Vec2 point, const std::vector<Collider*>& colliders,
                          bool (*accepts)(const UnitMovement&) = nullptr);

/// The colour that a side wears in the present kind of battle.
Color sideColorOf(int team);

}  // namespace velmora
