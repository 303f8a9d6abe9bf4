#pragma once

#include <array>

namespace velmora {

/// What a level of experience gives a unit.
struct UnitLevel {
    int lowestExp;
    float attackExpMod;
    float defenseExpMod;
    float moraleExpMod;
    float minMoraleDmg;
    float retreatingUnitsDist;
    /// The morale cost of enemies at the left, at the right and behind.
    std::array<float, 3> moraleModEnemyCount;
};

constexpr int kMaxUnitLevel = 8;

// clang-format off
constexpr std::array<UnitLevel, kMaxUnitLevel + 1> kUnitLevels{{
    {     0,  0, 0.0f, 0, 90, 1.2f, {20, 20, 30}},
    {   701,  2, 0.4f, 1, 85, 1.7f, {19, 19, 29}},
    {  2001,  4, 0.8f, 2, 80, 2.5f, {19, 19, 28}},
    {  5001,  6, 1.2f, 3, 75, 3.3f, {18, 18, 27}},
    { 10001,  8, 1.6f, 4, 70, 3.8f, {17, 17, 27}},
    { 20001, 10, 2.0f, 5, 65, 4.4f, {17, 17, 26}},
    { 45001, 12, 2.4f, 6, 60, 5.0f, {16, 16, 26}},
    { 90001, 14, 2.8f, 7, 55, 5.5f, {16, 16, 25}},
    {180001, 16, 3.2f, 8, 50, 6.0f, {15, 15, 25}},
}};
// clang-format on

constexpr int levelForExperience(int exp) {
    int level = 0;
    while (level < kMaxUnitLevel && exp >= kUnitLevels[level + 1].lowestExp) ++level;
    return level;
}

}  // namespace velmora
