/*
 * Sets the armies, the controls and the timers going when the fight begins. The two ambush watches
 * poll the registry once a second, cancel themselves when their condition is met and end in
 * ClickOn_StartBattle, which turns away a call once battleStarted is set. The watch over an
 * ambushed enemy has two stages: first it governs the start button, then it forces the fight. The
 * flanking units wait for a timer of their own, which cancelSurroundTimer can take away.
 */
#include "battle/scene/fight_start.h"

#include "battle/scenarios/campaign_battle_manager.h"
#include "battle/scene/army_orders.h"
#include "battle/scene/battle_and_deploy.h"
#include "battle/scene/battle_hud.h"
#include "battle/scene/battle_set_up.h"
#include "battle/scene/deploy_screen.h"
#include "battle/scene/general_control.h"
#include "battle/scene/unit_info_panel.h"
#include "platform/random.h"
#include "shell/state/skill_modifier.h"

namespace velmora {
namespace {

/// The units' first combat ticks are spread over this time.
constexpr float kStaggerSeconds = 1.5f;
// Bounds in seconds of the random wait before the player's flanking units are called in.
constexpr float kEarliestSurround = 90, kLatestSurround = 120;
constexpr float kLineCheckSeconds = 10;
constexpr float kAmbushCheckSeconds = 1;

}  // namespace

void FightStart::ClickOn_StartBattle() {
    // The button and the ambush watches can both arrive here, and a second pass would start the
    // units and the timers again.
    if (battle_.battleStarted) return;
    battle_.battleStarted = true;
    callAfter(rng().range(kEarliestSurround, kLatestSurround), &FightStart::StartSurroundTactic);
    soundOpeningHorn();
    battle_.setUp->BT_TerrainLimitColls->setActive(true);
    startUnits();
    // Cleared only after startUnits, which reads it to set the enemy walking.
    enemyIsAttacking = false;

    // The modifier is a float and messengers are whole, with a half going to the even neighbour:
    // 2.5 gives 2 and 3.5 gives 4.
    const float couriers = modifierOf(ArmySkill::FieldCouriers);
    battle_.unitInfo->orders->provideMessengers(roundHalfEven(couriers));
    battle_.battleManager->StartCheckingBalance();
    battle_.deployScreen->UI_Deploy->setActive(false);
    battle_.hud->open();
    battle_.armyOrders->SetArmyOrdersButtonsSelected(ArmyOrder::PlanI);
    battle_.general->SetUpAvailableCompanions();
    battle_.setUp->closeDeployment();

    // Runs on every ten seconds until stopWatchingLines cancels it.
    if (game_.battleType == BattleType::Normal)
        callRepeating(kLineCheckSeconds, kLineCheckSeconds, &FightStart::CheckBehindArmiesPoints);
    if (battle_.isSiege)
        CallSiegeDefendersMoveToWalls();
    else if (registry_.canCheckXPositionTactic)
        registry_.AI_Tactic_CheckPlayerX(registry_.enemyUnitsList);
    registry_.CountBattleUnits();
}

// The horn belongs to the side that opens the fight: the enemy general's when the player is
// ambushed, with a sound chosen by his faction, otherwise the player's. It is heard from where
// that general stands, so without him there is none.
void FightStart::soundOpeningHorn() {
    if (game_.battleType != BattleType::PlayerAmbushed) {
        if (registry_.HQscript) playAt(AudioIndex::OrderPlanI, *registry_.HQscript);
    } else if (registry_.HQenemyScript) {
        const bool roman = game_.enemyFaction == Faction::Rome || game_.enemyFaction == Faction::RomanAllies;
        playAt(roman ? AudioIndex::RomanHorn : AudioIndex::TribalHorn, *registry_.HQenemyScript);
    }
}

void FightStart::startUnits() {
    const BattleType type = game_.battleType;
    // With 30 units the step is 1.5 / 30 = 0.05 s, so the first starts at 0 and the last at 1.45
    // s. Flanking units that are passed over use up no step, which makes the spread end sooner.
    const float stagger = kStaggerSeconds / float(registry_.playerUnitsList.size() + registry_.enemyUnitsList.size());
    float delay = 0;
    const auto start = [&](UnitMovement& unit) {
        unit.CallUnitStartBattle(delay);
        delay += stagger;
    };

    // Both loops walk a copy, so the registry's list may change during the calls without upsetting
    // the iteration.
    for (UnitMovement* unit : UnitList(registry_.playerUnitsList)) {
        // In a field battle the flanking units stay out of the general start; the player's are set
        // off by StartSurroundTactic.
        if (type == BattleType::Normal && unit->isSurround) continue;
        if (type == BattleType::PlayerAmbushed) {
            // Ambushed troops hold their ground in the first plan, and the mode is set before the
            // unit is started.
            unit->moveModeI = MoveMode::Hold;
            unit->CanFindTarget();
        }
        start(*unit);
    }
    for (UnitMovement* unit : UnitList(registry_.enemyUnitsList)) {
        if (type != BattleType::Normal)
            unit->CanFindTarget();
        else if (unit->isSurround)
            continue;
        else if (enemyIsAttacking)
            unit->moveMode = MoveMode::Walk;
        start(*unit);
        if (type == BattleType::PlayerAmbushed) unit->ApplyPhaseII();
    }
}

// Each post in turn takes the nearest defender still free, so the order of the posts decides who
// gets first choice. Flanking units are not considered.
void FightStart::CallSiegeDefendersMoveToWalls() {
    std::vector<UnitMovement*> candidates;
    for (UnitMovement* unit : registry_.enemyUnitsList)
        if (unit->isSiegeDefender && !unit->isSurround) candidates.push_back(unit);

    for (const MapPoint& post : dic_defendersPos(game_.playerIconPosition)) {
        if (candidates.empty()) return;
        const auto nearest = std::min_element(candidates.begin(), candidates.end(), [&](auto* a, auto* b) {
            return distance(a->position(), post.position()) < distance(b->position(), post.position());
        });
        (*nearest)->CallDefendersPositions(post.position(), post.angle + 180);
        // Taken off the list so that no unit is given two posts.
        candidates.erase(nearest);
    }

    // The battle table gives its own garrisons their reserves.
    if (!game_.isMarathon && !game_.isCB) return;
    // Whoever is left has no post: of 8 defenders for 5 posts, 3 stop being defenders and join the
    // reserve. Both flags change before ApplyPhaseI is called.
    for (UnitMovement* unit : candidates) {
        unit->isSiegeDefender = false;
        unit->isReserve = true;
        unit->ApplyPhaseI();
        addUnit(registry_.list_enemyReserve, *unit);
    }
}

void FightStart::StartSurroundTactic() {
    // The flag is set and tested in one step, so the flanking attack begins once at most, whether
    // by the timer or by a plan that came first.
    if (std::exchange(battle_.alreadyStartedSurround, true)) return;
    for (UnitMovement* unit : UnitList(registry_.playerUnitsList)) unit->BeginSurroundAttack();
}

void FightStart::cancelSurroundTimer() {
    // The flag is needed besides the cancelled call: it also stops a timer that
    // ClickOn_StartBattle may set later.
    battle_.alreadyStartedSurround = true;
    cancelCall(&FightStart::StartSurroundTactic);
}

void FightStart::CheckBehindArmiesPoints() {
    registry_.GetBehindArmiesPoint();
}

void FightStart::StartCheckingMiddlePoint() {
    callRepeating(kAmbushCheckSeconds, kAmbushCheckSeconds, &FightStart::CheckIfAmbushBattleCanStart);
}

void FightStart::CheckIfAmbushBattleCanStart() {
    if (!registry_.GetMiddlePointWhenAmbush()) return;
    cancelCall(&FightStart::CheckIfAmbushBattleCanStart);
    ClickOn_StartBattle();
}

void FightStart::StartCheckingEnemyArmyPosWhenAmbush() {
    callRepeating(kAmbushCheckSeconds, kAmbushCheckSeconds, &FightStart::CheckIfEnemyAmbushedCanStart);
}

void FightStart::CheckIfEnemyAmbushedCanStart() {
    // Until the column is on the field the button is hidden again at each check. Once it is, this
    // watch hands over to the one that forces the start, and the button stays.
    const bool columnIsOnField = registry_.GetEnemyArmyPosChecks1();
    battle_.deployScreen->startBattle->setActive(columnIsOnField);
    if (!columnIsOnField) return;
    cancelCall(&FightStart::CheckIfEnemyAmbushedCanStart);
    callRepeating(kAmbushCheckSeconds, kAmbushCheckSeconds, &FightStart::CheckIfEnemyAmbushedMustStart);
}

void FightStart::CheckIfEnemyAmbushedMustStart() {
    // A fight the player has already started also passes this test, so that the timer is
    // cancelled; the call below then returns at its guard.
    if (!battle_.battleStarted && !registry_.GetEnemyArmyPosChecks2()) return;
    cancelCall(&FightStart::CheckIfEnemyAmbushedMustStart);
    ClickOn_StartBattle();
}

}  // namespace velmora
