#pragma once

#include "battle/scene/battle_duty.h"

namespace velmora {

/// Starts the fight, at the player's word or when an ambush is sprung, and keeps the timers that begin with it.
class FightStart : public BattleDuty {
public:
    explicit FightStart(BattleAndDeploy& battle) : BattleDuty(battle) {}

    /// The enemy opens a field battle by advancing.
    bool enemyIsAttacking = false;

    void ClickOn_StartBattle();
    void StartCheckingMiddlePoint();
    void StartCheckingEnemyArmyPosWhenAmbush();
    /// The third plan has already called the flanking units in.
    void cancelSurroundTimer();
    void stopWatchingLines() { cancelCall(&FightStart::CheckBehindArmiesPoints); }

private:
    void soundOpeningHorn();
    void startUnits();
    void CallSiegeDefendersMoveToWalls();
    void StartSurroundTactic();
    void CheckBehindArmiesPoints();
    void CheckIfAmbushBattleCanStart();
    void CheckIfEnemyAmbushedCanStart();
    void CheckIfEnemyAmbushedMustStart();
};

}  // namespace velmora
