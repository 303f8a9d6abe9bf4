/*
 * Plays one battle through the game's own buttons and sums it up in a BattleRecord. playBattle
 * waits for the armies, deploys them, waits for the fight to begin and then alternates between the
 * Commander's decisions and a second of game time. The live UnitsListBattle record tells it when
 * the battle is over and what the losses are.
 */
#include "simulate/battle_player.h"

#include "battle/scene/battle_and_deploy.h"
#include "driver/driver.h"
#include "simulate/commander.h"

namespace velmora {
namespace {

constexpr float kStallSeconds = 30 * 60;
constexpr float kThinkingSeconds = 1;
constexpr float kLongestMarch = 300;

void tapWhenOffered(Driver& game, const std::string& target) {
    game.runUntil([&] { return game.canTap(target); });
    game.tap(target);
}

}  // namespace

const char* nameOf(BattleOutcome outcome) {
    return outcome == BattleOutcome::Victory ? "victory" : outcome == BattleOutcome::Defeat ? "defeat" : "stalled";
}

BattleAndDeploy& awaitBattle(Driver& game) {
    const auto& registry = record<UnitsListBattle>();
    const auto isOpen = [&] {
        // The record of a battle that is already finished does not count as an open one.
        return registry.battleScript && !registry.isBattleFinished && !registry.playerUnitsList.empty();
    };
    if (!game.runUntil(isOpen)) throw StepFailed("no battle opens");
    return *findFirst<BattleAndDeploy>();
}

BattleRecord playBattle(Driver& game, PlayerKind player, int attempt, int lag) {
    BattleAndDeploy& battle = awaitBattle(game);
    const auto& registry = record<UnitsListBattle>();
    const BattleType type = record<LocalCampaignSave>().battleType;
    const bool isCapable = player == PlayerKind::Capable;
    Commander commander(game, battle, attempt);

    // A player who is ambushed has no deployment to end.
    if (type != BattleType::PlayerAmbushed && !battle.battleStarted) {
        const std::string done = type == BattleType::Normal ? "ClickOn_StartBattle" : "ClickOn_EndDeploy";
        game.runUntil([&] { return game.canTap(done); });
        if (isCapable) commander.deploy();
        tapWhenOffered(game, done);
    }
    // An ambush springs by itself, unless the player who laid it springs it first.
    const auto hasBegun = [&] {
        // This condition also acts: it is tried while the game runs, and taps as soon as the
        // button is offered. The capable player holds back until the column is in the trap.
        if (type == BattleType::PlayerAmbushes && (!isCapable || commander.isColumnInTheTrap()) &&
            game.canTap("ClickOn_StartBattle"))
            game.tap("ClickOn_StartBattle");
        return battle.battleStarted || registry.isBattleFinished;
    };
    BattleRecord result;
    // A fight that has not begun after 300 seconds is reported as stalled, with all counts at 0.
    if (!game.runUntil(hasBegun, kLongestMarch)) return result;
    // Counted now, because a beaten army's list ends up empty.
    result.playerUnits = int(registry.playerUnitsList.size());
    result.enemyUnits = int(registry.enemyUnitsList.size());

    for (int frame = 0; frame < lag; ++frame) game.frame();
    // Read after the lag frames, so they do not lengthen gameSeconds.
    const double start = gameTime();
    if (!isCapable) commander.sound(ArmyOrder::Attack);
    // At most 1800 turns of one second each; a battle still open after them keeps the outcome
    // Stalled.
    for (float waited = 0; !registry.isBattleFinished && waited < kStallSeconds; waited += kThinkingSeconds) {
        if (isCapable) commander.think();
        game.runUntil([&] { return registry.isBattleFinished; }, kThinkingSeconds);
    }

    result.gameSeconds = float(gameTime() - start);
    result.playerDead = registry.playerSoldiers_Dead + registry.emprisonedPlayer;
    result.enemyDead = registry.enemySoldiers_Dead + registry.emprisonedEnemy;
    result.playerFled = registry.playerSoldiers_Fled;
    result.enemyFled = registry.enemySoldiers_Fled;
    if (registry.isBattleFinished) {
        result.outcome = registry.playerUnitsList.empty() ? BattleOutcome::Defeat : BattleOutcome::Victory;
        game.wait(1);
    }
    return result;
}

}  // namespace velmora
