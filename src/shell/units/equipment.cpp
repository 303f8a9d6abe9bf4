#include "shell/units/equipment.h"

#include <array>
#include <span>

namespace velmora {
namespace {

// clang-format off
// Attack, defence, speed, ranged attack, hard terrain, anti-cavalry, charge.
constexpr EquipmentModifiers kWeapons[]{
    { 7.8f, -0.1f,       0,  0,      0, 0, 0.1f},  // Falcata
    {    2,     0, -0.001f,  0,   0.1f, 0,    0},  // Dagger
    { 6.5f, 0.01f, -0.006f,  0,      0, 0, 0.6f},  // Gaulish Sword
    { 9.7f, -0.3f, -0.003f,  0,      0, 0, 0.7f},  // Gaulish Axe
    {    7,  0.1f, -0.005f,  0,      0, 0, 0.1f},  // Gladius
    { 3.8f, 0.25f, -0.005f,  0, -0.05f, 7, 0.8f},  // Spear
    { 3.2f,  0.3f,  -0.02f,  0,  -0.5f, 8,    0},  // Sarissa
};
constexpr EquipmentModifiers kShields[]{
    {    0,     0,       0,  0,   0.2f, 0, 0.5f},  // None
    {-0.5f,  0.8f,  -0.02f,  0,      0, 0,    0},  // Hoplon
    {    0,  0.2f,  0.005f,  0,      0, 0,    0},  // Buckler
    {-0.2f,  0.6f, -0.009f,  0,      0, 0,    0},  // Gaulish Shield
    {-0.4f,     1,  -0.01f,  0,      0, 0,    0},  // Scutum
};
constexpr EquipmentModifiers kRangedItems[]{
    {    0,     0,       0,  0,      0, 0,    0},  // None
    {    0,     0,       0, 45,      0, 0,    0},  // Bow
    {    0,     0,       0, 40,      0, 0,    0},  // Sling
    {    0,     0,       0, 50,      0, 0,   -1},  // Javelins
};
constexpr EquipmentModifiers kArmours[]{
    {    0,     0,       0,  0,   0.2f, 0,    0},  // None
    {-0.5f, 0.35f,  -0.01f,  0,      0, 0,    0},  // Linothorax
    {-0.4f,  0.3f,   0.01f,  0,      0, 0,    0},  // Hide Armor
    {-0.8f,  0.6f, -0.015f,  0, -0.05f, 0,    0},  // Gaulish Mail
    {   -1,  0.9f,  -0.02f,  0, -0.05f, 0,    0},  // Lorica Hamata
    {-1.5f,     1, -0.025f,  0, -0.15f, 0,    0},  // Muscle Cuirass
};

/// One row for each unit type and one column for each faction.
using EquipmentTable = Equipment[7][6];

constexpr EquipmentTable kStandardIssue{
    // Velmora     Rome          Iberia        Gallia        Massalia      Rome's allies
    {{5, 2, 3, 1}, {5, 4, 0, 2}, {5, 3, 3, 2}, {3, 0, 3, 2}, {0, 1, 0, 1}, {4, 2, 0, 0}},  // LI
    {{5, 1, 0, 5}, {4, 4, 3, 4}, {0, 3, 3, 3}, {2, 3, 3, 3}, {6, 1, 0, 5}, {4, 4, 3, 4}},  // HI
    {{5, 2, 3, 1}, {5, 2, 0, 2}, {0, 2, 3, 2}, {5, 2, 3, 2}, {5, 2, 0, 1}, {5, 2, 0, 2}},  // LC
    {{5, 2, 0, 5}, {4, 2, 0, 4}, {0, 2, 3, 3}, {2, 2, 0, 3}, {5, 2, 0, 5}, {4, 2, 0, 4}},  // HC
    {{1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 2, 0}, {1, 2, 3, 2}, {1, 0, 1, 1}, {1, 0, 1, 0}},  // S
    {{0, 2, 0, 5}, {4, 2, 0, 4}, {0, 2, 3, 3}, {2, 2, 0, 3}, {5, 2, 0, 5}, {5, 2, 0, 4}},  // HQ
    {{5, 0, 0, 1}, {5, 0, 0, 2}, {5, 0, 0, 2}, {5, 0, 0, 0}, {5, 0, 0, 1}, {5, 0, 0, 2}},  // EL
};
constexpr EquipmentTable kMarathonIssue{
    // Velmora     Rome          Iberia        Gallia        Massalia      Rome's allies
    {{5, 2, 0, 1}, {5, 4, 3, 2}, {5, 2, 3, 2}, {3, 0, 0, 0}, {6, 2, 0, 1}, {4, 2, 0, 0}},  // LI
    {{0, 1, 0, 5}, {4, 4, 3, 4}, {0, 3, 3, 3}, {2, 3, 0, 3}, {5, 1, 0, 5}, {4, 4, 3, 4}},  // HI
    {{5, 2, 3, 1}, {5, 2, 0, 2}, {0, 2, 3, 2}, {5, 0, 0, 2}, {5, 2, 0, 1}, {5, 2, 0, 2}},  // LC
    {{0, 2, 0, 5}, {4, 2, 0, 4}, {0, 2, 3, 3}, {2, 2, 0, 3}, {5, 2, 0, 5}, {4, 2, 0, 4}},  // HC
    {{1, 0, 1, 2}, {1, 0, 1, 2}, {1, 0, 2, 0}, {3, 2, 3, 2}, {1, 0, 1, 1}, {1, 0, 1, 0}},  // S
    {{0, 1, 0, 5}, {4, 4, 0, 4}, {0, 3, 3, 3}, {2, 3, 0, 3}, {5, 2, 0, 5}, {5, 2, 0, 4}},  // HQ
    {{5, 0, 0, 1}, {5, 0, 0, 2}, {5, 0, 0, 2}, {5, 0, 0, 0}, {5, 0, 0, 1}, {5, 0, 0, 2}},  // EL
};
/// The Gaulish boss's warriors fight naked.
constexpr Equipment kGaulishBossIssue[7]{
    {1, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 3, 0}, {2, 0, 0, 0}, {1, 0, 0, 0},
};
// clang-format on

std::span<const EquipmentModifiers> rowsOf(EquipmentSlot slot) {
    switch (slot) {
        case EquipmentSlot::Weapon: return kWeapons;
        case EquipmentSlot::Shield: return kShields;
        case EquipmentSlot::Ranged: return kRangedItems;
        case EquipmentSlot::Armour: return kArmours;
        default: return {};
    }
}

}  // namespace

int itemCount(EquipmentSlot slot) {
    return static_cast<int>(rowsOf(slot).size());
}

EquipmentModifiers GetEquipmentModifiers(EquipmentSlot slot, int item) {
    if (item < 0 || item >= itemCount(slot)) return {};
    return rowsOf(slot)[item];
}

std::optional<Equipment> defaultEquipment(EquipmentIssue issue, UnitType type, Faction faction) {
    if (!isValidCode(type) || !isValidCode(faction)) return std::nullopt;
    const auto row = toInt(type);
    if (issue == EquipmentIssue::MarathonBoss && faction == Faction::Gallia) return kGaulishBossIssue[row];
    const auto& table = issue == EquipmentIssue::Standard ? kStandardIssue : kMarathonIssue;
    return table[row][toInt(faction)];
}

}  // namespace velmora
