#pragma once

#include <array>
#include <vector>

#include "battle/units/orders.h"
#include "platform/ref.h"
#include "platform/sprite.h"
#include "shell/units/unit_template.h"

namespace velmora {

class AudioManager;
class BattleHost;
class CampManager;
class ParticlesPooling;
class UnitMovement;

using UnitList = std::vector<Ref<UnitMovement>>;

/// Appends the unit unless it is listed.
void addUnit(UnitList& list, UnitMovement& unit);
void removeUnit(UnitList& list, const UnitMovement& unit);

/// The registry of the battle being fought: who is on the field, the losses, and the enemy army's orders. It is a
/// record, so it lasts until ResetUnitsBattleInfo. Its pairs are indexed by team.
struct UnitsListBattle {
    /// The units that are neither routing nor gone.
    UnitList playerUnitsList, enemyUnitsList;
    UnitList fleeingUnits_P, fleeingUnits_E;
    UnitList list_enemyReserve;
    /// Empty once that general has died or routed.
    Ref<UnitMovement> HQscript, HQenemyScript;

    float playerArmyMorale = 1, enemyArmyMorale = 1;
    /// Soldiers before the battle, after it, and in the units that stand now.
    int playerSoldierBB = 0, enemySoldierBB = 0;
    int playerSoldiersAB = 0, enemySoldierAB = 0;
    int playerSoldiersCurrent = 0, enemySoldiersCurrent = 0;
    int playerSoldiers_Fled = 0, enemySoldiers_Fled = 0;
    int emprisonedPlayer = 0, emprisonedEnemy = 0;
    int playerSoldiers_Dead = 0, enemySoldiers_Dead = 0;

    Ref<BattleHost> battleScript;
    Ref<AudioManager> audioManagerScript;
    Ref<ParticlesPooling> partPoolingScript;
    bool isBattleFinished = false;
    int availableMessengers = 0;

    /// The mean y of each army. A unit that gets past it is behind the lines.
    float playerBehindPoint = -8, enemyBehindPoint = 8;

    // How clever the enemy is in this battle.
    bool eAI_canCallForHelp = false;
    bool enemyPhaseIIcanFindTarget = false;
    bool eAI_isAdvancedHQ = false;
    bool canRepeatChargeTactic = false;
    bool canCheckXPositionTactic = false;

    Sprite enemyBanner, cb_playerBanner, cb_enemyBanner, mar_playerBanner, mar_enemyBanner;

    /// The side's flanking units enter from the left edge.
    std::array<bool, 2> _surroundLeft{};

    std::array<Ref<CampManager>, 2> _campScripts;
    std::array<UnitList, 2> list_campAttackers, list_campDefenders;
    bool alreadyEvacuatedCamp = false;

    UnitList& unitsOf(int team) { return team == kPlayerTeam ? playerUnitsList : enemyUnitsList; }
    UnitList& fleeingOf(int team) { return team == kPlayerTeam ? fleeingUnits_P : fleeingUnits_E; }
    /// The banner that the side's general carries in the present kind of battle.
    Sprite bannerOf(int team) const;

    void ResetUnitsBattleInfo();
    /// Ends the battle if a side is beaten, and has a dwindling enemy abandon its camp.
    void CountBattleUnits();
    void GetArmiesMorale();
    void DeadPlayerHQ(Vec2 startPos);
    void DeadEnemyHQ(Vec2 startPos);

    void EnemySecondOrder();
    void EnemyThirdOrder();
    void Special_AI_Tactics(EnemyTactic whatTactic);
    void EAI_CallForHelp(Vec2 whereToHelp);
    /// Shifts the units sideways to meet a player who stands far to one side.
    void AI_Tactic_CheckPlayerX(const UnitList& toWhatArmy);

    Vec2 GetCentralPosition_Army(const UnitList& listToCheck) const;
    void GetBehindArmiesPoint();
    /// The player's ambushed column has marched far enough into the field.
    bool GetMiddlePointWhenAmbush() const;
    /// The tail of the enemy's column is on the field.
    bool GetEnemyArmyPosChecks1() const;
    /// Its head is about to leave it.
    bool GetEnemyArmyPosChecks2() const;
    void OrderPlayerArmyList(const MarchOrder& customOrder);
};

}  // namespace velmora
