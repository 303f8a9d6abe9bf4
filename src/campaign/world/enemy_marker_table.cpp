/*
 * Holds the table of how enemy armies' tokens stand on the campaign map and hands out the rows for
 * one settlement. The table is constant and private to this file, so enemyMarkerRows is the way
 * in, and a caller gets its own copies. Two rows with the same number describe one army in two
 * bodies and come back in the order written. EnemyArmyMarkers keeps two tokens for a settlement,
 * so a number may appear at most twice.
 */
#include "campaign/world/enemy_marker_table.h"

namespace velmora {
namespace {

using enum UnitType;
// Marks an empty place, so that a row keeps its ten positions and later units do not slide into
// earlier ones.
constexpr std::nullopt_t NO = std::nullopt;

const EnemyMarkerRow kRows[] = {
    {2, {NO, LI, LI, LC, NO, NO, S, HQ, NO, NO}, Faction::Iberia, {14.652f, -25.429f}, -91.412f, true},
    {5, {NO, NO, LI, S, LI, LC, NO, NO, HQ, S}, Faction::Iberia, {15.788f, -20.593f}, 0, false},
    {7, {NO, S, NO, S, NO, LI, NO, LI, NO, HQ}, Faction::Rome, {18.31f, -16.79f}, -7.406f, true},
    {8, {S, S, S, NO, NO, NO, HQ, HI, S, NO}, Faction::Iberia, {19.692f, -16.136f}, -71.579f, false},
    {10, {NO, LI, NO, LI, NO, NO, S, NO, S, NO}, Faction::Iberia, {23.146f, -13.982f}, 21.279f, true},
    {10, {HQ, NO, LI, NO, LI, NO, LI, NO, NO, S}, Faction::Iberia, {23.336f, -14.428f}, 205.262f, true},
    {11, {NO, LI, LI, HI, NO, NO, NO, S, HQ, NO}, Faction::Massalia, {24.503f, -12.552f}, 14.519f, true},
    {14, {LI, LI, LI, HC, NO, NO, S, NO, HQ, NO}, Faction::Gallia, {26.112f, -8.591f}, -30.688f, true},
    {16, {NO, LI, LI, HQ, LI, NO, S, S, S, S}, Faction::Gallia, {29.08f, -7.522f}, -112.957f, false},
    {19, {LC, LC, NO, LC, LC, NO, LI, HQ, LI, NO}, Faction::Gallia, {29.944f, -3.382f}, -105.777f, true},
    {22, {S, NO, S, NO, S, LI, NO, NO, NO, NO}, Faction::Gallia, {32.586f, -1.729f}, 56.184f, true},
    {22, {S, NO, S, NO, S, NO, NO, NO, NO, HQ}, Faction::Gallia, {32.977f, -1.95f}, -123.399f, true},
    {24, {LI, NO, NO, NO, NO, NO, LI, S, LI, NO}, Faction::Gallia, {34.715f, -0.582f}, -10.368f, true},
    {24, {HQ, NO, NO, NO, NO, NO, S, LI, S, NO}, Faction::Gallia, {34.593f, -1.088f}, 172.601f, true},
    {30, {HC, LI, HC, HC, NO, NO, LC, HQ, NO, NO}, Faction::Rome, {40.75f, -2.878f}, -53.999f, true},
    {31, {LC, LI, HI, LI, LC, LC, LI, HQ, LI, LC}, Faction::Rome, {42.252f, -3.049f}, -84.996f, true},
    {35, {NO, S, S, S, NO, NO, NO, LI, HQ, LI}, Faction::RomanAllies, {45.913f, -7.61f}, -215.107f, true},
    {37, {LI, HI, LI, NO, NO, LC, HQ, LC, NO, NO}, Faction::Rome, {48.158f, -8.865f}, -41.402f, true},
    {41, {LC, LI, S, LI, LC, NO, HI, HQ, HI, NO}, Faction::RomanAllies, {53.998f, -11.958f}, -137.019f, true},
    {44, {NO, LI, S, LI, LI, NO, LC, LI, HQ, LI}, Faction::Rome, {53.957f, -14.762f}, 109.663f, true},
    {47, {NO, S, S, S, NO, LC, LI, LI, LI, HQ}, Faction::Rome, {58.595f, -15.839f}, 99.876f, true},
    {47, {LI, LI, LI, LI, LI, LI, LI, LI, LI, LI}, Faction::Rome, {58.406f, -15.87f}, 99.876f, true},
    {51, {NO, S, S, S, NO, S, HI, HQ, HI, S}, Faction::Rome, {54.297f, -16.231f}, 46.059f, false},
    {55, {HI, HI, HI, HI, HI, S, S, HQ, S, S}, Faction::Rome, {49.918f, -13.731f}, 44.015f, false},
    {100, {NO, LC, LI, LI, NO, NO, S, HQ, S, NO}, Faction::Iberia, {12.686f, -24.402f}, -118.6f, true},
    {101, {LC, LI, LI, LI, LC, NO, S, HQ, S, NO}, Faction::Iberia, {14.264f, -28.121f}, -137.977f, true},
};

}  // namespace

// Walks the whole table, so the rows need not be sorted. Number 10 yields two rows, 7 yields one,
// and an unlisted number such as 9 yields an empty vector.
std::vector<EnemyMarkerRow> enemyMarkerRows(int settlement) {
    std::vector<EnemyMarkerRow> rows;
    for (const EnemyMarkerRow& row : kRows)
        if (row.settlement == settlement) rows.push_back(row);
    return rows;
}

}  // namespace velmora
