/*
 * Brings both armies onto the field for scripted, custom and marathon battles. Armies on a grid
 * are placed at once, with a `CellPicker` choosing cells and `deployGridManager` recording them,
 * while ambushed columns enter unit by unit in routines that outlast the call that started them.
 * Scripted enemies are raised from rows and added to the save's enemy army; the other two modes
 * deploy the units already waiting there. Tactics go to the `UnitsListBattle` record and the
 * faction to the save, where later steps read them.
 */
#include "battle/scenarios/campaign_battle_manager.h"
#include "battle/scenarios/formations.h"
#include "battle/scenarios/marathon_enemy_sets.h"
#include "battle/scenarios/muster.h"
#include "battle/scenarios/scenario_host.h"
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/skill_modifier.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

constexpr float kBaseHealing = 75;
constexpr float kCustomSecondOrderDelay = 5;

// Flanking units wait just beyond an edge.
constexpr Vec2 kLeftFlank{-20.5f, 0};
constexpr Vec2 kRightFlank{0.6f, 0};

// Seconds between two units of a marching column.
constexpr float kPlayerColumnGap = 1.2f;
constexpr float kEnemyColumnGap = 1.15f;

void showEnemyColor() {
    record<UnitsSpritesReferences>().SetEnemyColor(record<LocalCampaignSave>().enemyFaction);
}

void planMoves(UnitMovement& unit, const std::array<MoveMode, 3>& modes) {
    unit.moveModeI = modes[0];
    unit.moveModeII = modes[1];
    unit.moveModeIII = modes[2];
}

// All the player's flankers come from the one side chosen in `_surroundLeft`. `order` counts them
// from 0. They get no grid cell, and `isSurround` makes `ArmyFormationSetUp` pass them over later.
void musterFlanker(const UnitPtr& flanker, int order) {
    const bool fromLeft = record<UnitsListBattle>()._surroundLeft[kPlayerTeam];
    UnitMovement& unit = musterUnit(flanker, fromLeft ? kLeftFlank : kRightFlank, fromLeft ? -90 : 90);
    unit.isSurround = true;
    unit.SetUpSurroundInitial(order);
}

/// Raises a fresh unit of the enemy's people, with the row's plans.
UnitMovement& musterRow(const EnemyRow& row, Vec2 position) {
    // People and equipment follow `enemyFaction` in the save, so `adoptTactics` has to run before
    // the first row is raised.
    auto& save = record<LocalCampaignSave>();
    const UnitPtr recruit = makeUnit(row.unitType, false, row.exp);
    recruit->unitFaction = save.enemyFaction;
    recruit->DefaultUnitEquipment(save.enemyFaction);
    save.LCS_list_EnemyArmy.push_back(recruit);

    UnitMovement& unit = musterUnit(recruit, position, row.rotation);
    unit.AssignCombatModes_BP(row.combatModes[0], row.combatModes[1], row.combatModes[2]);
    planMoves(unit, row.moveModes);
    return unit;
}

/// Draws the enemy's waiting army up on its grid, and returns the units that found a cell.
UnitList musterEnemyArmy(DeployGrid& grids, const CellLayout& layout) {
    const Army& army = record<LocalCampaignSave>().LCS_list_EnemyArmy;
    showEnemyColor();
    CellPicker picker(layout, army.size());
    UnitList placed;
    for (const UnitPtr& waiting : army) {
        const auto cell = picker.take(waiting->unitType);
        // A unit without a cell stays in the save's army but is not mustered, and is missing from
        // the returned list, so callers give it no plans.
        if (!cell) continue;
        UnitMovement& unit = musterUnit(waiting, grids.GetEnemyCellWorldPosition(*cell), kFacingPlayer);
        unit.unitCell = grids.AddEnemyCellByIndex(*cell);
        placed.emplace_back(unit);
    }
    return placed;
}

// The player's place on the campaign map serves as the battle number. The result is empty if no
// road is listed for that pair, and both column routines then stop without raising a unit.
std::vector<Vec2> roadOfColumn(BattleType battleType) {
    const auto path = columnPath(record<LocalCampaignSave>().playerIconPosition, battleType);
    return {path.begin(), path.end()};
}

/// Decided, or already left: the rest of a column then stays off the field.
bool isBattleOver() {
    const auto& battle = record<UnitsListBattle>();
    return battle.isBattleFinished || !battle.battleScript;
}

}  // namespace

void Campaign_BattleManager::onStart() {
    // Halves go to the even neighbour: 7.5 becomes 8, and 6.5 becomes 6.
    healing = roundHalfEven(modifierOf(ArmySkill::FieldMedics) * kBaseHealing);
}

void Campaign_BattleManager::Battle(int battleNumber, BattleType battleType) {
    // False just when the player lies in ambush: the enemy column polls this flag and stays away
    // until the deployment is declared over.
    isEndDeploy = battleType != BattleType::PlayerAmbushes;
    if (battleType == BattleType::PlayerAmbushed)
        startRoutine(PlayerInstatiateTroopsWhenAmbushed());
    else
        PlayerInstatiateTroops();

    const auto found = enemyArmy(battleNumber, battleType, record<LocalCampaignSave>().difficulty);
    // Must come before `showEnemyColor` and the muster, which read the faction it stores. A battle
    // number without a script skips this, keeps the earlier tactics and fields no enemy rows.
    if (found) adoptTactics(*found);
    const EnemyArmy enemy = found.value_or(EnemyArmy{});
    auto& battle = record<UnitsListBattle>();
    battle.eAI_isAdvancedHQ = enemy.eAI_isAdvancedHQ;
    battle.canRepeatChargeTactic = enemy.canRepeatChargeTactic;
    showEnemyColor();

    if (battleType == BattleType::PlayerAmbushes)
        startRoutine(EnemyInstatiateTroopsWhenAmbushed(enemy.rows));
    else
        deployEnemy(enemy);
}

void Campaign_BattleManager::CustomBattle() {
    isEndDeploy = true;
    // Ordering comes before the muster because units ask for cells in list order, so an earlier
    // unit has the first choice.
    record<LocalCampaignSave>().OrderArmiesReferencesLists();
    PlayerInstatiateTroops();
    EnemyInstatiateTroops_CB();
    secondOrderTimer = kCustomSecondOrderDelay;
    auto& battle = record<UnitsListBattle>();
    battle.enemyPhaseIIcanFindTarget = true;
    // The registry outlives the scene, and would keep this from the battle before.
    battle.eAI_isAdvancedHQ = false;
}

void Campaign_BattleManager::MarathonBattle(int level) {
    isEndDeploy = true;
    record<UnitsListBattle>().eAI_isAdvancedHQ = false;
    // The enemy references are set up first, then ordered, then mustered, as the muster takes the
    // save's lists as it finds them.
    battleMainScript->InstantiateMarathonEnemyReferences(level);
    record<LocalCampaignSave>().OrderArmiesReferencesLists();
    PlayerInstatiateTroops();
    EnemyInstatiateTroops_Marathon();
}

void Campaign_BattleManager::ArmyFormationSetUp(int whatFormation) {
    auto& battle = record<UnitsListBattle>();
    const bool isKnown = whatFormation >= 0 && whatFormation < kFormationCount;
    // An unknown number falls back to the cells of formation 0 and leaves the order of the units
    // alone.
    const Formation& formation = formations()[isKnown ? static_cast<std::size_t>(whatFormation) : 0];
    if (isKnown) battle.OrderPlayerArmyList(formation.order);

    // The cells of the previous formation have to be given up before the new ones are recorded, or
    // the list would hold both.
    deployGridManager->list_playerOccupiedGrid.clear();
    CellPicker picker(formation.cells, battle.playerUnitsList.size());
    for (UnitMovement* unit : battle.playerUnitsList) {
        if (unit->isSurround) continue;
        const auto cell = picker.take(unit->unitType);
        // Without a free cell a unit keeps its former position and `unitCell`.
        if (!cell) continue;
        unit->unitCell = deployGridManager->AddPlayerCellByIndex(*cell);
        unit->object().setPosition(deployGridManager->GetPlayerCellWorldPosition(*cell));
    }
}

void Campaign_BattleManager::PlayerInstatiateTroops() {
    const Army& army = record<LocalCampaignSave>().LCS_list_PlayerArmy;
    CellPicker picker(formations().front().cells, army.size());
    int flankers = 0;
    for (const UnitPtr& waiting : army) {
        // Flankers are sorted out before the picker is asked, so they use up no cell of the first
        // formation.
        if (waiting->isFlanking) {
            musterFlanker(waiting, flankers++);
        } else if (const auto cell = picker.take(waiting->unitType)) {
            UnitMovement& unit = musterUnit(waiting, deployGridManager->GetPlayerCellWorldPosition(*cell),
                                            deployGridManager->playerGridRotation());
            unit.unitCell = deployGridManager->AddPlayerCellByIndex(*cell);
        }
    }
}

void Campaign_BattleManager::EnemyInstatiateTroops_CB() {
    const auto& save = record<LocalCampaignSave>();
    // Each enemy starts at the full strength of its template, whatever number of soldiers it had
    // before.
    for (const UnitPtr& waiting : save.LCS_list_EnemyArmy) waiting->soldiers = waiting->unitTemplate->maxHealth;
    for (UnitMovement* unit : musterEnemyArmy(*deployGridManager, customEnemyLayout())) {
        unit->moveMode = save.enemyMoveMode;
        // Everything below applies to the last settlement alone; elsewhere a unit gets just the
        // move mode from the save.
        if (save.playerIconPosition != kLastSettlement) continue;
        // The walls of Rome, which elephants cannot man.
        unit->isReserve = unit->unitType == UnitType::EL;
        unit->isSiegeDefender = !unit->isReserve;
        planMoves(*unit, {MoveMode::Hold, MoveMode::Hold, MoveMode::Run});
    }
}

void Campaign_BattleManager::EnemyInstatiateTroops_Marathon() {
    const int randomValue = rng().range(0, kEnemySetCount);
    // The level is read from the save, so `marathonStats_Current` has to be up to date before the
    // muster. On a boss level the random number drawn above goes unused.
    const BossEvent boss = bossOfLevel(record<LocalCampaignSave>().marathonStats_Current.level);
    const CellLayout& layout = isBoss(boss) ? GetEnemySet_MarathonBoss(boss) : GetEnemySet(randomValue);
    const MarathonOrders orders = marathonOrders(boss);
    for (UnitMovement* unit : musterEnemyArmy(*deployGridManager, layout)) {
        planMoves(*unit, orders.moveModes);
        unit->MMMI = orders.MMMI;
        unit->isSiegeDefender = orders.isSiegeDefender;
    }
}

// Spreads the script over three owners: the timer stays here for `CheckBattleBalance`, the
// targeting rules go to the battle record, and faction and song to the save.
void Campaign_BattleManager::adoptTactics(const EnemyArmy& enemy) {
    secondOrderTimer = enemy.secondOrderTimer;
    auto& battle = record<UnitsListBattle>();
    battle.enemyPhaseIIcanFindTarget = enemy.enemyPhaseIIcanFindTarget;
    battle.canCheckXPositionTactic = enemy.canCheckXPositionTactic;
    auto& save = record<LocalCampaignSave>();
    save.enemyFaction = enemy.faction;
    save.battleMusicInt = enemy.song;
}

/// An army without ambush points stands on its grid, even if the battle was meant to be an ambush.
void Campaign_BattleManager::deployEnemy(const EnemyArmy& enemy) {
    const bool liesInAmbush = !enemy.ambushPoints.empty();
    for (const EnemyRow& row : enemy.rows) {
        // `place` has two meanings: 2 is the third ambush point for an army in ambush, but a cell
        // index for one on the grid.
        UnitMovement& unit = musterRow(row, liesInAmbush ? enemy.ambushPoints[static_cast<std::size_t>(row.place)]
                                                         : deployGridManager->GetEnemyCellWorldPosition(row.place));
        unit.isReserve = row.isReserve;
        if (liesInAmbush) {
            unit.CanFindTarget();
        } else {
            unit.isSiegeDefender = row.isSiegeDefender;
            // The same index gave the position above, so the recorded cell and the place where the
            // unit stands agree.
            unit.unitCell = deployGridManager->AddEnemyCellByIndex(row.place);
        }
    }
}

Routine Campaign_BattleManager::PlayerInstatiateTroopsWhenAmbushed() {
    // `Battle` goes on during this second and deploys the enemy, who is therefore in place before
    // the column appears.
    co_await seconds(1);
    const std::vector<Vec2> road = roadOfColumn(BattleType::PlayerAmbushed);
    if (road.empty()) co_return;
    auto& save = record<LocalCampaignSave>();
    save.OrderPlayerUnits();
    // A copy, since the routine sleeps between units and a change to the save's list meanwhile
    // would upset the loop.
    const Army column = save.LCS_list_PlayerArmy;
    for (const UnitPtr& unit : column) {
        if (isBattleOver()) co_return;
        musterUnit(unit, road.front(), 0).StartMovingWhenAmbush(road);
        co_await seconds(kPlayerColumnGap);
    }
    // Reached once the whole column is in. With ten units the last enters after 1 + 9 × 1.2 = 11.8
    // seconds and this follows at 13. A battle that ends earlier skips it.
    battleMainScript->StartCheckingMiddlePoint();
}

// The rows are taken by value because `Battle` returns, and its local `enemy` is gone, while this
// routine still waits.
Routine Campaign_BattleManager::EnemyInstatiateTroopsWhenAmbushed(std::vector<EnemyRow> enemyTroops) {
    while (!isEndDeploy) co_await seconds(1);
    const std::vector<Vec2> road = roadOfColumn(BattleType::PlayerAmbushes);
    if (road.empty()) co_return;
    for (const EnemyRow& row : enemyTroops) {
        // Asked again before each unit, as the battle may be decided or left during any of the
        // pauses.
        if (isBattleOver()) co_return;
        musterRow(row, road.front()).StartMovingWhenAmbush(road);
        co_await seconds(kEnemyColumnGap);
    }
    battleMainScript->StartCheckingEnemyArmyPosWhenAmbush();
}

}  // namespace velmora
