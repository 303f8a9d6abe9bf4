/*
 * Defines five battles as compile-time data and returns them in one span. Each has four armies,
 * from Easy to Legendary, that pair a troop list with a drawn formation; two battles add
 * ambushArmies, whose units stand at listed points instead. Either way the placement matches the
 * troop list unit for unit, with l for LI, h for HI, c for LC, k for HC, s for S and g for HQ. A
 * change to a list therefore has to be matched in its drawing or points, and in the other levels
 * that share them.
 */
#include "battle/scenarios/armies/scripted_battle.h"

namespace velmora {
namespace {

using enum UnitType;
using enum Duty;

// clang-format off
constexpr GridPicture kAgatheEasy{
    "...........................",
    ".............g.............",
    "...........................",
    ".......ck.llllllll.kc......",
    "...........................",
    ".........s.s.s.s.s.........",
};
// Holds 22 units where kAgatheEasy holds 18, so the two cannot be swapped without changing the
// lists. The five capitals equal the number of units with Reserve on Legendary: two LI, two LC and
// the HQ. Each row is 27 characters wide, which puts G in the middle with 13 dots on either side.
constexpr GridPicture kAgatheLegendary{
    "...........................",
    ".............G.............",
    ".......C...L...L...C.......",
    ".......k.llllllllll.k......",
    "...........................",
    ".........s.s.s.s.s.........",
};
// An entry gives one string, number and duty to its whole group, so units that differ need entries
// of their own. That is why the twelve LI of Legendary take nine entries; six of the units have
// 4000 and six have 15000.
constexpr ScriptedBattle kAgathe{
    .number = 14,
    .faction = Faction::Gallia,
    .song = 9,
    .secondOrderTimer = 2,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{8, LI, "000/001"}, {2, LC, "000/001"}, {2, HC, "000/001"}, {5, S, "000/001"}, {1, HQ, "000/001"}},
         .grid = &kAgatheEasy},
        // Normal
        {.troops = {{8, LI, "000/011"}, {2, LC, "110/011"}, {2, HC, "110/011"}, {5, S, "221/011"}, {1, HQ, "120/001"}},
         .grid = &kAgatheEasy},
        // Hard
        {.troops = {{8, LI, "000/011"}, {2, LC, "110/211", 1000}, {2, HC, "110/211", 1000}, {5, S, "222/111"},
                    {1, HQ, "120/211", 1000}},
         .grid = &kAgatheEasy},
        // Legendary
        {.troops = {{1, LI, "002/121", 4000, Reserve}, {1, LI, "002/111", 4000}, {3, LI, "002/111", 15000},
                    {1, LI, "002/111", 4000}, {1, LI, "002/111", 15000}, {2, LI, "002/111", 4000},
                    {1, LI, "002/121", 15000, Reserve}, {1, LI, "002/011", 4000}, {1, LI, "002/011", 15000},
                    {2, LC, "112/021", 6000, Reserve}, {2, HC, "112/011", 15000}, {5, S, "222/111", 4000},
                    {1, HQ, "112/021", 15000, Reserve}},
         .grid = &kAgatheLegendary},
    },
};

// Shared by three levels whose lists are divided differently but have the same sums. The eight l
// stand for one entry of 8 LI on Easy and for eight entries of one on Hard.
constexpr GridPicture kAreeateEasy{
    "...........................",
    ".............g.............",
    ".....c.....h.h.h.....c.....",
    "......l.l.l.l.l.l.l.l......",
    "...........................",
    ".......s.s.sssss.s.s.......",
};
// Sixteen LI in two rows, with no h and only five s, so the HI of the other levels have no place
// here. The eight L match the eight LI with Reserve, listed as 1, 6 and 1; the eight without it
// are split the same way.
constexpr GridPicture kAreeateLegendary{
    "...........................",
    ".............G.............",
    ".......C.LLLL.LLLL.C.......",
    "...........................",
    ".........llll.llll.........",
    ".........s.s.s.s.s.........",
};
constexpr ScriptedBattle kAreeate{
    .number = 16,
    .faction = Faction::Gallia,
    .song = 6,
    .secondOrderTimer = 3,
    .phaseIIcanFindTarget = true,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{8, LI, "000/221"}, {3, HI, "000/221"}, {2, LC, "000/201"}, {9, S, "000/221"}, {1, HQ, "000/221"}},
         .grid = &kAreeateEasy},
        // Normal
        {.troops = {{8, LI, "000/221"}, {3, HI, "000/201", 1000}, {2, LC, "000/211"}, {9, S, "002/221"},
                    {1, HQ, "000/221", 1000}},
         .grid = &kAreeateEasy},
        // Hard
        {.troops = {{1, LI, "222/221", 1000}, {1, LI, "002/221"}, {1, LI, "002/221", 1000}, {1, LI, "002/201"},
                    {1, LI, "002/221", 1000}, {1, LI, "002/221"}, {1, LI, "002/221", 1000}, {1, LI, "222/221"},
                    {3, HI, "000/211", 3000}, {1, LC, "001/211", 1000}, {1, LC, "111/211", 1000},
                    {9, S, "222/221", 4000}, {1, HQ, "000/221", 8000}},
         .grid = &kAreeateEasy},
        // Legendary
        {.troops = {{1, LI, "212/221", 15000, Reserve}, {6, LI, "012/221", 15000, Reserve},
                    {1, LI, "212/221", 15000, Reserve}, {1, LI, "202/201", 15000}, {6, LI, "002/201", 15000},
                    {1, LI, "202/201", 15000}, {1, LC, "001/221", 15000, Reserve}, {1, LC, "111/221", 15000, Reserve},
                    {5, S, "222/221", 8000}, {1, HQ, "000/221", 25000, Reserve}},
         .grid = &kAreeateLegendary, .isAdvancedHQ = true},
    },
};

// The single c at the right end belongs with the seven LC that Easy and Normal list as 6 + 1.
// Evening out the flanks would draw one place more than there are units.
constexpr GridPicture kAllobrogesEasy{
    "...........................",
    ".............g.............",
    "......cc.....k.....cc......",
    "......cc.lllhlhlll..c......",
    "...........................",
    "............s.s............",
};
// Closes the gap on the right flank with an eighth c and adds a third s, for the 8 LC and 3 S of
// the Hard list.
constexpr GridPicture kAllobrogesHard{
    "...........................",
    ".............g.............",
    "......cc.....k.....cc......",
    "......cc.lllhlhlll.cc......",
    "...........................",
    "...........s.s.s...........",
};
// The same make-up as kAllobrogesHard, but both h leave the line for the row above. The eight
// capitals equal the number of units with Reserve: four LC, two HI, the HC and the HQ.
constexpr GridPicture kAllobrogesLegendary{
    "...........................",
    ".............G.............",
    ".......CC..H.K.H..CC.......",
    ".......cc.lllllll.cc.......",
    "...........................",
    "...........s.s.s...........",
};
// On Legendary the LC entries switch between Reserve and the default duty, as 2 with it, 1 and 1
// without, 2 with and 2 without. That makes four of each, which fits the four C and four c of the
// drawing.
constexpr ScriptedBattle kAllobroges{
    .number = 19,
    .faction = Faction::Gallia,
    .song = 8,
    .secondOrderTimer = 2,
    .phaseIIcanFindTarget = true,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{7, LI, "000/001", 1000}, {2, HI, "000/001", 1000}, {6, LC, "000/001", 1000},
                    {1, LC, "010/011", 1000}, {1, HC, "000/001", 1000}, {2, S, "000/111"}, {1, HQ, "000/001", 1000}},
         .grid = &kAllobrogesEasy},
        // Normal
        {.troops = {{7, LI, "000/001", 1000}, {2, HI, "000/001", 3000}, {6, LC, "000/011", 3000},
                    {1, LC, "000/211", 3000}, {1, HC, "000/011", 3000}, {2, S, "222/111", 1000},
                    {1, HQ, "000/011", 3000}},
         .grid = &kAllobrogesEasy},
        // Hard
        {.troops = {{3, LI, "000/011", 1000}, {4, LI, "011/011", 1000}, {2, HI, "110/001", 3000},
                    {3, LC, "110/011", 3000}, {3, LC, "010/011", 3000}, {2, LC, "010/211", 3000},
                    {1, HC, "010/001", 3000}, {3, S, "000/111", 1000}, {1, HQ, "010/001", 3000}},
         .grid = &kAllobrogesHard},
        // Legendary
        {.troops = {{7, LI, "001/011", 15000}, {2, HI, "110/021", 3000, Reserve}, {2, LC, "110/021", 15000, Reserve},
                    {1, LC, "110/011", 15000}, {1, LC, "010/011", 15000}, {2, LC, "010/021", 15000, Reserve},
                    {2, LC, "010/011", 15000}, {1, HC, "012/021", 15000, Reserve}, {3, S, "222/111", 10000},
                    {1, HQ, "012/021", 50000, Reserve}},
         .grid = &kAllobrogesLegendary, .canRepeatCharge = true},
    },
};

constexpr GridPicture kSegusioEasy{
    "...........................",
    ".............g.............",
    "...........................",
    "..........lll.lll..........",
    "........ss.......ss........",
    "........sssss.sssss........",
};
constexpr GridPicture kSegusioNormal{
    "...........................",
    ".............g.............",
    "...........................",
    "..........lll.lll..........",
    "........ss.......ss........",
    "........sssssssssss........",
};
// Serves both Hard and Legendary, whose lists differ in strings and numbers but not in make-up:
// two LI with Reserve, six without, 15 S and the HQ.
constexpr GridPicture kSegusioHard{
    "...........................",
    ".............G.............",
    "...........L...L...........",
    "..........lll.lll..........",
    "........ss.......ss........",
    "........sssssssssss........",
};
// Each point gives x, y, a unit type and a side. All 21 are on the left, in two columns: eleven S
// near x -17, then three S, six LI and the HQ near x -18.5. The types add up to the Easy ambush
// list of 6 LI, 14 S and one HQ.
constexpr AmbushPoint kSegusioAmbushEasy[]{
    {-17.1f, 5, S, kRight}, {-17.2f, 4, S, kRight}, {-17.4f, 3, S, kRight}, {-17.2f, 2, S, kRight}, {-17, 1, S, kRight},
    {-16.8f, 0, S, kRight}, {-16.9f, -1, S, kRight}, {-16.7f, -2, S, kRight}, {-17, -3, S, kRight},
    {-17.2f, -4, S, kRight}, {-17, -5, S, kRight}, {-18.5f, 5, S, kRight}, {-18.7f, 4, S, kRight},
    {-18.4f, 3, S, kRight}, {-18.6f, 2, LI, kRight}, {-18.3f, 1, LI, kRight}, {-18.5f, 0, LI, kRight},
    {-18.4f, -1, HQ, kRight}, {-18.5f, -2, LI, kRight}, {-18.5f, -3, LI, kRight}, {-18.6f, -4, LI, kRight},
};
// The units now come from two sides: eleven points near x -17 with kRight and eleven near x -3
// with kLeft. The HQ is in the second group, at y 0. There is one S more than on Easy, 15 in all.
constexpr AmbushPoint kSegusioAmbushNormal[]{
    {-17, 7, S, kRight}, {-17.1f, 5, S, kRight}, {-17.2f, 3, S, kRight}, {-17.4f, 2, LI, kRight},
    {-17.2f, 1, S, kRight}, {-17, 0, S, kRight}, {-16.8f, -1, S, kRight}, {-16.9f, -2, LI, kRight},
    {-16.7f, -3, S, kRight}, {-17, -5, S, kRight}, {-17.2f, -7, S, kRight}, {-3, 7, LI, kLeft}, {-3.1f, 5, S, kLeft},
    {-3.2f, 3, S, kLeft}, {-3, 2, LI, kLeft}, {-3.2f, 1, S, kLeft}, {-3.1f, 0, HQ, kLeft}, {-2.8f, -1, S, kLeft},
    {-2.9f, -2, LI, kLeft}, {-2.7f, -3, S, kLeft}, {-3, -5, LI, kLeft}, {-3.2f, -7, S, kLeft},
};
// Two LI more than on Normal, which makes 24 points for the 8 LI, 15 S and HQ that both Hard and
// Legendary list. Points carry no duty, so the Reserve of the Legendary HQ is set in the troop
// list alone.
constexpr AmbushPoint kSegusioAmbushHard[]{
    {-17, 7, S, kRight}, {-17.1f, 5, S, kRight}, {-17.2f, 3, S, kRight}, {-17.4f, 2, LI, kRight},
    {-17.2f, 1, S, kRight}, {-17, 0, S, kRight}, {-16.8f, -1, S, kRight}, {-16.9f, -2, LI, kRight},
    {-16.7f, -3, S, kRight}, {-17, -5, S, kRight}, {-17.2f, -6, S, kRight}, {-17.2f, -7, LI, kLeft}, {-3, 7, S, kLeft},
    {-3.1f, 5, S, kLeft}, {-3.2f, 3, LI, kLeft}, {-3, 2, S, kLeft}, {-3.2f, 1, HQ, kLeft}, {-3.1f, 0, S, kLeft},
    {-2.8f, -1, LI, kLeft}, {-2.9f, -2, S, kLeft}, {-2.7f, -3, LI, kLeft}, {-3, -5, LI, kLeft}, {-3.2f, -6, S, kLeft},
    {-3.2f, -7, LI, kLeft},
};
// Both sets of armies run through the levels in the same order and with the same totals: 21, 22,
// 24 and 24 units. An army here has either a grid or an ambush. On Hard the number 0 is written
// out because entries are filled by position, and Reserve comes after it.
constexpr ScriptedBattle kSegusio{
    .number = 22,
    .faction = Faction::Gallia,
    .song = 7,
    .secondOrderTimer = 2,
    .armies = {
        // Easy
        {.troops = {{6, LI, "011/001", 1000}, {14, S, "112/001"}, {1, HQ, "112/011"}},
         .grid = &kSegusioEasy},
        // Normal
        {.troops = {{6, LI, "011/001", 1000}, {15, S, "112/001"}, {1, HQ, "112/011"}},
         .grid = &kSegusioNormal},
        // Hard
        {.troops = {{2, LI, "000/021", 1000, Reserve}, {6, LI, "100/111", 1000}, {15, S, "122/011"},
                    {1, HQ, "112/021", 0, Reserve}},
         .grid = &kSegusioHard},
        // Legendary
        {.troops = {{2, LI, "002/021", 15000, Reserve}, {6, LI, "102/111", 15000}, {15, S, "122/011", 5000},
                    {1, HQ, "112/021", 15000, Reserve}},
         .grid = &kSegusioHard},
    },
    .ambushArmies = {
        // Easy
        {.troops = {{6, LI, "011/201", 1000}, {14, S, "112/201"}, {1, HQ, "112/211"}},
         .ambush = kSegusioAmbushEasy},
        // Normal
        {.troops = {{6, LI, "000/211", 1000}, {15, S, "112/211"}, {1, HQ, "112/211"}},
         .ambush = kSegusioAmbushNormal},
        // Hard
        {.troops = {{8, LI, "000/201", 1000}, {15, S, "112/211"}, {1, HQ, "112/211"}},
         .ambush = kSegusioAmbushHard},
        // Legendary
        {.troops = {{8, LI, "000/211", 15000}, {15, S, "112/211", 5000}, {1, HQ, "112/221", 15000, Reserve}},
         .ambush = kSegusioAmbushHard, .isAdvancedHQ = true},
    },
};

constexpr GridPicture kGraianAlpsEasy{
    "...........................",
    ".............g.............",
    "...........................",
    "..........lllllll..........",
    ".......l.l.l.l.l.l.l.......",
    ".........ssss.ssss.........",
};
constexpr GridPicture kGraianAlpsNormal{
    "...........................",
    ".............G.............",
    "...........................",
    "..........lllllll..........",
    ".......l.l.l.l.l.l.l.......",
    ".........sssssssss.........",
};
// The five L have a row to themselves, while the Hard list gives its LI as 1, 4 with Reserve, 1, 1
// with Reserve and 8. The entries thus do not follow the rows, and only the totals can be checked
// against the drawing.
constexpr GridPicture kGraianAlpsHard{
    "...........................",
    ".............G.............",
    ".........L.L.L.L.L.........",
    "...........................",
    "........lllll.lllll........",
    ".........sssssssss.........",
};
// Has no capitals, and the Legendary list that uses it has no Reserve, not even for the HQ. The
// rows of seven and eight l hold the 15 LI listed as 2, 3, 1, 1 and 8.
constexpr GridPicture kGraianAlpsLegendary{
    "...........................",
    ".............g.............",
    "...........................",
    "..........lllllll..........",
    ".........llll.llll.........",
    ".........sssssssss.........",
};
// All 23 points have kLeft. Apart from the last LI at (-9.55, 7.4), they form a column between x
// -8 and x -4.6 that runs from y 6 down to y -6.3.
constexpr AmbushPoint kGraianAlpsAmbushEasy[]{
    {-8, 6, LI, kLeft}, {-7.64f, 5, S, kLeft}, {-8, 4, LI, kLeft}, {-7.23f, 3, LI, kLeft}, {-6.23f, 3, S, kLeft},
    {-5.23f, 2.61f, LI, kLeft}, {-5.6f, 0.7f, LI, kLeft}, {-4.6f, 0.7f, LI, kLeft}, {-7, -0.3f, HQ, kLeft},
    {-6, -0.3f, LI, kLeft}, {-5, -0.3f, S, kLeft}, {-7, -1.3f, LI, kLeft}, {-6, -1.3f, S, kLeft},
    {-5, -1.3f, LI, kLeft}, {-7, -2.3f, S, kLeft}, {-6, -2.3f, LI, kLeft}, {-5, -2.3f, LI, kLeft},
    {-5.5f, -3.3f, S, kLeft}, {-5.5f, -3.3f, LI, kLeft}, {-5.5f, -4.3f, S, kLeft}, {-5.5f, -5.3f, LI, kLeft},
    {-5.5f, -6.3f, S, kLeft}, {-9.55f, 7.4f, LI, kLeft},
};
// Differs from Easy only at the end: the LI at (-9.55, 7.4) turns to kRight, and a ninth S joins
// at (-17.74, 8.4).
constexpr AmbushPoint kGraianAlpsAmbushNormal[]{
    {-8, 6, LI, kLeft}, {-7.64f, 5, S, kLeft}, {-8, 4, LI, kLeft}, {-7.23f, 3, LI, kLeft}, {-6.23f, 3, S, kLeft},
    {-5.23f, 2.61f, LI, kLeft}, {-5.6f, 0.7f, LI, kLeft}, {-4.6f, 0.7f, LI, kLeft}, {-7, -0.3f, HQ, kLeft},
    {-6, -0.3f, LI, kLeft}, {-5, -0.3f, S, kLeft}, {-7, -1.3f, LI, kLeft}, {-6, -1.3f, S, kLeft},
    {-5, -1.3f, LI, kLeft}, {-7, -2.3f, S, kLeft}, {-6, -2.3f, LI, kLeft}, {-5, -2.3f, LI, kLeft},
    {-5.5f, -3.3f, S, kLeft}, {-5.5f, -3.3f, LI, kLeft}, {-5.5f, -4.3f, S, kLeft}, {-5.5f, -5.3f, LI, kLeft},
    {-5.5f, -6.3f, S, kLeft}, {-9.55f, 7.4f, LI, kRight}, {-17.74f, 8.4f, S, kRight},
};
// Separates the types by side: 15 LI and the HQ on the right with kLeft, nine S near x -18 with
// kRight. The S are listed from the middle outwards, at y 0, 1, -1, 2, -2, 4, -4, 6, -6.
constexpr AmbushPoint kGraianAlpsAmbushHard[]{
    {-5.5f, -4.3f, LI, kLeft}, {-7.64f, 5, LI, kLeft}, {-7.6f, 4, LI, kLeft}, {-7.23f, 3, LI, kLeft},
    {-6.23f, 3, LI, kLeft}, {-5.23f, 2.61f, LI, kLeft}, {-5.6f, 0.7f, HQ, kLeft}, {-4.6f, 0.7f, LI, kLeft},
    {-7, -0.3f, LI, kLeft}, {-6, -0.3f, LI, kLeft}, {-5, -0.3f, LI, kLeft}, {-7, -1.3f, LI, kLeft},
    {-6, -1.3f, LI, kLeft}, {-5, -1.3f, LI, kLeft}, {-5.3f, -2.3f, LI, kLeft}, {-5.8f, -3.3f, LI, kLeft},
    {-18, 0, S, kRight}, {-18.3f, 1, S, kRight}, {-18.1f, -1, S, kRight}, {-17.8f, 2, S, kRight}, {-18, -2, S, kRight},
    {-18.1f, 4, S, kRight}, {-17.9f, -4, S, kRight}, {-18.2f, 6, S, kRight}, {-18, -6, S, kRight},
};
// As in kSegusio, the other battle with ambushArmies, canCheckXPosition keeps its default; the
// remaining three battles set it. On Legendary the two sets differ in duty: the drawn army has no
// Reserve, while the ambush gives it to two LI and the HQ.
constexpr ScriptedBattle kGraianAlps{
    .number = 24,
    .faction = Faction::Gallia,
    .song = 6,
    .secondOrderTimer = 3,
    .phaseIIcanFindTarget = true,
    .armies = {
        // Easy
        {.troops = {{7, LI, "011/001", 1000}, {7, LI, "011/111", 1000}, {8, S, "112/111"}, {1, HQ, "112/011"}},
         .grid = &kGraianAlpsEasy},
        // Normal
        {.troops = {{14, LI, "011/011", 1000}, {9, S, "102/001"}, {1, HQ, "112/021", 0, Reserve}},
         .grid = &kGraianAlpsNormal},
        // Hard
        {.troops = {{1, LI, "011/211", 1000}, {4, LI, "011/221", 1000, Reserve}, {1, LI, "011/211", 1000},
                    {1, LI, "011/221", 1000, Reserve}, {8, LI, "011/211", 1000}, {7, S, "102/211"}, {1, S, "102/111"},
                    {1, S, "102/211"}, {1, HQ, "112/221", 0, Reserve}},
         .grid = &kGraianAlpsHard},
        // Legendary
        {.troops = {{2, LI, "022/211", 1000}, {3, LI, "022/201", 1000}, {1, LI, "022/211", 1000},
                    {1, LI, "022/201", 1000}, {8, LI, "022/211", 1000}, {7, S, "222/211", 15000},
                    {1, S, "222/111", 15000}, {1, S, "222/211", 15000}, {1, HQ, "112/201", 15000}},
         .grid = &kGraianAlpsLegendary},
    },
    .ambushArmies = {
        // Easy
        {.troops = {{14, LI, "011/201", 1000}, {8, S, "112/201"}, {1, HQ, "112/211"}},
         .ambush = kGraianAlpsAmbushEasy},
        // Normal
        {.troops = {{14, LI, "011/201", 1000}, {9, S, "112/201"}, {1, HQ, "112/201"}},
         .ambush = kGraianAlpsAmbushNormal},
        // Hard
        {.troops = {{15, LI, "011/211", 1000}, {9, S, "112/211"}, {1, HQ, "112/201"}},
         .ambush = kGraianAlpsAmbushHard},
        // Legendary
        {.troops = {{4, LI, "011/211", 1000}, {1, LI, "011/221", 1000, Reserve}, {6, LI, "011/211", 1000},
                    {1, LI, "011/221", 1000, Reserve}, {3, LI, "011/211", 1000}, {9, S, "112/211", 15000},
                    {1, HQ, "112/221", 15000, Reserve}},
         .ambush = kGraianAlpsAmbushHard, .isAdvancedHQ = true},
    },
};
// clang-format on

}  // namespace

std::span<const ScriptedBattle> gallicBattles() {
    // A battle defined above is handed out only if it is listed here. The array is static, so the
    // span outlives the call, and the battles stand in rising order of their numbers, from 14 to
    // 24.
    static constexpr ScriptedBattle kBattles[]{kAgathe, kAreeate, kAllobroges, kSegusio, kGraianAlps};
    return kBattles;
}

}  // namespace velmora
