/*
 * Holds a compile-time table of scripted battles, each with four armies in the order Easy, Normal,
 * Hard, Legendary. An army lists troop groups and takes its layout from a picture of 6 rows by 27
 * columns or from a list of ambush points. In the pictures l is LI, h is HI, c is LC, s is S and g
 * is HQ, and a dot is an empty cell. Whatever their case, the letters of a type add up to the
 * counts of that type in the army using the picture. The unnamed namespace hides all the data, so
 * callers reach it through iberianBattles().
 */
#include "battle/scenarios/armies/scripted_battle.h"

namespace velmora {
namespace {

using enum UnitType;
using enum Duty;

// clang-format off
constexpr GridPicture kLeukantoEasy{
    "...........................",
    "...........................",
    "..........c.....g..........",
    "...........l.l.l...........",
    "............sss............",
    "...........................",
};
// The Normal army has LI groups of 1 and 3, hence four l. The capital G goes with an HQ that is in
// Reserve.
constexpr GridPicture kLeukantoNormal{
    "...........................",
    ".............G.............",
    "...........................",
    ".........c.ll.ll...........",
    "...........................",
    "...........s.s.s...........",
};
// Capitals follow duty here: two L for the LI pair in Reserve, one C for the LC in Reserve and G
// for the HQ. The three l and the single c belong to groups that name no duty.
constexpr GridPicture kLeukantoHard{
    "...........................",
    ".............G.............",
    ".........C.L...L...........",
    "...........l.l.l.c.........",
    "...........................",
    "...........s.s.s...........",
};
// Five l cover the LI groups of 2 and 3, and two L cover the Reserve pair, so LI is 7. Whoever
// adds or removes a letter has to change a group count as well, or the totals no longer agree.
constexpr GridPicture kLeukantoLegendary{
    "...........................",
    ".............G.............",
    ".........C..L.L..C.........",
    "..........l.lll.l..........",
    "...........................",
    "..........s.s.s.s..........",
};
// A troop group reads count, type, order string, a number and a duty. These values are positional,
// so a group that names a duty must also write the fourth value, which is why a 0 stands before
// Reserve. The named fields must keep the order in which their struct declares them. Fields left
// out, such as canRepeatCharge on Easy, take their default.
constexpr ScriptedBattle kLeukanto{
    .number = 2,
    .faction = Faction::Iberia,
    .song = 9,
    .secondOrderTimer = 2,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{3, LI, "000/001"}, {1, LC, "000/001"}, {3, S, "000/001"}, {1, HQ, "000/001"}},
         .grid = &kLeukantoEasy},
        // Normal
        {.troops = {{1, LI, "002/111"}, {3, LI, "002/001"}, {1, LC, "002/011"}, {3, S, "002/001"},
                    {1, HQ, "002/021", 0, Reserve}},
         .grid = &kLeukantoNormal, .canRepeatCharge = true},
        // Hard
        {.troops = {{2, LI, "112/021", 0, Reserve}, {3, LI, "022/011"}, {1, LC, "002/021", 0, Reserve},
                    {1, LC, "002/011"}, {3, S, "222/111"}, {1, HQ, "002/021", 0, Reserve}},
         .grid = &kLeukantoHard, .canRepeatCharge = true},
        // Legendary
        {.troops = {{2, LI, "112/011"}, {3, LI, "022/011"}, {2, LI, "022/021", 0, Reserve},
                    {2, LC, "002/221", 0, Reserve}, {3, S, "222/011"}, {1, S, "222/111"},
                    {1, HQ, "002/021", 0, Reserve}},
         .grid = &kLeukantoLegendary, .isAdvancedHQ = true, .canRepeatCharge = true},
    },
};

// LI is 2 + 3 = 5, and S is one on the upper row plus six in the long line, making 7.
constexpr GridPicture kSaguntumEasy{
    "...........................",
    "..g........................",
    "..c........................",
    ".ll................s.......",
    ".......l.s.s..l.s.s.l.s.s..",
    "...........................",
};
// All five LI share one group on Walls, although one of them is drawn a row above the other four.
constexpr GridPicture kSaguntumNormal{
    "...........................",
    "...........................",
    "...........................",
    "..c..............s.g.l.....",
    ".......l.s.s..l.s.l.s.ls.s.",
    "...........................",
};
// Both LC are in Reserve and all five LI in WallReserve, so they are drawn as capitals. The S are
// on Walls and stay lower case.
constexpr GridPicture kSaguntumHard{
    "..CC.......................",
    "...........................",
    "...........................",
    ".................s.G.s.....",
    ".......L.s.L..s.L.s.L.s.Ls.",
    "...........................",
};
// Six L match the 2 + 4 LI in WallReserve, and the one l matches the single LI on Walls. That l is
// fifth from the left but third in the troop list, so the list does not simply run from left to
// right. Compare the two by letter and case.
constexpr GridPicture kSaguntumLegendary{
    "..CC.......................",
    "...........................",
    "...........................",
    ".................s.G.s.....",
    ".......L.s.L..LsLslLs.sL...",
    "...........................",
};
// S stays at 7 on each level, while LI goes 5, 5, 5, 7 and LC goes 1, 1, 2, 2. Groups on Walls or
// in WallReserve all carry 221 as the second half of their order string, so a new wall group
// should be checked against that pattern.
constexpr ScriptedBattle kSaguntum{
    .number = 5,
    .faction = Faction::Iberia,
    .song = 0,
    .secondOrderTimer = 4,
    .armies = {
        // Easy
        {.troops = {{2, LI, "000/011"}, {3, LI, "000/221", 0, Walls}, {1, LC, "002/011"}, {7, S, "002/221", 0, Walls},
                    {1, HQ, "002/011"}},
         .grid = &kSaguntumEasy},
        // Normal
        {.troops = {{5, LI, "002/221", 0, Walls}, {1, LC, "002/211"}, {7, S, "002/221", 0, Walls}, {1, HQ, "002/221"}},
         .grid = &kSaguntumNormal, .isAdvancedHQ = true},
        // Hard
        {.troops = {{3, LI, "002/221", 0, WallReserve}, {2, LI, "222/221", 0, WallReserve},
                    {2, LC, "210/221", 0, Reserve}, {7, S, "222/221", 0, Walls}, {1, HQ, "002/221", 2000, Reserve}},
         .grid = &kSaguntumHard, .isAdvancedHQ = true},
        // Legendary
        {.troops = {{2, LI, "002/221", 0, WallReserve}, {1, LI, "002/221", 0, Walls},
                    {4, LI, "222/221", 0, WallReserve}, {2, LC, "210/221", 2000, Reserve},
                    {7, S, "222/221", 1000, Walls}, {1, HQ, "002/221", 6000, Reserve}},
         .grid = &kSaguntumLegendary, .isAdvancedHQ = true},
    },
};

// The five l in one row are listed as groups of 1, 3 and 1.
constexpr GridPicture kDertosaEasy{
    "...........................",
    ".............g.............",
    "...........................",
    ".........c.lllll.c.........",
    "...........................",
    "...........ss.ss...........",
};
// Same as the Easy layout plus a third c below the g. The army lists its three LC as single groups
// because their order strings or numbers differ.
constexpr GridPicture kDertosaNormal{
    "...........................",
    ".............g.............",
    ".............c.............",
    ".........c.lllll.c.........",
    "...........................",
    "...........ss.ss...........",
};
// Seven l and three c match one group of 7 LI and one of 3 LC, so no unit in either line has
// values of its own.
constexpr GridPicture kDertosaHard{
    "...........................",
    ".............g.............",
    ".............c.............",
    "........c.lllllll.c........",
    "...........................",
    "..........s.s.s.s..........",
};
// The 12 LI are 5 in the upper line and 7 in the lower. All three LC are in Reserve and drawn as
// C, while the HQ names no duty and keeps a small g.
constexpr GridPicture kDertosaLegendary{
    "...........................",
    ".............g.............",
    "........C....C....C........",
    "..........l.lll.l..........",
    "..........lllllll..........",
    "............s.s............",
};
// On Easy and Normal the LI are split 1 + 3 + 1 so that the single ones can carry 102/001 and the
// three between them 002/001. Merging them into one group of 5 would lose that difference.
constexpr ScriptedBattle kDertosa{
    .number = 7,
    .faction = Faction::Iberia,
    .song = 7,
    .secondOrderTimer = 2,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{1, LI, "102/001"}, {3, LI, "002/001"}, {1, LI, "102/001"}, {2, LC, "102/001"}, {4, S, "002/001"},
                    {1, HQ, "002/001"}},
         .grid = &kDertosaEasy},
        // Normal
        {.troops = {{1, LI, "102/001"}, {3, LI, "002/001"}, {1, LI, "102/001"}, {1, LC, "002/211"},
                    {1, LC, "102/001", 1000}, {1, LC, "102/001"}, {4, S, "002/001"}, {1, HQ, "002/001"}},
         .grid = &kDertosaNormal, .canRepeatCharge = true},
        // Hard
        {.troops = {{7, LI, "002/211"}, {3, LC, "102/211", 1000}, {4, S, "222/001"}, {1, HQ, "102/211"}},
         .grid = &kDertosaHard, .canRepeatCharge = true},
        // Legendary
        {.troops = {{12, LI, "002/111", 1000}, {3, LC, "122/021", 4000, Reserve}, {2, S, "222/001", 1000},
                    {1, HQ, "102/001", 4000}},
         .grid = &kDertosaLegendary, .canRepeatCharge = true},
    },
};

// S is 5 on the spaced row plus 7 on the closed one, which gives the 12 in the troop list.
constexpr GridPicture kTarracoEasy{
    "...........................",
    ".............g.............",
    "............h.h............",
    ".........s.s.s.s.s.........",
    "..........sssssss..........",
    "...........................",
};
// A third h and a capital G are the changes from Easy. The HQ moves from Walls to Reserve between
// these two levels.
constexpr GridPicture kTarracoNormal{
    "...........................",
    ".............G.............",
    "...........h.h.h...........",
    ".........s.s.s.s.s.........",
    "..........sssssss..........",
    "...........................",
};
// Three l take the place of the three inner s of the Normal layout. S drops from 12 to 9 and LI
// rises from 0 to 3, so the army still has 16 units.
constexpr GridPicture kTarracoHard{
    "...........................",
    ".............G.............",
    "...........h.h.h...........",
    ".........s.l.l.l.s.........",
    "..........sssssss..........",
    "...........................",
};
// LI is 7 here: two at the ends of the h row and five in the row below it.
constexpr GridPicture kTarracoLegendary{
    "...........................",
    ".............G.............",
    ".........l.h.h.h.l.........",
    ".........s.lllll.s.........",
    "..........sssssss..........",
    "...........................",
};
// This army belongs to Rome although most battles in the list are fought against Iberia, so the
// faction has to be set per battle and not assumed from the list. Apart from the HQ in Reserve
// from Normal upward, all troops are on Walls. The secondOrderTimer of 6 is the highest in this
// list.
constexpr ScriptedBattle kTarraco{
    .number = 8,
    .faction = Faction::Rome,
    .song = 0,
    .secondOrderTimer = 6,
    .armies = {
        // Easy
        {.troops = {{2, HI, "112/221", 0, Walls}, {12, S, "002/221", 0, Walls}, {1, HQ, "112/221", 0, Walls}},
         .grid = &kTarracoEasy},
        // Normal
        {.troops = {{3, HI, "112/221", 0, Walls}, {12, S, "222/221", 0, Walls}, {1, HQ, "112/221", 0, Reserve}},
         .grid = &kTarracoNormal},
        // Hard
        {.troops = {{3, LI, "220/221", 0, Walls}, {3, HI, "000/221", 0, Walls}, {9, S, "222/221", 0, Walls},
                    {1, HQ, "111/221", 0, Reserve}},
         .grid = &kTarracoHard, .isAdvancedHQ = true},
        // Legendary
        {.troops = {{7, LI, "220/221", 1000, Walls}, {3, HI, "000/221", 1000, Walls}, {9, S, "222/221", 3000, Walls},
                    {1, HQ, "111/221", 6000, Reserve}},
         .grid = &kTarracoLegendary, .isAdvancedHQ = true},
    },
};

// LC is 3 in the upper row plus two pairs on the flanks, 7 in total.
constexpr GridPicture kAusetaniEasy{
    "...........................",
    ".............g.............",
    "...........c.c.c...........",
    "........cc.......cc........",
    "...........................",
    "..........sssssss..........",
};
// One more c in the upper row brings LC to 8; the rest equals Easy.
constexpr GridPicture kAusetaniNormal{
    "...........................",
    ".............g.............",
    "..........c.c.c.c..........",
    "........cc.......cc........",
    "...........................",
    "..........sssssss..........",
};
// Used by both Hard and Legendary, since each has 9 LC, 7 S and 1 HQ. Only Legendary puts units in
// Reserve, 3 LC and the HQ, as many as there are capitals. A change here affects both levels.
constexpr GridPicture kAusetaniHard{
    "...........................",
    ".............G.............",
    "...........C.C.C...........",
    ".......ccc.......ccc.......",
    "...........................",
    "..........sssssss..........",
};
// Each point holds two coordinates, a unit type and a facing. The types must add up to the
// matching ambush army: 1 HQ, 7 LC and 7 S make 15 points. The second coordinate falls by one per
// point, from 7 to -7, so no two units share a spot.
constexpr AmbushPoint kAusetaniAmbushEasy[]{
    {-14, 7, HQ, kRight}, {-13.8f, 6, LC, kRight}, {-14.1f, 5, S, kRight}, {-14, 4, LC, kRight}, {-14.3f, 3, S, kRight},
    {-13.5f, 2, LC, kRight}, {-13.8f, 1, S, kRight}, {-14, 0, LC, kRight}, {-14.3f, -1, S, kRight},
    {-14.3f, -2, LC, kRight}, {-14.3f, -3, S, kRight}, {-14.3f, -4, LC, kRight}, {-14.3f, -5, S, kRight},
    {-14.3f, -6, LC, kRight}, {-14.3f, -7, S, kRight},
};
// Sixteen points in two lines: nine near -14 with kRight and seven near -6 with kLeft. Together
// they hold 8 LC, 7 S and 1 HQ.
constexpr AmbushPoint kAusetaniAmbushNormal[]{
    {-14, 6, HQ, kRight}, {-13.8f, 5, LC, kRight}, {-14.1f, 4, S, kRight}, {-14, 3, LC, kRight}, {-14.3f, 2, S, kRight},
    {-13.5f, 1, LC, kRight}, {-13.8f, 0, S, kRight}, {-14, -1, LC, kRight}, {-14.3f, -2, S, kRight}, {-6, 3, LC, kLeft},
    {-6.2f, 2, S, kLeft}, {-5.8f, 1, LC, kLeft}, {-6, 0, S, kLeft}, {-6.1f, -1, LC, kLeft}, {-5.7f, -2, S, kLeft},
    {-6.1f, -3, LC, kLeft},
};
// Shared by the Hard and Legendary ambush armies, 17 units each. The second line ends with two LC
// in a row instead of alternating with S, which gives 9 LC against 7 S.
constexpr AmbushPoint kAusetaniAmbushHard[]{
    {-14, 5, HQ, kRight}, {-13.8f, 4, LC, kRight}, {-14.1f, 3, S, kRight}, {-14, 2, LC, kRight}, {-14.3f, 1, S, kRight},
    {-13.5f, 0, LC, kRight}, {-13.8f, -1, S, kRight}, {-14, -2, LC, kRight}, {-14.3f, -3, S, kRight},
    {-6, 5, LC, kLeft}, {-6.2f, 4, S, kLeft}, {-5.8f, 3, LC, kLeft}, {-6, 2, S, kLeft}, {-6.1f, 1, LC, kLeft},
    {-5.7f, 0, S, kLeft}, {-6.1f, -1, LC, kLeft}, {-6.3f, -2, LC, kLeft},
};
// The one battle in this list with two sets of armies: armies is laid out by pictures and
// ambushArmies by points. Unit counts per type are equal in both sets at each level, so a count
// changed in one set should be weighed against the other. The Legendary ambush lists its 9 LC one
// by one, because five plain groups alternate with four in Reserve.
constexpr ScriptedBattle kAusetani{
    .number = 10,
    .faction = Faction::Iberia,
    .song = 8,
    .secondOrderTimer = 2,
    .armies = {
        // Easy
        {.troops = {{7, LC, "112/001"}, {7, S, "112/001"}, {1, HQ, "112/011"}},
         .grid = &kAusetaniEasy, .canRepeatCharge = true},
        // Normal
        {.troops = {{8, LC, "112/001"}, {7, S, "112/001"}, {1, HQ, "112/011"}},
         .grid = &kAusetaniNormal, .canRepeatCharge = true},
        // Hard
        {.troops = {{9, LC, "112/001"}, {7, S, "112/001", 4000}, {1, HQ, "112/011", 4000}},
         .grid = &kAusetaniHard, .canRepeatCharge = true},
        // Legendary
        {.troops = {{3, LC, "112/001", 6000}, {3, LC, "112/021", 6000, Reserve}, {3, LC, "112/001", 6000},
                    {7, S, "112/001", 4000}, {1, HQ, "112/021", 11000, Reserve}},
         .grid = &kAusetaniHard, .isAdvancedHQ = true, .canRepeatCharge = true},
    },
    .ambushArmies = {
        // Easy
        {.troops = {{7, LC, "112/201"}, {7, S, "112/201"}, {1, HQ, "112/211"}},
         .ambush = kAusetaniAmbushEasy},
        // Normal
        {.troops = {{8, LC, "112/211"}, {7, S, "112/211"}, {1, HQ, "112/211"}},
         .ambush = kAusetaniAmbushNormal, .canRepeatCharge = true},
        // Hard
        {.troops = {{9, LC, "102/211"}, {7, S, "122/211", 1000}, {1, HQ, "102/211", 4000}},
         .ambush = kAusetaniAmbushHard, .canRepeatCharge = true},
        // Legendary
        {.troops = {{1, LC, "102/211", 6000}, {1, LC, "102/201", 6000, Reserve}, {1, LC, "102/211", 6000},
                    {1, LC, "102/201", 6000, Reserve}, {1, LC, "102/211", 6000}, {1, LC, "102/201", 6000, Reserve},
                    {1, LC, "102/211", 6000}, {1, LC, "102/201", 6000, Reserve}, {1, LC, "102/211", 6000},
                    {7, S, "122/211", 4000}, {1, HQ, "102/201", 11000, Reserve}},
         .ambush = kAusetaniAmbushHard, .isAdvancedHQ = true, .canRepeatCharge = true},
    },
};

// Serves Easy and Normal. Normal splits the six LI into 1 + 4 + 1 but keeps the totals, so the
// same picture fits.
constexpr GridPicture kEmporionEasy{
    "...........................",
    ".............g.............",
    "...........................",
    ".......c.lllhhhhlll........",
    "...........................",
    "..........s.s.s.s..........",
};
// LI is still 6, now as one L in the upper row and 2 + 3 l beside the four h.
constexpr GridPicture kEmporionHard{
    "...........................",
    ".............G.............",
    "........C....L.............",
    ".........llhhhhlll.........",
    "...........................",
    "..........s.s.s.s..........",
};
// Four L and five l make 9 LI.
constexpr GridPicture kEmporionLegendary{
    "...........................",
    ".............G.............",
    "........C.L.L.L.L..........",
    ".........llhhhhlll.........",
    "...........................",
    "..........s.s.s.s..........",
};
// On Legendary the LI in Reserve come as a group of 1 at the start of the list and a group of 3
// after the plain ones: 1 + 2 + 2 + 1 + 3 = 9. All four levels set isAdvancedHQ, and none sets
// canRepeatCharge.
constexpr ScriptedBattle kEmporion{
    .number = 11,
    .faction = Faction::Massalia,
    .song = 4,
    .secondOrderTimer = 2,
    .canCheckXPosition = true,
    .armies = {
        // Easy
        {.troops = {{6, LI, "000/001"}, {4, HI, "000/001"}, {1, LC, "000/001"}, {4, S, "000/001"}, {1, HQ, "000/001"}},
         .grid = &kEmporionEasy, .isAdvancedHQ = true},
        // Normal
        {.troops = {{1, LI, "222/001"}, {4, LI, "002/001"}, {1, LI, "222/001"}, {4, HI, "012/001"}, {1, LC, "000/001"},
                    {4, S, "222/111"}, {1, HQ, "002/001"}},
         .grid = &kEmporionEasy, .isAdvancedHQ = true},
        // Hard
        {.troops = {{1, LI, "112/021", 0, Reserve}, {2, LI, "112/011"}, {2, LI, "002/001"}, {1, LI, "222/001"},
                    {4, HI, "012/001", 1000}, {1, LC, "112/021", 1000, Reserve}, {4, S, "222/111"},
                    {1, HQ, "002/021", 4000, Reserve}},
         .grid = &kEmporionHard, .isAdvancedHQ = true},
        // Legendary
        {.troops = {{1, LI, "112/021", 3000, Reserve}, {2, LI, "122/001", 3000}, {2, LI, "022/001", 3000},
                    {1, LI, "222/001", 3000}, {3, LI, "212/021", 3000, Reserve}, {4, HI, "022/001", 15000},
                    {1, LC, "112/021", 4000, Reserve}, {4, S, "222/111", 4000}, {1, HQ, "002/021", 15000, Reserve}},
         .grid = &kEmporionLegendary, .isAdvancedHQ = true},
    },
};
// clang-format on

}  // namespace

// The battles are listed by rising number: 2, 5, 7, 8, 10, 11. A new battle must be added to this
// array, as nothing outside can name the constants above.
std::span<const ScriptedBattle> iberianBattles() {
    // The array must be static: the returned span only points at it, and an ordinary local array
    // would be gone once the function returns.
    static constexpr ScriptedBattle kBattles[]{kLeukanto, kSaguntum, kDertosa, kTarraco, kAusetani, kEmporion};
    // The array converts to a span that takes its length, 6, from the array type, so adding a
    // battle needs no separate count.
    return kBattles;
}

}  // namespace velmora
