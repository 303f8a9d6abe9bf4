#pragma once

namespace velmora {

class BattleAndDeploy;
class Driver;

/// The idle player starts the battle and gives only the order to attack; the capable one commands it.
enum class PlayerKind { Idle, Capable };

enum class BattleOutcome { Victory, Defeat, Stalled };

struct BattleRecord {
    BattleOutcome outcome = BattleOutcome::Stalled;
    /// From the start of the fight.
    float gameSeconds = 0;
    /// At the start of the fight.
    int playerUnits = 0, enemyUnits = 0;
    /// Killed or captured.
    int playerDead = 0, enemyDead = 0;
    int playerFled = 0, enemyFled = 0;
};

const char* nameOf(BattleOutcome outcome);

/// Runs frames until a battle scene has opened and drawn up its armies.
BattleAndDeploy& awaitBattle(Driver& game);

/// Plays the battle that is opening, of any kind, from its deployment until its result is on the screen, or for 30
/// minutes of game time. `attempt` counts the earlier tries at the same battle. The first order waits `lag` frames
/// more, as a player might, which plays the same battle along another course.
BattleRecord playBattle(Driver& game, PlayerKind player, int attempt = 0, int lag = 0);

}  // namespace velmora
