/*
 * Holds a second compile-time table of scripted battles, with armies again ordered Easy, Normal,
 * Hard, Legendary. Most armies point to a picture of 6 rows by 27 columns, in which l, h, c, k, s
 * and g stand for LI, HI, LC, HC, S and HQ, and the letters of a type, in either case, add up to
 * its troop counts. Two battles give troop lists alone, with no picture. One picture often serves
 * several levels, so an edit to it can touch more than one army. Callers get the whole table
 * through italianBattles().
 */
#include "battle/scenarios/armies/scripted_battle.h"

namespace velmora {
namespace {

using enum UnitType;
using enum Duty;

// clang-format off
constexpr GridPicture kPistoriaeEasy{
    "...........................",
    ".............g.............",
    "...........................",
    ".........l.l.l.l.l.........",
    "........l.l.l.l.l.l........",
    "........sssssssssss........",
};
// The three l in the middle of the second line raise LI from 11 to 12: 5 in the first line and 7
// in the second.
constexpr GridPicture kPistoriaeHard{
    "...........................",
    ".............g.............",
    "...........................",
    ".........l.l.l.l.l.........",
    "........l.l.lll.l.l........",
    "........sssssssssss........",
};
// LI is 15: six L for the units in Reserve and nine l for the others. S falls from 11 to 9 at this
// level.
constexpr GridPicture kPistoriaeLegendary{
    "...........................",
    ".............G.............",
    "........L.L.L.L.L.L........",
    "...........................",
    ".......l.l.lllll.l.l.......",
    ".......s.s.sssss.s.s.......",
};
// Normal has the same 11 LI as Easy, but in seven groups of 4, 1, 1, 1, 1, 1 and 2 whose order
// strings alternate, which is why Easy's picture still fits. On Legendary the six LI in Reserve
// are spread over the list as three single groups, then 1 and 2. Their fourth values differ, so
// they can't be folded into one group.
constexpr ScriptedBattle kPistoriae{
    .number = 35,
    .faction = Faction::RomanAllies,
    .song = 4,
    .secondOrderTimer = 5,
    .armies = {
        // Easy
        {.troops = {{11, LI, "222/201"}, {11, S, "222/211"}, {1, HQ, "000/221"}},
         .grid = &kPistoriaeEasy},
        // Normal
        {.troops = {{4, LI, "002/221"}, {1, LI, "221/221"}, {1, LI, "002/221"}, {1, LI, "221/221"}, {1, LI, "002/221"},
                    {1, LI, "221/221"}, {2, LI, "002/221"}, {11, S, "222/011"}, {1, HQ, "000/221"}},
         .grid = &kPistoriaeEasy},
        // Hard
        {.troops = {{5, LI, "002/221"}, {1, LI, "222/221"}, {2, LI, "002/221"}, {1, LI, "221/221"}, {3, LI, "222/221"},
                    {11, S, "222/011"}, {1, HQ, "000/221", 3000}},
         .grid = &kPistoriaeHard},
        // Legendary
        {.troops = {{1, LI, "002/221", 4000, Reserve}, {1, LI, "002/221", 15000, Reserve},
                    {1, LI, "002/221", 4000, Reserve}, {1, LI, "002/221", 1000}, {1, LI, "002/221", 4000},
                    {1, LI, "222/221", 4000}, {1, LI, "002/221", 8000}, {1, LI, "002/221", 22000},
                    {1, LI, "221/221", 4000}, {3, LI, "222/221", 4000}, {1, LI, "222/221", 15000, Reserve},
                    {2, LI, "222/221", 4000, Reserve}, {9, S, "222/021", 15000}, {1, HQ, "000/221", 15000, Reserve}},
         .grid = &kPistoriaeLegendary},
    },
};

// No army here names a grid or ambush points, so the table gives the make-up of the force but not
// its layout. Each level has 26 units, for example 1 + 9 + 6 + 4 + 6 on Easy. The HQ is listed
// first, while in battles with pictures it comes last; keep that order unless the reading code is
// known not to depend on it.
constexpr ScriptedBattle kTrasimene{
    .number = 37,
    .faction = Faction::Rome,
    .song = 1,
    .secondOrderTimer = 2,
    .phaseIIcanFindTarget = true,
    .armies = {
        // Easy
        {.troops = {{1, HQ, "000/201", 3000}, {9, LI, "000/201", 1000}, {6, HI, "000/201", 3000},
                    {4, LC, "000/201", 1000}, {6, S, "000/201"}}},
        // Normal
        {.troops = {{1, HQ, "020/201", 6000}, {9, LI, "000/201", 3000}, {6, HI, "000/201", 3000},
                    {4, LC, "000/211", 3000}, {6, S, "000/211", 1000}}},
        // Hard
        {.troops = {{1, HQ, "222/201", 11000}, {9, LI, "020/211", 3000}, {6, HI, "010/211", 6000},
                    {4, LC, "012/211", 3000}, {6, S, "022/211", 1000}}},
        // Legendary
        {.troops = {{1, HQ, "222/221", 50000, Reserve}, {2, LI, "020/221", 25000, Reserve}, {7, LI, "020/211", 15000},
                    {6, HI, "010/211", 15000}, {4, LC, "012/211", 8000}, {6, S, "022/211", 8000}}},
    },
};

// Used by Easy and Normal, which have equal counts: 6 LI, 6 HI, 4 LC, 4 S and the HQ.
constexpr GridPicture kCastrumEasy{
    "...........................",
    ".............g.............",
    "...........................",
    ".....cc.lllhhhhhhlll.cc....",
    "...........................",
    "..........s.s.s.s..........",
};
// LI grows to 8, with three between the two blocks of h and five in the row below. The troop list
// splits them the same way, 3 and 5.
constexpr GridPicture kCastrumHard{
    "...........................",
    ".............g.............",
    "...........................",
    "...cc....hhhlllhhh....cc...",
    "......lll.........ll.......",
    "..........s.s.s.s..........",
};
// The G stands in column 6 of the top row, counting from 0, and not in the middle column 13 as in
// the other two pictures of this battle. Capitals match the Reserve groups: 2 L, 7 H, 2 C and the
// HQ.
constexpr GridPicture kCastrumLegendary{
    "......G....................",
    ".......C..L.....L..C.......",
    "..........HHHHHHH..........",
    ".......c..lllllll..c.......",
    "...........................",
    "........s.s.s.s.s.s........",
};
// Legendary is the one army in this list that sets generalRotation, and also the one whose picture
// puts the HQ far off centre. If the G is moved, look at that value too. Its 9 LI are 3 + 4 plain
// and 2 in Reserve.
constexpr ScriptedBattle kCastrum{
    .number = 41,
    .faction = Faction::RomanAllies,
    .song = 4,
    .secondOrderTimer = 2,
    .armies = {
        // Easy
        {.troops = {{6, LI, "000/001", 3000}, {6, HI, "000/001", 3000}, {4, LC, "000/011", 3000},
                    {4, S, "222/111", 3000}, {1, HQ, "000/001", 3000}},
         .grid = &kCastrumEasy},
        // Normal
        {.troops = {{6, LI, "000/001", 3000}, {6, HI, "011/001", 6000}, {4, LC, "110/111", 11000},
                    {4, S, "221/011", 3000}, {1, HQ, "000/001", 11000}},
         .grid = &kCastrumEasy, .canRepeatCharge = true},
        // Hard
        {.troops = {{3, LI, "022/001", 3000}, {5, LI, "111/211", 3000}, {6, HI, "022/011", 6000},
                    {4, LC, "110/211", 11000}, {4, S, "221/111", 3000}, {1, HQ, "000/001", 11000}},
         .grid = &kCastrumHard, .canRepeatCharge = true},
        // Legendary
        {.troops = {{3, LI, "022/001", 15000}, {4, LI, "121/001", 15000}, {2, LI, "101/001", 15000, Reserve},
                    {7, HI, "012/021", 25000, Reserve}, {2, LC, "110/021", 25000, Reserve}, {2, LC, "100/001", 25000},
                    {4, S, "221/011", 3000}, {2, S, "221/001", 3000}, {1, HQ, "000/021", 50000, Reserve}},
         .grid = &kCastrumLegendary, .generalRotation = 64, .isAdvancedHQ = true, .canRepeatCharge = true},
    },
};

// Like the other battle with no pictures, this one lists the HQ first and gives no positions. Easy
// and Normal have 24 units, Hard and Legendary 26. From Easy to Normal two LI give way to two HI,
// 17 becoming 15 + 2, so the total holds.
constexpr ScriptedBattle kGeronium{
    .number = 44,
    .faction = Faction::Rome,
    .song = 1,
    .secondOrderTimer = 2,
    .phaseIIcanFindTarget = true,
    .armies = {
        // Easy
        {.troops = {{1, HQ, "000/201", 11000}, {17, LI, "000/201", 6000}, {2, LC, "000/201", 6000},
                    {4, S, "000/201", 6000}}},
        // Normal
        {.troops = {{1, HQ, "000/201", 11000}, {2, HI, "000/201", 6000}, {15, LI, "000/201", 6000},
                    {2, LC, "000/211", 6000}, {4, S, "000/211", 6000}}},
        // Hard
        {.troops = {{1, HQ, "022/201", 11000}, {4, HI, "010/211", 6000}, {11, LI, "002/211", 6000},
                    {4, LI, "012/211", 6000}, {2, LC, "012/211", 6000}, {4, S, "022/211", 6000}}},
        // Legendary
        {.troops = {{1, HQ, "022/201", 50000}, {7, HI, "010/211", 25000}, {11, LI, "002/211", 15000},
                    {1, LI, "012/211", 15000}, {2, LC, "012/211", 15000}, {4, S, "022/211", 15000}}},
    },
};

// The LI rows hold 10, 9, 10 and 8 units, 37 in all. The group sizes in the Easy army are fitted
// to these widths, so a longer or shorter row would shift the pattern of every row after it.
constexpr GridPicture kCannaeEasy{
    ".............g.............",
    ".........llllllllll........",
    ".........lllllllll.........",
    ".....ccc.llllllllll.ccc....",
    "..........llllllll.........",
    ".........sssssssss.........",
};
// Shared by Normal, Hard and Legendary. The 8 h replace one LI row, leaving 10 + 9 + 10 = 29 LI,
// and one k in each wing replaces a c. The total stays at 53 units, as on Easy.
constexpr GridPicture kCannaeNormal{
    ".............g.............",
    "..........hhhhhhhh.........",
    ".........llllllllll........",
    "....cck..lllllllll..kcc....",
    ".........llllllllll........",
    ".........sssssssss.........",
};
// Counted off row by row from the top, the LI groups give each row a symmetric pattern. On Easy
// the first 10 units split 2, 2, 2, 2, 2, and the next 9 split 1, 2, 3, 2, 1. A group of 3 with
// 222/001 therefore covers the last two units of one row and the first of the next. Legendary puts
// many units in Reserve although its picture has only small letters, so the duty has to be read
// from the troop list.
constexpr ScriptedBattle kCannae{
    .number = 47,
    .faction = Faction::Rome,
    .song = 3,
    .secondOrderTimer = 3,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{2, LI, "222/001"}, {2, LI, "000/001"}, {2, LI, "111/001"}, {2, LI, "000/001"}, {3, LI, "222/001"},
                    {2, LI, "000/001"}, {3, LI, "111/001"}, {2, LI, "000/001"}, {3, LI, "222/001"}, {2, LI, "000/001"},
                    {2, LI, "111/001"}, {2, LI, "000/001"}, {3, LI, "222/001"}, {6, LI, "000/001"}, {1, LI, "222/001"},
                    {6, LC, "222/001"}, {9, S, "000/001"}, {1, HQ, "000/001"}},
         .grid = &kCannaeEasy},
        // Normal
        {.troops = {{2, LI, "222/001"}, {2, LI, "000/001"}, {2, LI, "111/001"}, {2, LI, "000/001"}, {3, LI, "222/001"},
                    {2, LI, "000/001"}, {3, LI, "111/001"}, {2, LI, "000/001"}, {3, LI, "222/001"}, {2, LI, "000/001"},
                    {2, LI, "111/001"}, {2, LI, "000/001"}, {2, LI, "222/001"}, {1, HI, "222/001"}, {6, HI, "000/001"},
                    {1, HI, "222/001"}, {4, LC, "222/001"}, {2, HC, "222/001"}, {9, S, "222/001"},
                    {1, HQ, "111/001", 11000}},
         .grid = &kCannaeNormal},
        // Hard
        {.troops = {{2, LI, "222/001"}, {2, LI, "000/001"}, {2, LI, "111/001"}, {2, LI, "000/001"}, {3, LI, "222/001"},
                    {2, LI, "000/001"}, {3, LI, "111/001"}, {2, LI, "000/001"}, {3, LI, "222/001"}, {2, LI, "000/001"},
                    {2, LI, "111/001"}, {2, LI, "000/001"}, {2, LI, "222/001"}, {1, HI, "222/001", 3000},
                    {6, HI, "000/001", 3000}, {1, HI, "222/001", 3000}, {4, LC, "222/211"}, {2, HC, "222/211", 13000},
                    {9, S, "222/111"}, {1, HQ, "111/001", 68000}},
         .grid = &kCannaeNormal, .isAdvancedHQ = true},
        // Legendary
        {.troops = {{2, LI, "222/021", 15000, Reserve}, {2, LI, "000/001", 15000}, {2, LI, "111/001", 15000},
                    {2, LI, "000/001", 15000}, {1, LI, "222/021", 15000, Reserve}, {1, LI, "222/021", 3000, Reserve},
                    {1, LI, "222/001", 3000}, {2, LI, "000/001", 3000}, {3, LI, "111/001", 3000},
                    {2, LI, "000/001", 3000}, {1, LI, "222/001", 3000}, {1, LI, "222/001"}, {1, LI, "222/011"},
                    {1, LI, "000/011"}, {1, LI, "011/011"}, {2, LI, "111/011"}, {1, LI, "011/011"}, {1, LI, "000/011"},
                    {1, LI, "222/011"}, {1, LI, "222/001"}, {1, HI, "222/021", 25000, Reserve},
                    {1, HI, "000/021", 25000, Reserve}, {1, HI, "011/021", 25000, Reserve}, {2, HI, "011/001", 25000},
                    {1, HI, "011/021", 25000, Reserve}, {1, HI, "000/021", 25000, Reserve},
                    {1, HI, "222/021", 25000, Reserve}, {4, LC, "222/021", 6000, Reserve},
                    {2, HC, "222/021", 6000, Reserve}, {9, S, "222/011", 3000}, {1, HQ, "111/021", 68000, Reserve}},
         .grid = &kCannaeNormal, .isAdvancedHQ = true, .canRepeatCharge = true},
    },
};

// Used by three levels while the HQ's duty changes from Walls on Easy to none on Normal and
// Reserve on Hard. The capital G alone does not tell the duty.
constexpr GridPicture kCapuaEasy{
    ".............G.............",
    ".......hhhhhh.hhhhhh.......",
    ".......ssssss.ssssss.......",
    "...........................",
    "...........................",
    "...........................",
};
// Two of the twelve HI become H, matching the group of 2 in WallReserve, and four L stand for the
// new LI in Reserve.
constexpr GridPicture kCapuaLegendary{
    ".........L.L.G.L.L.........",
    ".......hhhhhH.Hhhhhh.......",
    ".......ssssss.ssssss.......",
    "...........................",
    "...........................",
    "...........................",
};
// The first three levels have the same 25 units and differ in order strings, numbers and the HQ's
// duty. Legendary adds 4 LI for 29, while HI stays at 12 as 10 on Walls plus 2 in WallReserve.
constexpr ScriptedBattle kCapua{
    .number = 51,
    .faction = Faction::Rome,
    .song = 5,
    .secondOrderTimer = 5,
    .phaseIIcanFindTarget = true,
    .armies = {
        // Easy
        {.troops = {{12, HI, "000/221", 1000, Walls}, {12, S, "000/221", 1000, Walls}, {1, HQ, "000/221", 3000, Walls}},
         .grid = &kCapuaEasy},
        // Normal
        {.troops = {{12, HI, "000/221", 5000, Walls}, {12, S, "222/221", 1000, Walls}, {1, HQ, "000/221", 13000}},
         .grid = &kCapuaEasy},
        // Hard
        {.troops = {{12, HI, "012/221", 13000, Walls}, {12, S, "222/221", 5000, Walls},
                    {1, HQ, "222/221", 68000, Reserve}},
         .grid = &kCapuaEasy},
        // Legendary
        {.troops = {{4, LI, "222/221", 5000, Reserve}, {10, HI, "012/221", 13000, Walls},
                    {2, HI, "012/221", 13000, WallReserve}, {12, S, "222/221", 25000, Walls},
                    {1, HQ, "222/221", 68000, Reserve}},
         .grid = &kCapuaLegendary},
    },
};

// The single C is the LC in Reserve, listed between two plain pairs: 2 + 1 + 2 = 5 LC. The bottom
// row holds the four other LC and both LI.
constexpr GridPicture kRomeEasy{
    "...........C.g.............",
    ".......hhhhhh.hhhhhh.......",
    ".......ssssss.ssssss.......",
    "...........................",
    "...........................",
    "........cc..l.l..cc........",
};
// Ten H match the two HI groups of 5 in Reserve, and the two h at the bottom match the plain pair
// listed between them. S goes up to 13.
constexpr GridPicture kRomeNormal{
    "...........l.g.l...........",
    "........HHHHH.HHHHH........",
    ".......sssssssssssss.......",
    "...........................",
    "...........................",
    "........cc..h.h..ccc.......",
};
// The HI are turned round compared with Normal: ten h in the bottom row and only two H behind the
// s row, one for each single group in Reserve.
constexpr GridPicture kRomeHard{
    ".............g.............",
    "..........l.H.H.l..........",
    ".......sssssssssssss.......",
    "...........................",
    "...........................",
    ".....cc.hhhhh.hhhhh.ccc....",
};
// Twelve l and two L make 14 LI, and the top row has 6 + 7 = 13 H around the g. There is no c,
// because this army has no LC.
constexpr GridPicture kRomeLegendary{
    ".......HHHHHHgHHHHHHH......",
    "......llllllL.Lllllll......",
    ".......sssssssssssss.......",
    "...........................",
    "...........................",
    "...........................",
};
// Unit totals are 32, 33, 33 and 41. The Hard list writes its 12 HI as 3, 1, 1, 2, 1, 1, 3, a
// mirrored sequence with the two Reserve units second and second to last. On Legendary the order
// strings of S and HQ end in 2, whereas the other strings of this battle end in 1, so copying a
// string from a neighbouring group would change that digit.
constexpr ScriptedBattle kRome{
    .number = 55,
    .faction = Faction::Rome,
    .song = 2,
    .secondOrderTimer = 2,
    .armies = {
        // Easy
        {.troops = {{2, LI, "222/001"}, {12, HI, "000/221", 0, Walls}, {2, LC, "112/211"},
                    {1, LC, "112/221", 0, Reserve}, {2, LC, "112/211"}, {12, S, "022/221", 0, Walls},
                    {1, HQ, "000/221", 11000, Walls}},
         .grid = &kRomeEasy},
        // Normal
        {.troops = {{2, LI, "222/221", 0, Walls}, {5, HI, "002/221", 3000, Reserve}, {2, HI, "002/201", 3000},
                    {5, HI, "002/221", 3000, Reserve}, {5, LC, "012/211", 11000}, {13, S, "022/221", 0, Walls},
                    {1, HQ, "000/221", 68000}},
         .grid = &kRomeNormal},
        // Hard
        {.troops = {{2, LI, "222/221", 11000, Walls}, {3, HI, "022/201", 30000}, {1, HI, "022/221", 30000, Reserve},
                    {1, HI, "022/201", 30000}, {2, HI, "022/211", 30000}, {1, HI, "022/201", 30000},
                    {1, HI, "022/221", 30000, Reserve}, {3, HI, "022/201", 30000}, {5, LC, "022/211", 30000},
                    {13, S, "022/221", 0, Walls}, {1, HQ, "000/221", 68000}},
         .grid = &kRomeHard},
        // Legendary
        {.troops = {{4, LI, "022/221", 11000, Walls}, {1, LI, "022/221", 11000, Reserve},
                    {4, LI, "022/221", 11000, Walls}, {1, LI, "022/221", 11000, Reserve},
                    {4, LI, "022/221", 11000, Walls}, {13, HI, "000/221", 11000, Reserve},
                    {13, S, "022/222", 99000, Walls}, {1, HQ, "222/222", 6000}},
         .grid = &kRomeLegendary, .isAdvancedHQ = true},
    },
};

// One picture for all four levels: 5 LI, 5 h plus 4 H for 9 HI, 4 LC, 2 HC, 4 S and the HQ, 25
// units. Any edit must suit every level.
constexpr GridPicture kOpenPlainLine{
    "...........................",
    ".............G.............",
    "..........H.H.H.H..........",
    ".....cck.h.h.h.h.h.kcc.....",
    ".........l.l.l.l.l.........",
    "..........s.s.s.s..........",
};
// As the layout is fixed, the levels differ only in order strings, numbers, duties and
// isAdvancedHQ. The HI are always split 5 and 4, the sizes of the h and H rows. Hard has both
// groups in Reserve, Legendary only the group of 4. Hard also splits LC into 2 + 2 to give each
// pair its own string.
constexpr ScriptedBattle kOpenPlain{
    .number = 102,
    .faction = Faction::Rome,
    .song = 3,
    .secondOrderTimer = 1,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{5, LI, "112/011"}, {5, HI, "001/001", 1000}, {4, HI, "001/001", 6000}, {4, LC, "001/111", 6000},
                    {2, HC, "001/111", 6000}, {4, S, "000/011", 6000}, {1, HQ, "000/001", 6000}},
         .grid = &kOpenPlainLine},
        // Normal
        {.troops = {{5, LI, "112/011", 1000}, {5, HI, "001/001", 6000}, {4, HI, "001/001", 15000},
                    {4, LC, "001/011", 15000}, {2, HC, "001/011", 6000}, {4, S, "000/111", 15000},
                    {1, HQ, "000/001", 22000}},
         .grid = &kOpenPlainLine},
        // Hard
        {.troops = {{5, LI, "012/011", 11000}, {5, HI, "001/021", 22000, Reserve}, {4, HI, "021/021", 46000, Reserve},
                    {2, LC, "102/011", 46000}, {2, LC, "112/011", 46000}, {2, HC, "112/011", 46000},
                    {4, S, "222/111", 22000}, {1, HQ, "222/021", 95000, Reserve}},
         .grid = &kOpenPlainLine},
        // Legendary
        {.troops = {{5, LI, "022/011", 22000}, {5, HI, "002/001", 46000}, {4, HI, "022/021", 91000, Reserve},
                    {4, LC, "102/011", 91000}, {2, HC, "102/011", 91000}, {4, S, "222/111", 46000},
                    {1, HQ, "222/021", 95000, Reserve}},
         .grid = &kOpenPlainLine, .isAdvancedHQ = true},
    },
};
// clang-format on

}  // namespace

// The span is a read-only view that owns nothing, so callers may keep it for the whole run and
// have nothing to free.
std::span<const ScriptedBattle> italianBattles() {
    // The entries are copies of the constants above, but their grid pointers still refer to the
    // pictures at namespace scope, which live as long as the program. The order follows the battle
    // numbers, from 35 up to 102.
    static constexpr ScriptedBattle kBattles[]{kPistoriae, kTrasimene, kCastrum, kGeronium,
                                               kCannae,    kCapua,     kRome,    kOpenPlain};
    // Returning the array by name is valid only because it has static storage; the span carries
    // its address and its length of 8.
    return kBattles;
}

}  // namespace velmora
