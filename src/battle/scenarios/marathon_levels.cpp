/*
 * Decides what enemy a level brings and what beating it is worth. `drawMarathonLevel` supplies the
 * recipe, from the table or, past its end, by chance; `composeArmy` turns that recipe and two
 * shares chosen by the caller into numbers of units. Bosses and points follow from the level's
 * number alone. A recipe may hold random choices, so it has to be drawn once and kept if they are
 * to stay the same.
 */
#include "battle/scenarios/marathon_levels.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "platform/math.h"
#include "platform/random.h"

namespace velmora {
namespace {

// A marker and not a song: `drawMarathonLevel` replaces it before the row goes out.
constexpr int kAnyTribalSong = -1;

// clang-format off
constexpr MarathonLevelRow kLevels[]{
//  units  people           song            repeat exp    cavalry         skirmishers  elephants light
    { 7, Faction::Gallia,   kAnyTribalSong, false, 1000,  {0.1f, 0.2f},   {0, 0.4f},      0,     1},
    { 9, Faction::Gallia,   7,              false, 1000,  {0.1f, 0.2f},   {0, 0.4f},      0,     1},
    {11, Faction::Gallia,   8,              true,  1000,  {0, 0.5f},      {0, 0.4f},      0,     0.9f},
    {12, Faction::Gallia,   9,              true,  1000,  {0, 0.2f},      {0, 0.4f},      0,     0.9f},
    { 8, Faction::Gallia,   6,              false, 1000,  {0, 0},         {0, 0.2f},      0,     0},
    {13, Faction::Iberia,   0,              true,  3000,  {0, 0.2f},      {0, 0.3f},      0,     0.8f},
    {15, Faction::Iberia,   7,              true,  3000,  {0.5f, 0.8f},   {0, 0.3f},      0,     0.7f},
    {17, Faction::Iberia,   8,              true,  3000,  {0.2f, 0.6f},   {0, 0.3f},      0,     0.7f},
    {18, Faction::Iberia,   9,              true,  3000,  {0.2f, 0.5f},   {0, 0.2f},      0,     0.8f},
    { 8, Faction::Iberia,   6,              true,  3000,  {1, 1},         {0, 0},         0,     1},
    {19, Faction::Massalia, 0,              false, 6000,  {0, 0.1f},      {0, 0.2f},      0,     0.6f},
    {21, Faction::Massalia, 4,              false, 6000,  {0, 0.1f},      {0, 0.2f},      0,     0.5f},
    {23, Faction::Massalia, 5,              false, 6000,  {0.1f, 0.2f},   {0, 0.2f},      0,     0.5f},
    {24, Faction::Massalia, 0,              false, 6000,  {0, 0.2f},      {0, 0.2f},      0,     0.5f},
    {27, Faction::Massalia, 3,              false, 6000,  {0, 0},         {1, 1},         0,     0.3f},
    {25, Faction::Rome,     5,              true,  11000, {0.1f, 0.2f},   {0, 0.2f},      0,     0.5f},
    {27, Faction::Rome,     4,              true,  11000, {0.1f, 0.3f},   {0, 0.2f},      0,     0.4f},
    {29, Faction::Rome,     0,              true,  11000, {0.1f, 0.4f},   {0, 0.2f},      0,     0.3f},
    {30, Faction::Rome,     4,              true,  11000, {0.1f, 0.2f},   {0, 0.2f},      0,     0.3f},
    {38, Faction::Rome,     1,              true,  11000, {0.17f, 0.17f}, {0.2f, 0.2f},   0,     0.8f},
    {31, Faction::Velmora,  5,              true,  21000, {0.1f, 0.3f},   {0, 0.2f},      0.1f,  0.2f},
    {32, Faction::Velmora,  4,              true,  21000, {0.4f, 0.6f},   {0, 0.2f},      0.1f,  0.2f},
    {33, Faction::Velmora,  0,              true,  21000, {0.2f, 0.4f},   {0, 0.2f},      0.2f,  0.2f},
    {34, Faction::Velmora,  5,              true,  21000, {0.1f, 0.3f},   {0, 0.2f},      0.1f,  0.3f},
    {40, Faction::Velmora,  2,              true,  21000, {0.33f, 0.33f}, {0.28f, 0.28f}, 0.25f, 0.45f},
};
// clang-format on

constexpr int kScriptedLevels = static_cast<int>(std::size(kLevels));
// The table is built in blocks of this size, with the boss in the last row of each. Inserting a
// single row would move the later bosses onto other recipes.
constexpr int kLevelsPerBoss = 5;

// With a light share of 0, `composeArmy` makes no light infantry, light cavalry or skirmishers,
// whatever share is drawn for the skirmishers.
MarathonLevelRow endlessLevel() {
    return {.units = rng().range(30, 41),
            .people = static_cast<Faction>(rng().range(0, kPlayableFactions)),
            .music = rng().range(0, 10),
            .canRepeatCharge = true,
            .exp = 181000,
            .cavalry = {0.2f, 1},
            .skirmishers = {0, 0.1f},
            .elephants = 0.4f,
            .light = 0};
}

}  // namespace

BossEvent bossOfLevel(int level) {
    // Level 4 gives 5 % 5 = 0 and boss 4 / 5 = 0, the Gauls; level 24 gives boss 4. The length is
    // tested too because level 29 would pass the remainder test and yield 5, which is no boss.
    if (level >= kScriptedLevels || (level + 1) % kLevelsPerBoss != 0) return BossEvent::None;
    return static_cast<BossEvent>(level / kLevelsPerBoss);
}

MarathonLevelRow drawMarathonLevel(int level) {
    if (level >= kScriptedLevels) return endlessLevel();
    // The level is the row's index, and a negative one is read as 0. The row is a copy, so the
    // song can be filled in.
    MarathonLevelRow row = kLevels[std::max(level, 0)];
    if (row.music == kAnyTribalSong) row.music = rng().range(7, 10);
    return row;
}

// Splits the army into foot and mounted, then each of those into light and heavy. Skirmishers come
// out of the light foot and elephants out of the heavy mounted units, so raising either shrinks
// its neighbour and not the whole branch.
UnitCounts composeArmy(const MarathonLevelRow& row, float cavalryShare, float skirmisherShare) {
    using enum UnitType;
    const float foot = 1 - cavalryShare;
    const float skirmishers = skirmisherShare * row.light * foot;
    const float lightInfantry = row.light * foot - skirmishers;
    const float heavyInfantry = foot - row.light * foot;
    const float mounted = 1 - (skirmishers + (heavyInfantry + lightInfantry));
    const float lightCavalry = row.light * mounted;
    const float elephants = row.elephants * (mounted - lightCavalry);
    const float heavyCavalry = (mounted - lightCavalry) - elephants;

    // The general is set apart, so the shares divide one unit less. Level 19 with its shares of
    // 0.17 and 0.2 splits 37 units into 20 light and 6 heavy infantry, 5 light and 1 heavy cavalry
    // and 5 skirmishers; with the general that makes 38.
    const auto unitsFor = [&](float share) { return roundHalfEven(share * static_cast<float>(row.units - 1)); };
    UnitCounts counts{};
    counts[LI] = unitsFor(lightInfantry);
    counts[HI] = unitsFor(heavyInfantry);
    counts[LC] = unitsFor(lightCavalry);
    counts[HC] = unitsFor(heavyCavalry);
    counts[S] = unitsFor(skirmishers);
    counts[HQ] = 1;
    counts[EL] = unitsFor(elephants);

    // Rounding may leave the army a little too small or too large.
    int excess = std::accumulate(counts.begin(), counts.end(), 0) - row.units;
    // The excess is negative here, so subtracting it adds the missing units as heavy cavalry.
    // Level 24 with shares of 0.33 and 0.28 rounds to 39 of its 40 units, and its heavy cavalry
    // grows from 5 to 6.
    if (excess < 0) counts[HC] -= excess;
    while (excess > 0) {
        // Bound by reference, so the subtraction below changes the count itself. The largest kind
        // gives up as much of the excess as it has, which keeps it from going below zero; the loop
        // goes on only if some is left.
        int& largest = *std::max_element(counts.begin(), counts.end());
        const int dismissed = std::min(largest, excess);
        largest -= dismissed;
        excess -= dismissed;
    }
    return counts;
}

int pointsForWinning(int level) {
    constexpr int kOrdinaryPoints = 16;
    constexpr int kBossPoints[]{26, 32, 36, 40, 40};
    const BossEvent boss = bossOfLevel(level);
    // Half a point per level, counted from 1, comes on top of the base. Level 3 is worth 16 + 2 =
    // 18, and level 9, the second boss, 32 + 5 = 37. The boss table follows the order of
    // `BossEvent`.
    const int base = isBoss(boss) ? kBossPoints[static_cast<int>(boss)] : kOrdinaryPoints;
    return base + roundHalfEven(static_cast<float>(level + 1) * 0.5f);
}

}  // namespace velmora
