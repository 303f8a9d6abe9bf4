#pragma once

#include "shell/units/codes.h"

namespace velmora {

/// Only a rout sets Fleeing; no order or plan gives it.
enum class CombatMode { Balanced, Aggressive, Defensive, Fleeing, Count };

/// The manoeuvre that a battle plan opens with.
enum class SpecialMovement { None, Left, Right, Back, DefendCamp, Count };

/// The short steps of an army order.
enum class SpecialMovementSide { Left, Right, Back, Count };

/// What a messenger can carry to one unit. The two camp orders and SwitchRange toggle.
enum class MessengerOrder {
    Balanced,
    Aggressive,
    Defensive,
    Walk,
    Run,
    Hold,
    Left,
    Right,
    Back,
    MoveTo,
    DefendCamp,
    AttackCamp,
    Dismount,
    SwitchRange,
    Count
};

/// What a scripted enemy can tell its whole army.
enum class EnemyTactic { AllAttack, AllBack, AllRun, GeneralBack, Count };

/// The sides, as indices of the registry's pairs.
inline constexpr int kPlayerTeam = 0;
inline constexpr int kEnemyTeam = 1;

inline constexpr int kCompanionSlots = 3;

}  // namespace velmora
