/*
 * Writes the two tutorial battles as troop lists with drawn grids, which `lesson` wraps with the
 * settings they share. Each picture has exactly as many letters of a type as the list has units of
 * it.
 */
#include "battle/scenarios/armies/scripted_battle.h"

namespace velmora {
namespace {

using enum UnitType;

// Raw levies that only ever walk, so that a beginner has time to try out each order.

// clang-format off
constexpr GridPicture kSkirmishLine{
    "...........................",
    "...........................",
    ".............g.............",
    "..........c.l.l............",
    "...........................",
    "............s.s............",
};
// The troop array lives as long as this constant. Copies made by `lesson` share it and the grid,
// so both must stay at namespace scope.
constexpr ScriptedArmy kSkirmish{
    .troops = {{2, LI, "000/000"}, {1, LC, "000/000"}, {2, S, "000/000"}, {1, HQ, "000/000"}},
    .grid = &kSkirmishLine};

constexpr GridPicture kLastStandLine{
    "...........................",
    "...........................",
    ".............g.............",
    ".........c.l.l.l...........",
    "...........................",
    "............s.s............",
};
constexpr ScriptedArmy kLastStand{
    .troops = {{3, LI, "000/000"}, {1, LC, "000/000"}, {2, S, "000/000"}, {1, HQ, "000/000"}},
    .grid = &kLastStandLine};
// clang-format on

constexpr ScriptedBattle lesson(int number, int song, const ScriptedArmy& army) {
    // All four difficulty slots get the same army, and `ambushArmies` stays empty.
    return {.number = number,
            .faction = Faction::Iberia,
            .song = song,
            .secondOrderTimer = 5,
            .phaseIIcanFindTarget = true,
            .armies = {army, army, army, army}};
}

}  // namespace

std::span<const ScriptedBattle> tutorialBattles() {
    // Static, because the returned span points into this array.
    static constexpr ScriptedBattle kBattles[]{lesson(kFirstTutorialSettlement, 9, kSkirmish),
                                               lesson(kLastTutorialSettlement, 7, kLastStand)};
    return kBattles;
}

}  // namespace velmora
