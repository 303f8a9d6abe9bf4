#pragma once

#include "platform/enum_array.h"
#include "shell/units/codes.h"

// The ladder itself. Levels count from 0 here and are shown to the player plus one.

namespace velmora {

/// Every fifth level, up to the twenty-fifth, has a boss.
enum class BossEvent { None = -1, Gauls, Iberians, Massalians, Romans, Velmora };

constexpr bool isBoss(BossEvent event) {
    return event >= BossEvent::Gauls && event <= BossEvent::Velmora;
}

BossEvent bossOfLevel(int level);

/// The range from which a share of the army is drawn.
struct ShareRange {
    float min;
    float max;
};

/// The recipe for a level's enemy.
struct MarathonLevelRow {
    /// The general included.
    int units;
    Faction people;
    int music;
    bool canRepeatCharge;
    int exp;
    /// The mounted share of the army.
    ShareRange cavalry;
    /// The skirmishers' share of the light foot.
    ShareRange skirmishers;
    /// The elephants' share of the heavy mounted units.
    float elephants;
    /// The light share of both foot and horse.
    float light;
};

/// The level's row, with whatever it leaves to chance decided. The ladder has no last level.
MarathonLevelRow drawMarathonLevel(int level);

using UnitCounts = EnumArray<UnitType, int>;

/// Turns the shares into exactly `row.units` units, one of them the general.
UnitCounts composeArmy(const MarathonLevelRow& row, float cavalryShare, float skirmisherShare);

/// What a victory is worth before the bonuses for survivors and camps.
int pointsForWinning(int level);

}  // namespace velmora
