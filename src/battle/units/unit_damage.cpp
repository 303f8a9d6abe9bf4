#include "battle/units/battle_effects.h"
#include "battle/units/battle_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/audio/audio_manager.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float kLastSoldiers = 10;
constexpr float kRoutMorale = 20;
constexpr float kFrightSeconds = 10;
constexpr int kHitsPerRecount = 6;

}  // namespace

void UnitMovement::ReceiveDamage(float receivedDamage, bool fromRangeDmg, bool fromElephants) {
    // Once the result has been drawn up, the armies must stay as it counted them.
    if (isTakingDamage || isGone || record<UnitsListBattle>().isBattleFinished) return;
    isTakingDamage = true;
    unitReference->battleObtainedExp += unitReference->expGrowth + kExperiencePerBlow;

    const bool isElephant = unitType == UnitType::EL;
    if (fromRangeDmg && isElephant) {
        rangeDmgMorale = 0.65f;
        cancelCall(&UnitMovement::SetBackRangeDmgMorale);
        callAfter(kFrightSeconds, &UnitMovement::SetBackRangeDmgMorale);
    }
    if (fromElephants && !isElephant) {
        elephantDmgMorale = isCav ? 0.3f : 0.8f;
        cancelCall(&UnitMovement::SetBackElephantDmgMorale);
        callAfter(kFrightSeconds, &UnitMovement::SetBackElephantDmgMorale);
    }

    const float loss = std::clamp(fromRangeDmg ? receivedDamage : receivedDamage / defense, 0.0f, health);
    countLoss(loss, fromRangeDmg);
    health -= loss;
    unitReference->soldiers = health;
    if (health <= kLastSoldiers) {
        health = 0;
        return Die();
    }

    showStrength();
    passThreshold();
    if (isElephant && !wasRage && !isRouting()) CheckElpehantRage();
    if (++receiveDmgCounter >= kHitsPerRecount) updateHealthFactors();
    isTakingDamage = false;
}

void UnitMovement::countLoss(float loss, bool fromRangeDmg) {
    auto& registry = record<UnitsListBattle>();
    if (isRouting()) comeBackChanse -= 0.25f;
    if (isRouting() && !fromRangeDmg)
        (playerUnit ? registry.emprisonedPlayer : registry.emprisonedEnemy) += roundHalfEven(loss);
    else
        (playerUnit ? registry.playerSoldiers_Dead : registry.enemySoldiers_Dead) += roundHalfEven(loss);
}

// One threshold a hit, the lowest first.
void UnitMovement::passThreshold() {
    if (health < kStrengthThresholds[2] && !changedSpriteBroken3) {
        changedSpriteBroken3 = true;
        callForHelp();
    } else if (health < kStrengthThresholds[1] && !changedSpriteBroken2) {
        changedSpriteBroken2 = true;
        afterFightPref(position(), object().rotation());
        if (!playerUnit && unitType == UnitType::HQ && record<UnitsListBattle>().eAI_isAdvancedHQ) summonArmy();
    } else if (health < kStrengthThresholds[0] && !changedSpriteBroken1) {
        changedSpriteBroken1 = true;
        if (unitType != UnitType::S) callForHelp();
    }
}

void UnitMovement::callForHelp() {
    auto& registry = record<UnitsListBattle>();
    if (!playerUnit && registry.eAI_canCallForHelp) registry.EAI_CallForHelp(target ? target->position() : position());
}

void UnitMovement::summonArmy() {
    const Faction faction = record<LocalCampaignSave>().enemyFaction;
    const bool isRoman = faction == Faction::Rome || faction == Faction::RomanAllies;
    playSound(isRoman ? AudioIndex::RomanHorn : AudioIndex::TribalHorn, 0.5f);
    mainScript->EnemyHQhornCall(position());
    for (UnitMovement* unit : record<UnitsListBattle>().enemyUnitsList)
        if (unit->unitType != UnitType::HQ) unit->CallMoveToEnemyHQ();
}

void UnitMovement::updateHealthFactors() {
    receiveDmgCounter = 0;
    const float strength = clamp01((health - 100) / 900);
    moraleMod_health = unitReference->minMoraleDmg * (1 - strength);
    dmgHealthMod = 0.5f + 0.5f * strength;
    InstantiateEquipmentVisual(EquipmentMoment::Hit);
}

void UnitMovement::SetBackRangeDmgMorale() {
    rangeDmgMorale = 1;
}

void UnitMovement::SetBackElephantDmgMorale() {
    elephantDmgMorale = 1;
}

// The news takes time to travel down the line.
void UnitMovement::HQdead_MoraleReduction(Vec2 startPos) {
    callAfter(30 * clamp01(distance(position(), startPos) / 20), &UnitMovement::ReduceMorale);
}

void UnitMovement::ReduceMorale() {
    moraleMod_HQ = 0.3f;
}

void UnitMovement::updateMorale() {
    const auto& registry = record<UnitsListBattle>();
    moraleMod_friendlyClose = moraleMod_1_back + moraleMod_1_left + moraleMod_1_right;
    moraleMod_enemyClose = moraleMod_2_back + moraleMod_2_left + moraleMod_2_right;
    const float army = playerUnit ? registry.playerArmyMorale : registry.enemyArmyMorale;
    const float own = maxMorale + moraleMod_friendlyClose - moraleMod_enemyClose - moraleMod_health;
    const float fright = unitType == UnitType::EL ? rangeDmgMorale : elephantDmgMorale;
    morale = moraleCamp * moraleMod_HQ * army * own * fright;
    if (morale <= kRoutMorale) Retreat();
}

/// Ends every routine, and undoes what they would have undone on finishing.
void UnitMovement::dropDuties() {
    dropSelection();
    stopAllRoutines();
    controlCoroutine = {};
    ControlCoroutineCleanUp();
    recoverFromImpact();
    if (isCompanion) endEscort();
    isWayToCompanion = false;
    forgetCampAttack();
    forgetCampDefence();
    if (isReserve) RemoveMeFromReserve();
    hideDust();
}

void UnitMovement::reportGeneralLost() {
    auto& registry = record<UnitsListBattle>();
    playerUnit ? registry.DeadPlayerHQ(position()) : registry.DeadEnemyHQ(position());
    playSound(AudioIndex::GeneralDestroyed, 0.2f);
    if (flagObj) flagObj->setEnabled(false);
}

void UnitMovement::leaveBattle() {
    auto& registry = record<UnitsListBattle>();
    isGone = true;
    dropDuties();
    cancelAllCalls();
    setFieldSound(AudioLoop::None);
    whiteFlag->setActive(false);
    removeUnit(registry.unitsOf(myTeam), *this);
    removeUnit(registry.fleeingOf(myTeam), *this);
}

void UnitMovement::Die() {
    leaveBattle();
    afterFightPref(position(), object().rotation());
    if (playerUnit) unitReference->soldiers = 0;
    if (unitType == UnitType::HQ)
        reportGeneralLost();
    else
        playSound(playerUnit ? AudioIndex::PlayerUnitDestroyed : AudioIndex::EnemyUnitDestroyed);
    unitDeathPart(position(), sideColorOf(myTeam));
    record<UnitsListBattle>().CountBattleUnits();
    DesactivateObjectSecure();
}

void UnitMovement::DesactivateObjectSecure() {
    battleStart = hasWeapon = hasShield = false;
    coll->setEnabled(false);
    for (Object* part : object().children()) part->setActive(false);
    callAfter(3, &UnitMovement::DesactivateObjectSecure_2);
}

void UnitMovement::DesactivateObjectSecure_2() {
    object().setActive(false);
}

}  // namespace velmora
