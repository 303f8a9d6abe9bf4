#pragma once

#include <vector>

#include "battle/scenarios/battle_table.h"
#include "platform/behaviour.h"

namespace velmora {

class DeployGrid;
class ScenarioHost;
class Slider;
class UnitMovement;

/// Sets a battle up: it brings both armies onto the field, and then measures the fight and times the enemy's orders.
/// The controller calls one of its three entries when deployment starts.
class Campaign_BattleManager : public Behaviour {
public:
    // Set by the scene.
    Ref<ScenarioHost> battleMainScript;
    Ref<DeployGrid> deployGridManager;
    /// The player's share of the soldiers that still fight, from 0 to 100.
    Ref<Slider> balanceSlider;

    /// False only while the player deploys for an ambush of his own; the enemy's column waits for it.
    bool isEndDeploy = false;
    /// The soldiers that each surviving unit gets back after the battle.
    int healing = 0;
    /// Seconds from the enemy's first losses to its second order.
    float secondOrderTimer = 0;
    bool combatStarted = false;
    bool isEnemyThirdPhase = false;

    /// A campaign, historical or tutorial battle.
    void Battle(int battleNumber, BattleType battleType);
    void CustomBattle();
    void MarathonBattle(int level);

    /// A number that names no formation uses the cells of the first and keeps the units' order.
    void ArmyFormationSetUp(int whatFormation);

    void StartCheckingBalance();
    /// Cancels a pending second order. The measuring ends by itself with the battle.
    void StopCheckingBalance();

private:
    void onStart() override;

    // battle_set_up.cpp
    void PlayerInstatiateTroops();
    void EnemyInstatiateTroops_CB();
    void EnemyInstatiateTroops_Marathon();
    void adoptTactics(const EnemyArmy& enemy);
    void deployEnemy(const EnemyArmy& enemy);
    Routine PlayerInstatiateTroopsWhenAmbushed();
    Routine EnemyInstatiateTroopsWhenAmbushed(std::vector<EnemyRow> enemyTroops);

    // battle_balance.cpp
    void CheckBattleBalance();
    Routine PlayBalance(float difference, float time);
    void CallEnemySecondOrder();

    float oldBalance = 0;
    float newBalance = 0;
};

}  // namespace velmora
