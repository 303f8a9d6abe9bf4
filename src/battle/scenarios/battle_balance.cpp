/*
 * Measures the player's share of the soldiers still fighting, glides the balance slider towards it
 * and times the enemy's later orders by the losses found. `CheckBattleBalance` and `PlayBalance`
 * start each other in turn, so one glide of five seconds separates two measures. The loop ends
 * when a measure finds the battle finished, or when `battleScript` is gone after a glide.
 */
#include <cmath>

#include "battle/scenarios/campaign_battle_manager.h"
#include "battle/scenarios/muster.h"
#include "battle/scenarios/scenario_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/record.h"
#include "platform/ui/controls.h"
#include "shell/audio/audio_manager.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float kEvenBalance = 50;
constexpr float kMeasureInterval = 5;
/// The fight counts as begun once the enemy has lost more soldiers than this.
constexpr int kFirstLosses = 50;
/// The enemy throws everything in once its strength has been divided by this.
constexpr float kThirdOrderRatio = 1.45f;

int fightingSoldiers(const UnitList& units) {
    int soldiers = 0;
    // Health is rounded up for each unit, so 79.2 counts as 80 soldiers. Routing units count as
    // none.
    for (const UnitMovement* unit : units)
        if (!unit->isRouting()) soldiers += static_cast<int>(std::ceil(unit->health));
    return soldiers;
}

void soundOrder() {
    const Faction enemy = record<LocalCampaignSave>().enemyFaction;
    const bool isRoman = enemy == Faction::Rome || enemy == Faction::RomanAllies;
    soundEnemyHorn(isRoman ? AudioIndex::RomanHorn : AudioIndex::TribalHorn);
}

}  // namespace

void Campaign_BattleManager::StartCheckingBalance() {
    oldBalance = newBalance = kEvenBalance;
    balanceSlider->setValue(kEvenBalance);
    combatStarted = false;
    CheckBattleBalance();
}

// Withdraws just the delayed second order; the measuring loop ends by its own checks.
void Campaign_BattleManager::StopCheckingBalance() {
    cancelCall(&Campaign_BattleManager::CallEnemySecondOrder);
}

void Campaign_BattleManager::CheckBattleBalance() {
    auto& battle = record<UnitsListBattle>();
    const int player = battle.playerSoldiersCurrent = fightingSoldiers(battle.playerUnitsList);
    const int enemy = battle.enemySoldiersCurrent = fightingSoldiers(battle.enemyUnitsList);
    // 300 against 100 soldiers gives 75. With nobody left on either side the last balance stands,
    // which avoids a division by zero.
    if (player + enemy > 0) newBalance = static_cast<float>(player) / static_cast<float>(player + enemy) * 100;
    battle.GetArmiesMorale();
    battleMainScript->ShowCurrentSoldiers();
    // The last measure falls after the end, when neither music nor orders are wanted.
    if (battle.isBattleFinished) return;

    // The first argument is a speed: from 50 to 75 the slider moves 5 points a second for 5
    // seconds.
    startRoutine(PlayBalance((newBalance - oldBalance) / kMeasureInterval, kMeasureInterval));
    // `combatStarted` lets this happen once. An enemy that began with 1000 soldiers sets it off at
    // 949.
    if (!combatStarted && enemy < battle.enemySoldierBB - kFirstLosses) {
        combatStarted = true;
        battle.audioManagerScript->MusicController(MusicType::Battle);
        if (!record<LocalCampaignSave>().isMarathon)
            callAfter(secondOrderTimer, &Campaign_BattleManager::CallEnemySecondOrder);
    }
    // From 1000 soldiers the limit is about 689.7, so 689 left is the first count that passes.
    if (!isEnemyThirdPhase &&
        static_cast<float>(battle.enemySoldierBB) / kThirdOrderRatio > static_cast<float>(enemy)) {
        isEnemyThirdPhase = true;
        battle.EnemyThirdOrder();
        soundOrder();
    }
}

Routine Campaign_BattleManager::PlayBalance(float difference, float time) {
    while (time > 0) {
        time -= deltaTime();
        balanceSlider->setValue(balanceSlider->value() + difference * deltaTime());
        co_await nextFrame();
    }
    // Frame steps rarely add up to the exact time, so the slider is put on the target before the
    // next glide starts from it.
    balanceSlider->setValue(newBalance);
    oldBalance = newBalance;
    // A scene that is being left has already let go of the battle.
    if (record<UnitsListBattle>().battleScript) CheckBattleBalance();
}

void Campaign_BattleManager::CallEnemySecondOrder() {
    record<UnitsListBattle>().EnemySecondOrder();
    soundOrder();
}

}  // namespace velmora
