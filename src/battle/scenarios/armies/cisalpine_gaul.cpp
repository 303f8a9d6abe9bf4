/*
 * Defines two battles as compile-time data, each with four armies from Easy to Legendary, and
 * returns them in one span. An army pairs a troop list with a pointer to a drawn formation, so
 * several levels can share a drawing. The two agree unit for unit: kTicinusEasy shows 4 c, 8 k, 6
 * s and one g, and its lists have 4 LC, 8 HC, 6 S and one HQ. A change to one needs the same
 * change to the other.
 */
#include "battle/scenarios/armies/scripted_battle.h"

namespace velmora {
namespace {

using enum UnitType;
using enum Duty;

// clang-format off
constexpr GridPicture kTicinusEasy{
    "...........................",
    ".............g.............",
    "...........................",
    ".......cc.kkkkkkkk.cc......",
    "...........................",
    "..........sss.sss..........",
};
// Still 19 units, but four are now capitals. That is the number of units with Reserve in the
// Legendary list: three HC and the HQ.
constexpr GridPicture kTicinusLegendary{
    "...........................",
    ".............G.............",
    "..........K..K..K..........",
    "........cc.kkkkk.cc........",
    "...........................",
    "..........sss.sss..........",
};
// Designated initialisers must follow the order in which the members are declared. Those left out
// keep their defaults, as canRepeatCharge does on Easy and Normal.
constexpr ScriptedBattle kTicinus{
    .number = 30,
    .faction = Faction::Rome,
    .song = 5,
    .secondOrderTimer = 2,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{4, LC, "000/001", 3000}, {8, HC, "000/001", 3000}, {6, S, "000/001", 1000},
                    {1, HQ, "000/001", 3000}},
         .grid = &kTicinusEasy},
        // Normal
        {.troops = {{4, LC, "002/011", 3000}, {8, HC, "002/011", 3000}, {6, S, "222/001", 1000},
                    {1, HQ, "002/001", 3000}},
         .grid = &kTicinusEasy},
        // Hard
        {.troops = {{4, LC, "012/011", 3000}, {8, HC, "012/011", 6000}, {6, S, "222/111", 1000},
                    {1, HQ, "012/011", 6000}},
         .grid = &kTicinusEasy, .canRepeatCharge = true},
        // Legendary
        {.troops = {{4, LC, "012/011", 8000}, {1, HC, "012/021", 8000, Reserve}, {4, HC, "012/011", 8000},
                    {1, HC, "012/021", 8000, Reserve}, {1, HC, "012/011", 8000}, {1, HC, "012/021", 8000, Reserve},
                    {6, S, "222/011", 8000}, {1, HQ, "012/021", 50000, Reserve}},
         .grid = &kTicinusLegendary, .canRepeatCharge = true},
    },
};

// Shared by all four levels, though only Legendary gives Reserve to the six LC and the HQ, so
// capitals here do not imply that duty. The LI entries of 2, 1, 2, 2, 2, 1 and 2 units match the l
// counted row by row: 2, 1, 2, then 2, then 2, 1, 2.
constexpr GridPicture kTrebiaLine{
    "...........................",
    ".............G.............",
    ".........ll..l..ll.........",
    "......CCC..lhhhhl..CCC.....",
    ".........llhhlhhll.........",
    "..........s.s.s.s..........",
};
constexpr ScriptedBattle kTrebia{
    .number = 31,
    .faction = Faction::Rome,
    .song = 3,
    .secondOrderTimer = 2,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{2, LI, "022/001"}, {1, LI, "000/001"}, {2, LI, "022/001"}, {2, LI, "000/001"}, {2, LI, "022/001"},
                    {1, LI, "000/001"}, {2, LI, "022/001"}, {8, HI, "011/011", 1000}, {6, LC, "022/001"},
                    {4, S, "000/001"}, {1, HQ, "000/201", 1000}},
         .grid = &kTrebiaLine, .isAdvancedHQ = true},
        // Normal
        {.troops = {{2, LI, "022/001", 1000}, {1, LI, "000/001", 1000}, {2, LI, "022/001", 1000},
                    {2, LI, "000/001", 1000}, {2, LI, "022/001", 1000}, {1, LI, "000/001", 1000},
                    {2, LI, "022/001", 1000}, {8, HI, "011/011", 3000}, {6, LC, "022/001"}, {4, S, "000/001"},
                    {1, HQ, "000/201", 1000}},
         .grid = &kTrebiaLine, .isAdvancedHQ = true},
        // Hard
        {.troops = {{2, LI, "022/001", 3000}, {1, LI, "000/001", 3000}, {2, LI, "022/001", 3000},
                    {2, LI, "000/001", 3000}, {2, LI, "022/001", 3000}, {1, LI, "000/001", 3000},
                    {2, LI, "022/001", 3000}, {8, HI, "011/011", 6000}, {6, LC, "022/001", 1000},
                    {4, S, "000/001", 1000}, {1, HQ, "000/211", 11000}},
         .grid = &kTrebiaLine, .isAdvancedHQ = true},
        // Legendary
        {.troops = {{2, LI, "022/001", 5001}, {1, LI, "000/001", 5001}, {2, LI, "022/001", 5001},
                    {2, LI, "000/001", 5001}, {2, LI, "022/001", 5001}, {1, LI, "000/001", 5001},
                    {2, LI, "022/001", 5001}, {8, HI, "011/011", 20001}, {6, LC, "022/021", 2001, Reserve},
                    {4, S, "000/011", 5001}, {1, HQ, "000/221", 25000, Reserve}},
         .grid = &kTrebiaLine, .isAdvancedHQ = true, .canRepeatCharge = true},
    },
};
// clang-format on

}  // namespace

std::span<const ScriptedBattle> cisalpineBattles() {
    // Static, so that the returned span stays valid after the call.
    static constexpr ScriptedBattle kBattles[]{kTicinus, kTrebia};
    return kBattles;
}

}  // namespace velmora
