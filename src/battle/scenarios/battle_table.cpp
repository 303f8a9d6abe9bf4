/*
 * Looks up a scripted battle by number and expands it into an enemy army with one row per unit,
 * and finds the roads that columns march along. `enemyOf` picks the army for the difficulty and
 * the kind of battle, `rowsOf` unrolls its troops, and `takePlace` gives each unit a letter of the
 * picture or an ambush point. The tables are constant and results are built anew on each call, so
 * no state is kept between battles.
 */
#include "battle/scenarios/battle_table.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "battle/scenarios/armies/scripted_battle.h"

namespace velmora {
namespace {

// clang-format off
constexpr Vec2 kAusetaniRoad[]{{-5.05f, -10.82f}, {-8.71f, -8.83f}, {-10.1f, -7.05f}, {-10, -4.99f}, {-9.34f, -2.9f},
                               {-9.34f, -0.67f}, {-10.56f, 3.51f}, {-10.8f, 7.34f}};
constexpr Vec2 kSegusioRoad[]{{-11.45f, -10.82f}, {-10.56f, -6.79f}, {-10.71f, -4.53f}, {-9.11f, -0.11f},
                              {-9.29f, 2.63f}, {-9.94f, 5.2f}, {-9.38f, 6.87f}, {-10, 9.27f}};
constexpr Vec2 kGraianAlpsRoad[]{{-7, -10.82f}, {-7.3f, -8.64f}, {-7.13f, -7.19f}, {-7.63f, -5.6f}, {-9.63f, -3.12f},
                                 {-9.52f, -0.82f}, {-9.78f, 1.4f}, {-10.1f, 6.52f}, {-10.95f, 7.82f}};
// A column is raised at the first point of its road. This road and the next run from high y to
// low, against the direction of the three above, because here the enemy marches.
constexpr Vec2 kTrasimeneRoad[]{{-9, 10.35f}, {-10.02f, 6.78f}, {-9.68f, 3.47f}, {-9.94f, 2}, {-9.66f, -0.48f},
                                {-9.96f, -1.98f}, {-9.66f, -3.35f}, {-9.87f, -5.87f}, {-9.4f, -7.75f},
                                {-8.52f, -8.82f}, {-8.67f, -10.15f}};
constexpr Vec2 kGeroniumRoad[]{{-10.62f, 10.51f}, {-10.33f, 9.24f}, {-10.41f, 8.43f}, {-9.99f, 6.74f},
                               {-10.16f, 4.65f}, {-9.53f, 2.52f}, {-9.76f, 0.89f}, {-9.07f, -1.43f},
                               {-8.26f, -2.43f}, {-7.53f, -6.29f}, {-6.59f, -10.15f}};
// clang-format on

struct Column {
    int battleNumber;
    BattleType battleType;
    std::span<const Vec2> path;
};
constexpr Column kColumns[]{{10, BattleType::PlayerAmbushed, kAusetaniRoad},
                            {22, BattleType::PlayerAmbushed, kSegusioRoad},
                            {24, BattleType::PlayerAmbushed, kGraianAlpsRoad},
                            {37, BattleType::PlayerAmbushes, kTrasimeneRoad},
                            {44, BattleType::PlayerAmbushes, kGeroniumRoad}};

// Keeps pointers into the regions' arrays, which must therefore outlive the result, as the static
// one in `tutorialBattles` does.
std::vector<const ScriptedBattle*> allBattles() {
    std::vector<const ScriptedBattle*> battles;
    for (const auto region :
         {iberianBattles(), gallicBattles(), cisalpineBattles(), italianBattles(), tutorialBattles()})
        for (const ScriptedBattle& battle : region) battles.push_back(&battle);
    return battles;
}

char letterOf(UnitType type) {
    // Indexed by the value of the type, so the letters must follow the order of the `UnitType`
    // enumerators.
    constexpr std::string_view kLetters = "lhcksge";
    return kLetters[static_cast<std::size_t>(type)];
}

/// The places of an army that no unit has taken yet, as one letter for each cell or ambush point.
std::string freePlaces(const ScriptedArmy& army) {
    // Rows are joined without a separator, so an index here is the cell index: with rows of 27,
    // the general in row 2, column 13 of `kSkirmishLine` is at 2 × 27 + 13 = 67.
    std::string places;
    if (army.grid)
        for (const std::string_view row : *army.grid) places += row;
    // Letter n stands for point n as long as the army has no grid as well, whose cells would shift
    // the indexes.
    for (const AmbushPoint& point : army.ambush) places += letterOf(point.type);
    return places;
}

int takePlace(std::string& places, const EnemyRow& row) {
    const char small = letterOf(row.unitType);
    const char capital = static_cast<char>(std::toupper(small));
    std::size_t place = places.find(row.isReserve ? capital : small);
    if (place == std::string::npos) place = places.find(row.isReserve ? small : capital);
    if (place == std::string::npos) throw std::logic_error("an enemy army has more units than places");
    // Overwriting instead of erasing keeps all later indexes valid. In `kSkirmishLine` the first
    // light infantry takes 93, and the next search then finds 95.
    places[place] = '.';
    return static_cast<int>(place);
}

EnemyRow unplacedRow(const Troop& troop) {
    EnemyRow row{.unitType = troop.type,
                 .exp = troop.exp,
                 .isReserve = troop.duty == Duty::Reserve || troop.duty == Duty::WallReserve,
                 .isSiegeDefender = troop.duty == Duty::Walls || troop.duty == Duty::WallReserve};
    // "100/221" gives combat modes 1, 0, 0 and move modes 2, 2, 1. Three digits are needed on each
    // side of the slash.
    const std::string_view moves = troop.plans.substr(troop.plans.find('/') + 1);
    for (std::size_t plan = 0; plan < row.combatModes.size(); ++plan) {
        row.combatModes[plan] = static_cast<CombatMode>(troop.plans[plan] - '0');
        row.moveModes[plan] = static_cast<MoveMode>(moves[plan] - '0');
    }
    return row;
}

std::vector<EnemyRow> rowsOf(const ScriptedArmy& army) {
    std::vector<EnemyRow> rows;
    // One pool for all troops: those listed first choose first, which matters when reserves and
    // others fall back on each other's letters.
    std::string places = freePlaces(army);
    for (const Troop& troop : army.troops) {
        for (int i = 0; i < troop.count; ++i) {
            EnemyRow row = unplacedRow(troop);
            // A column has no places, so its rows keep the default `place`.
            if (!places.empty()) row.place = takePlace(places, row);
            if (row.unitType == UnitType::HQ) row.rotation = army.generalRotation;
            // Comes after the general's rotation so that an ambush point overrides it.
            if (!army.ambush.empty()) row.rotation = army.ambush[static_cast<std::size_t>(row.place)].rotation;
            rows.push_back(row);
        }
    }
    return rows;
}

EnemyArmy enemyOf(const ScriptedBattle& battle, BattleType battleType, Difficulty difficulty) {
    EnemyArmy enemy;
    enemy.faction = battle.faction;
    enemy.song = battle.song;
    enemy.secondOrderTimer = battle.secondOrderTimer;
    enemy.enemyPhaseIIcanFindTarget = battle.phaseIIcanFindTarget;
    enemy.canCheckXPositionTactic = battle.canCheckXPosition;
    // An unknown difficulty yields faction, song and tactics but no units, and keeps the index
    // below in range.
    if (difficulty < Difficulty::Easy || difficulty >= Difficulty::Count) return enemy;

    const auto index = static_cast<std::size_t>(difficulty);
    // An ambush battle without ambush points for this difficulty falls back on the ordinary army.
    const bool liesInAmbush = battleType != BattleType::Normal && !battle.ambushArmies[index].ambush.empty();
    const ScriptedArmy& army = liesInAmbush ? battle.ambushArmies[index] : battle.armies[index];
    enemy.eAI_isAdvancedHQ = army.isAdvancedHQ;
    enemy.canRepeatChargeTactic = army.canRepeatCharge;
    enemy.rows = rowsOf(army);
    // The points keep their order, since `place` in the rows indexes this list too.
    for (const AmbushPoint& point : army.ambush) enemy.ambushPoints.emplace_back(point.x, point.y);
    return enemy;
}

}  // namespace

std::vector<int> battleNumbers() {
    std::vector<int> numbers;
    for (const ScriptedBattle* battle : allBattles()) numbers.push_back(battle->number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The first battle with the number wins. An unknown number gives no value, which callers can tell
// from an army without rows.
std::optional<EnemyArmy> enemyArmy(int battleNumber, BattleType battleType, Difficulty difficulty) {
    for (const ScriptedBattle* battle : allBattles())
        if (battle->number == battleNumber) return enemyOf(*battle, battleType, difficulty);
    return std::nullopt;
}

// Number and kind must both match; an empty span means there is no road.
std::span<const Vec2> columnPath(int battleNumber, BattleType battleType) {
    for (const Column& column : kColumns)
        if (column.battleNumber == battleNumber && column.battleType == battleType) return column.path;
    return {};
}

}  // namespace velmora
