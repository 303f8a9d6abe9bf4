/*
 * Holds the cells on which enemy armies are deployed, as fixed tables, and picks from them: by a
 * number for ordinary levels and by the boss for the others. A layout names a list of cells for
 * each kind of unit and a single cell for the general. The lists run in the order of filling, so
 * moving a number changes which places a small army takes. The getters return references into
 * constant tables, which stay valid for the whole program.
 */
#include "battle/scenarios/marathon_enemy_sets.h"

namespace velmora {
namespace {

// clang-format off
/// Two ranks and a thin reserve.
constexpr DeployCell kRanks[]{94, 93, 95, 92, 96, 91, 97, 90, 98, 89, 99, 88, 100, 87, 101, 86, 102, 67, 68, 66, 69, 65,
                              70, 64, 71, 63, 72, 62, 73, 61, 74, 60, 75, 59, 39, 41, 37, 43, 35, 45};
/// The same with a longer first rank.
constexpr DeployCell kLongRanks[]{94, 93, 95, 92, 96, 91, 97, 90, 98, 89, 99, 88, 100, 87, 101, 86, 102, 85, 103, 84,
                                  104, 83, 105, 67, 68, 66, 69, 65, 70, 64, 71, 63, 72, 62, 73, 61, 74, 60, 75, 59};
/// The front row, then the ranks.
constexpr DeployCell kVanguard[]{148, 147, 149, 146, 150, 145, 151, 144, 152, 143, 153, 142, 154, 141, 155, 140, 156,
                                 94, 93, 95, 92, 96, 91, 97, 90, 98, 89, 99, 88, 100, 87, 101, 86, 102, 67, 68, 66, 69,
                                 65, 70};
/// A block seven wide, filled from the back and from its edges.
constexpr DeployCell kBlockFromRear[]{10, 15, 11, 14, 12, 13, 43, 37, 42, 38, 41, 39, 70, 64, 69, 65, 68, 66, 67, 97,
                                      91, 96, 92, 95, 93, 94, 124, 118, 123, 119, 122, 120, 121, 151, 145, 150, 146,
                                      149, 147, 148};
/// The same block, filled from the front and from its centre.
constexpr DeployCell kBlockFromFront[]{148, 147, 149, 146, 150, 145, 151, 121, 120, 122, 119, 123, 118, 124, 94, 93, 95,
                                       92, 96, 91, 97, 67, 66, 68, 65, 69, 64, 70, 39, 41, 38, 42, 37, 43, 13, 12, 14,
                                       11, 15, 10};

// Lists the cells for the whole camp except the general, whose 40 is missing here because the boss
// table gives it to him.
constexpr DeployCell kGaulsCamp[]{121, 120, 122, 92, 96, 65, 69, 39, 41, 38};

// From the middle outwards at every third cell, the sides taking turns: 40, then 37 and 43, and so
// on to 28 and 52. Cell 40 is free for a rider because this boss's general stands on 13.
constexpr DeployCell kIberianRiders[]{40, 37, 43, 34, 46, 31, 49, 28, 52};

constexpr DeployCell kMassaliaGarrison[]{140, 142, 144, 146, 148, 150, 152, 154, 156, 158, 112, 114, 116, 118, 120, 122,
                                         124, 126, 128, 130, 132, 134, 93, 95, 91, 97, 89, 99, 87, 101};
// Takes the cells that the garrison leaves open, so the two alternate along a row: 140 garrison,
// 141 archers, 142 garrison. No cell is in both lists, and a change to one has to respect the
// other.
constexpr DeployCell kMassaliaArchers[]{141, 143, 145, 147, 149, 151, 153, 155, 157, 111, 113, 115, 117, 119, 121, 123,
                                        125, 127, 129, 131, 133, 94, 92, 96, 90, 98, 88, 100, 86, 102};

constexpr DeployCell kRomanLight[]{120, 122, 119, 123, 117, 125, 116, 126, 114, 128, 113, 129, 93, 95, 92, 96, 90, 98,
                                   89, 99, 65, 69, 63, 71, 61, 73, 59, 75, 57, 77, 39, 41, 38, 42, 37};
// Starts with cells that the light list doesn't use and reaches that list's first cell, 120, only
// at its sixteenth entry. The two overlap once there are that many heavy units.
constexpr DeployCell kRomanHeavy[]{66, 68, 63, 71, 60, 74, 59, 75, 57, 77, 39, 41, 38, 42, 37, 120, 122, 119, 123, 117,
                                   125, 116, 126, 114, 128, 113, 129, 93, 95, 91, 97, 89, 99, 87, 101};
// Pairs on either side of the middle, 121: 110 and 132 both lie 11 away from it. An even number of
// units therefore spreads evenly over both wings.
constexpr DeployCell kRomanWings[]{110, 132, 109, 133, 108, 134, 83, 105, 82, 106, 81, 107, 56, 78, 55, 79, 54, 80, 111,
                                   131, 84, 104, 57, 77, 30, 50, 29, 51, 28, 52, 27, 53, 3, 23, 2};
constexpr DeployCell kRomanScreen[]{148, 145, 151, 142, 154, 139, 157, 146, 150, 144, 152, 143, 153, 141, 155, 140, 156,
                                    147, 149, 112, 130, 115, 127, 118, 124, 121, 94, 92, 96, 90, 98, 88, 100, 86, 102};

constexpr DeployCell kVelmoraLight[]{93, 95, 92, 96, 90, 98, 12, 14, 10, 16, 62, 72};
constexpr DeployCell kVelmoraHeavy[]{89, 99, 88, 100, 87, 101, 86, 102, 61, 73, 60, 74, 59, 75, 62, 72, 85, 103, 59, 76,
                                     84, 104, 57, 77};
constexpr DeployCell kVelmoraLeftWing[]{54, 55, 56, 27, 29, 28, 0, 1, 2, 24, 25, 26};
// Fills its own flank first, 78 to 80, 51 to 53 and 24 to 26, and then crosses to the other one.
// Up to six units here and six on the left wing share no cell; longer lists meet in their tails.
constexpr DeployCell kVelmoraRightWing[]{78, 79, 80, 51, 52, 53, 24, 25, 26, 27, 28, 29, 54, 55, 56};
constexpr DeployCell kVelmoraScreen[]{148, 145, 151, 143, 153};
constexpr DeployCell kVelmoraElephants[]{11, 15, 38, 42, 65, 69};
// clang-format on

constexpr CellLayout ordinary(CellList infantry, CellList cavalry, CellList skirmishers, CellList elephants) {
    // The lists used for ordinary levels all leave out cell 40, and a new one has to do the same
    // to keep the general's place free. Light and heavy units of a kind draw on one list, and
    // lists of different kinds overlap, so a layout alone doesn't keep two units off one cell.
    constexpr DeployCell kGeneral = 40;
    return {infantry, infantry, cavalry, cavalry, skirmishers, elephants, kGeneral};
}

// `kEnemySetCount` sizes this table and also bounds `GetEnemySet`, so rows and count have to
// change together.
constexpr CellLayout kOrdinarySets[kEnemySetCount]{
    ordinary(kRanks, kLongRanks, kVanguard, kLongRanks),
    ordinary(kLongRanks, kRanks, kLongRanks, kRanks),
    ordinary(kRanks, kLongRanks, kRanks, kVanguard),
    ordinary(kBlockFromRear, kBlockFromFront, kBlockFromFront, kBlockFromFront),
    ordinary(kBlockFromRear, kLongRanks, kVanguard, kRanks),
    ordinary(kRanks, kVanguard, kLongRanks, kBlockFromRear),
    ordinary(kBlockFromFront, kLongRanks, kBlockFromRear, kBlockFromRear),
};

// For armies whose kinds mix on the same ground. Only the skirmishers can be given cells of their
// own, which the Massalian row uses.
constexpr CellLayout together(CellList cells, CellList skirmishers, DeployCell general) {
    return {cells, cells, cells, cells, skirmishers, cells, general};
}

// The rows follow the values of `BossEvent`, from Gauls at 0 to Velmora at 4, since the boss is
// the index.
constexpr CellLayout kBossSets[]{
    together(kGaulsCamp, kGaulsCamp, 40),
    together(kIberianRiders, kIberianRiders, 13),
    together(kMassaliaGarrison, kMassaliaArchers, 67),
    {kRomanLight, kRomanHeavy, kRomanWings, kRomanWings, kRomanScreen, kRomanWings, 67},
    {kVelmoraLight, kVelmoraHeavy, kVelmoraLeftWing, kVelmoraRightWing, kVelmoraScreen, kVelmoraElephants, 13},
};

}  // namespace

// Numbers outside the table fall back to the first layout: 6 gives the last row, 7 and -1 give row
// 0.
const CellLayout& GetEnemySet(int randomValue) {
    return kOrdinarySets[randomValue > 0 && randomValue < kEnemySetCount ? randomValue : 0];
}

// `None` is -1 and would index before the table, so it gets the first row instead.
const CellLayout& GetEnemySet_MarathonBoss(BossEvent boss) {
    return kBossSets[isBoss(boss) ? static_cast<int>(boss) : 0];
}

// Fields that a case leaves out keep the defaults of the struct: the Iberians, for example, get no
// special movement and are no siege defenders.
MarathonOrders marathonOrders(BossEvent boss) {
    using enum MoveMode;
    switch (boss) {
        case BossEvent::Gauls: return {.moveModes = {Walk, Walk, Run}, .MMMI = SpecialMovement::DefendCamp};
        case BossEvent::Iberians: return {.moveModes = {Walk, Run, Run}};
        case BossEvent::Massalians: return {.moveModes = {Hold, Hold, Run}, .isSiegeDefender = true};
        case BossEvent::Romans:
        case BossEvent::Velmora: return {.moveModes = {Hold, Hold, Run}};
        case BossEvent::None: break;
    }
    // Ordinary levels end up here by way of `None`: walking in all three modes.
    return {.moveModes = {Walk, Walk, Walk}};
}

}  // namespace velmora
