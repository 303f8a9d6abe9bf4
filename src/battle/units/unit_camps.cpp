#include "battle/units/battle_host.h"
#include "battle/units/camp_manager.h"
#include "battle/units/missiles.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float kRaidBlowInterval = 2;

}  // namespace

CampManager* UnitMovement::ownCamp() const {
    return record<UnitsListBattle>()._campScripts[myCampIndex];
}

CampManager* UnitMovement::enemyCamp() const {
    return record<UnitsListBattle>()._campScripts[enemyCampIndex];
}

void UnitMovement::enterOwnCamp() {
    if (!hasCampToFleeTo()) return;
    isInMyCamp = true;
    if (isRouting()) {
        if (mightComeBack) ComeBackToFight();
    } else if (ownCamp()->destructionLvl == CampDamageLevel::Intact && ammo < unitReference->ammo) {
        RestockAmmo();
    }
}

void UnitMovement::RestockAmmo() {
    record<UnitsListBattle>().partPoolingScript->showRestock(position());
    ammo = unitReference->ammo;
    SwitchRangeToMeleeMode(true);
}

void UnitMovement::GoToDefendCamp() {
    if (attacksCamp()) {
        decidedToRaid = RaidDecision::DoesNotRaid;
        StopCampAttack();
    }
    UnitList& defenders = record<UnitsListBattle>().list_campDefenders[myTeam];
    if (int(defenders.size()) >= kMaxCampDefenders || !hasCampToFleeTo() || !ownCamp()->hasFreePost()) return;
    addUnit(defenders, *this);
    isGoingToDefendCamp = true;
    const Vec2 post = ownCamp()->AssignDefenderPosition(*this);
    startMovement(MoveToOrder(post, mainScript->isSiege, MoveMode::Hold, kOrderPrecision));
}

void UnitMovement::arriveAtCamp() {
    if (isGoingToDefendCamp) StartDefendingCamp();
    // A raider that set out from inside the camp never hears that it has entered.
    if (isGoingToAttackCamp && enemyCamp()->myColl->contains(position())) {
        isInEnemyCamp = true;
        enemyCamp()->canBeRaided() ? startMovement(AttackingCamp()) : StopCampAttack();
    }
}

void UnitMovement::StartDefendingCamp() {
    isGoingToDefendCamp = false;
    isDefendingCamp = true;
    ChangeMoveMode(MoveMode::Hold);
    CanFindTarget();
}

void UnitMovement::StopDefendingCamp() {
    CanFindTarget();
    stopMovement();
    forgetCampDefence();
    ChangeMoveMode(MoveMode::Run);
}

void UnitMovement::forgetCampDefence() {
    isGoingToDefendCamp = isDefendingCamp = false;
    removeUnit(record<UnitsListBattle>().list_campDefenders[myTeam], *this);
}

bool UnitMovement::mayRaid() const {
    const BattleType ambushed = playerUnit ? BattleType::PlayerAmbushed : BattleType::PlayerAmbushes;
    return enemyCamp()->canBeRaided() &&
           int(record<UnitsListBattle>().list_campAttackers[myTeam].size()) < kMaxCampAttackers &&
           unitType != UnitType::HQ && !isRage && !defendsCamp() && !isSiegeDefender && !mainScript->isSiege &&
           record<LocalCampaignSave>().battleType != ambushed;
}

void UnitMovement::Decide_RaidEnemyCamp() {
    if (isRouting() || !battleStart || !enemyCamp()) return;
    const Vec2 toCamp = enemyCamp()->object().position() - position();
    if (decidedToRaid == RaidDecision::Undecided) {
        // Raw troops near the tents are the likeliest to go plundering.
        const float greed = 8.2f - float(unitReference->lvl) + 4 - 4 * clamp01((length(toCamp) - 2) / 8);
        const bool raids = mayRaid() && greed > rng().range(4.0f, playerUnit ? 20.0f : 15.0f);
        decidedToRaid = raids ? RaidDecision::Raids : RaidDecision::DoesNotRaid;
    }
    if (decidedToRaid != RaidDecision::Raids) return;
    if (isInEnemyCamp)
        startMovement(AttackingCamp());
    else if (!lineCast(position(), position() + 0.75f * toCamp, enemyLayer))
        GoToAttackCamp();
}

void UnitMovement::LateDecideToRaidCamp() {
    if (!inCombat && !isDefendingCamp) Decide_RaidEnemyCamp();
}

void UnitMovement::GoToAttackCamp() {
    if (defendsCamp()) StopDefendingCamp();
    if (!enemyCamp() || !enemyCamp()->canBeRaided() || isRage) return StopCampAttack();
    isGoingToAttackCamp = true;
    campRaidPart->setActive(false);
    addUnit(record<UnitsListBattle>().list_campAttackers[myTeam], *this);
    startMovement(MoveToOrder(enemyCamp()->object().position(), mainScript->isSiege, MoveMode::Run, kOrderPrecision));
}

Routine UnitMovement::AttackingCamp() {
    isAttackingCamp = true;
    isGoingToAttackCamp = false;
    ChangeMoveMode(MoveMode::Hold);
    CampManager& camp = *enemyCamp();
    while (isInEnemyCamp && !camp.isDestroyed()) {
        campRaidPart->setActive(!inCombat);
        if (!inCombat) {
            camp.Camp_ReceiveDmg();
            rb->addImpulse(0.8f * normalized(camp.object().position() - position()));
        }
        co_await seconds(kRaidBlowInterval);
        co_await nextFrame();
    }
    forgetCampAttack();
    CanFindTarget();
    ChangeMoveMode(MoveMode::Run);
}

void UnitMovement::StopCampAttack() {
    forgetCampAttack();
    isInEnemyCamp = false;
    stopMovement();
    CanFindTarget();
    if (moveMode == MoveMode::Hold) ChangeMoveMode(MoveMode::Run);
}

void UnitMovement::forgetCampAttack() {
    campRaidPart->setActive(false);
    isAttackingCamp = isGoingToAttackCamp = false;
    removeUnit(record<UnitsListBattle>().list_campAttackers[myTeam], *this);
}

void UnitMovement::CheckArmyBehindPoint() {
    const auto& registry = record<UnitsListBattle>();
    const bool isBehindLines = playerUnit ? position().y > registry.enemyBehindPoint + (isCav ? 2 : 0.5f)
                                          : position().y < registry.playerBehindPoint;
    if (!canFindFarTarget && !isBehindLines) return;
    cancelCall(&UnitMovement::CheckArmyBehindPoint);
    if (canFindFarTarget) {
        detectRadius = 40;
    } else {
        CanFindTarget();
        Decide_RaidEnemyCamp();
    }
}

}  // namespace velmora
