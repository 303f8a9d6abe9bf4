/*
 * Turns battle plans, manoeuvres and messages into the mode fields and flags of a unit. The three
 * plan phases and the messages meet in ApplyMMM, which raises one manoeuvre flag and leaves a
 * delayed call to lower it again. Marches towards a general share the same isSpecialMovementOrder
 * flag and also end by a delayed call. Routing units are turned away before their combat mode is
 * touched, because Retreat keeps Fleeing in that field. The direction arrow is a separate routine
 * that polls the state of the unit.
 */
#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"

namespace velmora {
namespace {

// How long a manoeuvre lasts depends on its source: the battle plan, SpecialMovementOrder, or a
// message to the left, right or back.
constexpr float kPlanStepSeconds = 6;
constexpr float kArmyStepSeconds = 4;
constexpr float kSideStepSeconds = 6;
constexpr float kBackStepSeconds = 8;
constexpr float kArrowRefresh = 0.3f;
constexpr float kArrowReach = 4;

}  // namespace

void UnitMovement::ApplyPhaseI() {
    applyPlan(combatModeI, moveModeI, MMMI);
}

void UnitMovement::ApplyPhaseII() {
    applyPlan(combatModeII, moveModeII, MMMII);
}

// The combat mode is taken over even by a unit that is busy. The move mode and the manoeuvre need
// a free unit that is neither a siege defender nor on its way to an ordered point.
void UnitMovement::applyPlan(CombatMode combat, MoveMode move, SpecialMovement manoeuvre) {
    if (isRouting()) return;
    combatMode = combat;
    if (!isFree() || isSiegeDefender || movingTowardsClick) return;
    ChangeMoveMode(move);
    ApplyMMM(manoeuvre, kPlanStepSeconds);
}

void UnitMovement::ApplyPhaseIII() {
    if (isRouting()) return;
    combatMode = combatModeIII;
    // Stands before the isFree check, so a flanking unit begins its attack even when the rest of
    // the phase is skipped.
    if (isSurround && !mainScript->alreadyStartedSurround) BeginSurroundAttack();
    if (!isFree() || movingTowardsClick) return;
    ChangeMoveMode(moveModeIII);
    // Phase III releases siege defenders, whereas applyPlan leaves them as they are.
    isSiegeDefender = false;
    ApplyMMM(MMMIII, kPlanStepSeconds);
    if (!playerUnit) CanFindTarget();
}

void UnitMovement::AssignCombatModes_BP(CombatMode i, CombatMode ii, CombatMode iii) {
    combatModeI = i;
    combatModeII = ii;
    combatModeIII = iii;
}

void UnitMovement::ApplyMMM(SpecialMovement whatMMM, float mmmDuration) {
    if (whatMMM == SpecialMovement::DefendCamp) return GoToDefendCamp();
    // All three flags are rewritten, so at most one is set. Left gives true, false, false; a value
    // that is none of the three clears them all and starts no timer. DefendCamp has already
    // returned and leaves the flags alone.
    isMoveLeft = whatMMM == SpecialMovement::Left;
    isMoveRight = whatMMM == SpecialMovement::Right;
    isMoveBack = whatMMM == SpecialMovement::Back;
    isSpecialMovementOrder = isMoveLeft || isMoveRight || isMoveBack;
    if (isSpecialMovementOrder) callAfter(mmmDuration, &UnitMovement::EndSpecialMovementOrder);
}

void UnitMovement::SpecialMovementOrder(SpecialMovementSide whatMov) {
    switch (whatMov) {
        case SpecialMovementSide::Left: isMoveLeft = true; break;
        case SpecialMovementSide::Right: isMoveRight = true; break;
        case SpecialMovementSide::Back: isMoveBack = true; break;
        // An unknown side returns before the order flag is raised, so no timer is started for it
        // either.
        default: return;
    }
    isSpecialMovementOrder = true;
    callAfter(kArmyStepSeconds, &UnitMovement::EndSpecialMovementOrder);
}

void UnitMovement::EndSpecialMovementOrder() {
    isSpecialMovementOrder = isMoveLeft = isMoveRight = isMoveBack = false;
}

void UnitMovement::ReceiveMessage(MessengerOrder message, Vec2 moveToPos) {
    if (isRage || isRouting() || isGone) return;
    obey(message, moveToPos);
    // Comes after obey so that the buttons are checked against the new state.
    if (mainScript->selectedUnitScript == this) mainScript->CheckButtonsUnitInfo(*this);
}

void UnitMovement::obey(MessengerOrder message, Vec2 moveToPos) {
    using Order = MessengerOrder;
    // Compares enumerator values, so the order of MessengerOrder matters: a new entry placed
    // between Walk and MoveTo would end a camp duty as well.
    if (message >= Order::Walk && message <= Order::MoveTo) leaveCampTask();
    switch (message) {
        case Order::Balanced: combatMode = CombatMode::Balanced; break;
        case Order::Aggressive: combatMode = CombatMode::Aggressive; break;
        case Order::Defensive: combatMode = CombatMode::Defensive; break;
        case Order::Walk: ChangeMoveMode(MoveMode::Walk); break;
        case Order::Run: ChangeMoveMode(MoveMode::Run); break;
        case Order::Hold:
            stopMovement();
            ChangeMoveMode(MoveMode::Hold);
            break;
        case Order::Left: ApplyMMM(SpecialMovement::Left, kSideStepSeconds); break;
        case Order::Right: ApplyMMM(SpecialMovement::Right, kSideStepSeconds); break;
        case Order::Back: ApplyMMM(SpecialMovement::Back, kBackStepSeconds); break;
        case Order::MoveTo:
            startMovement(MoveToOrder(moveToPos, mainScript->isSiege, moveMode, kOrderPrecision));
            break;
        case Order::DefendCamp:
            forgetCampAttack();
            // The order is a toggle: given to a unit that already defends the camp, it ends the
            // defence. An attack is forgotten first, so the two camp duties do not overlap.
            defendsCamp() ? StopDefendingCamp() : GoToDefendCamp();
            break;
        case Order::AttackCamp:
            forgetCampDefence();
            // Has to read attacksCamp() before the next line starts or stops the attack. A unit
            // that is not attacking gets Raids and sets off; the same order given again yields
            // DoesNotRaid and stops it.
            decidedToRaid = attacksCamp() ? RaidDecision::DoesNotRaid : RaidDecision::Raids;
            attacksCamp() ? StopCampAttack() : GoToAttackCamp();
            break;
        case Order::Dismount: DismountUnit(); break;
        case Order::SwitchRange: SwitchRangeToMeleeMode(!hasAmmo); break;
        default: break;
    }
}

void UnitMovement::leaveCampTask() {
    if (defendsCamp())
        StopDefendingCamp();
    else if (attacksCamp())
        StopCampAttack();
}

void UnitMovement::CallMoveToHQ() {
    moveToGeneral(record<UnitsListBattle>().HQscript);
}

void UnitMovement::CallMoveToEnemyHQ() {
    moveToGeneral(record<UnitsListBattle>().HQenemyScript);
}

void UnitMovement::moveToGeneral(const UnitMovement* general) {
    if (!general) return;
    const Vec2 way = general->position() - position();
    // The direction is taken once and does not follow a general who moves later.
    targetHQdir = normalized(way);
    isMoveToHQ = isSpecialMovementOrder = true;
    // The distance is used as a number of seconds, held between 1 and 10: a general 0.4 away gives
    // 1 second, 7 away gives 7, and 25 away gives 10.
    callAfter(std::clamp(length(way), 1.0f, 10.0f), &UnitMovement::CancelMoveToHQ);
}

void UnitMovement::CancelMoveToHQ() {
    isSpecialMovementOrder = isMoveToHQ = false;
}

void UnitMovement::SetArrowPositions() {
    if (!playerUnit) return mainScript->HideArrow();
    // The earlier routine is stopped first, otherwise two endless loops would move the same arrow.
    arrowCoroutine.stop();
    arrowCoroutine = startRoutine(UpdateArrowPos());
}

void UnitMovement::StopArrowPosUpdate() {
    if (!playerUnit) return;
    mainScript->HideArrow();
    arrowCoroutine.stop();
}

// Has no end of its own and runs until arrowCoroutine is stopped. While the arrow is hidden it
// keeps polling, so the arrow returns within one refresh once the state allows it.
Routine UnitMovement::UpdateArrowPos() {
    while (true) {
        if (inCombat || isCharging || isRangeAttacking || moveMode == MoveMode::Hold || isCompanion || isRage) {
            mainScript->HideArrow();
        } else {
            const Vec2 way = movingTowardsClick ? arrowEndPoint : position() + kArrowReach * object().up();
            // A target wins over the ordered destination, and without either the arrow points 4
            // units straight ahead.
            mainScript->ShowArrow(object().transformPoint(fowardTransf), target ? target->position() : way);
        }
        co_await seconds(kArrowRefresh);
    }
}

void UnitMovement::dropSelection() {
    if (arrowCoroutine.running()) StopArrowPosUpdate();
    // Closing the panel takes the marker off, but the unit stays selected and may still be waiting for a destination.
    if (!selectionSprite->activeSelf() && mainScript->selectedUnitScript != this) return;
    mainScript->CloseUnitInfoWhenDestruction();
    selectionSprite->setActive(false);
}

}  // namespace velmora
