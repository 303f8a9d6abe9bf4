#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "battle/maps/battlefield.h"
#include "battle/scenarios/battle_table.h"

// The notation in which the enemy armies are written down. `enemyArmy` turns it into one row per unit.

namespace velmora {

/// What a unit does besides following its plans: wait to be called for help, man the walls of a siege, or both.
enum class Duty { Line, Reserve, Walls, WallReserve };

/// Some units that are alike in everything but their place.
struct Troop {
    int count;
    UnitType type;
    /// The combat modes of plans I to III (0 balanced, 1 aggressive, 2 defensive), a slash, and their move modes
    /// (0 walk, 1 run, 2 hold).
    std::string_view plans;
    int exp = 0;
    Duty duty = Duty::Line;
};

/// The enemy's grid as the player sees it, the front row last: `l` and `h` are light and heavy infantry, `c` and `k`
/// light and heavy cavalry, `s` skirmishers and `g` the general. The units of a type take its letters in reading order,
/// reserves trying the capitals first and the others the small letters.
using GridPicture = std::array<std::string_view, kGridRows>;

/// Where an ambusher lies in wait. The units of a type take its points in order.
struct AmbushPoint {
    float x;
    float y;
    UnitType type;
    float rotation;
};
constexpr float kLeft = 90;
constexpr float kRight = -90;

/// One army. It stands on a grid or at ambush points; with neither it marches in as a column.
struct ScriptedArmy {
    std::initializer_list<Troop> troops{};
    const GridPicture* grid = nullptr;
    std::span<const AmbushPoint> ambush{};
    float generalRotation = kFacingPlayer;
    bool isAdvancedHQ = false;
    bool canRepeatCharge = false;
};

/// A battle with its armies by difficulty.
struct ScriptedBattle {
    int number;
    Faction faction;
    int song;
    float secondOrderTimer;
    bool phaseIIcanFindTarget = false;
    bool canCheckXPosition = false;
    ScriptedArmy armies[static_cast<int>(Difficulty::Count)];
    ScriptedArmy ambushArmies[static_cast<int>(Difficulty::Count)]{};
};

std::span<const ScriptedBattle> tutorialBattles();
std::span<const ScriptedBattle> iberianBattles();
std::span<const ScriptedBattle> gallicBattles();
std::span<const ScriptedBattle> cisalpineBattles();
std::span<const ScriptedBattle> italianBattles();

}  // namespace velmora
