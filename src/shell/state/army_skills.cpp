/*
 * Holds the skill tree as one table and derives the rest from it: the starting levels and
 * modifiers, the prerequisites, and the limits against which a loaded save is checked.
 * AddLevelToSkill spends a point, takes the new modifier from the table and opens the skills whose
 * prerequisites are now met. Levels, modifiers and the flags for completed skills are stored side
 * by side, so they must change together.
 */
#include "shell/state/army_skills.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

using enum ArmySkill;

// Count is no skill and has no level, so test for kNone before using a prerequisite as an index.
constexpr ArmySkill kNone = Count;
constexpr float kNoSuchLevel = -1;
constexpr float kUntrainedMessengerSpeed = 0.5f;

struct SkillRow {
    ArmySkill skill;
    int maximumLevel;
    // Indexed by level, with the untrained value first. Entries beyond maximumLevel are filled
    // with 0 and mean nothing: SenateFavors uses only the first two.
    std::array<float, 4> modifiers;
    ArmySkill needs = kNone;
    ArmySkill alsoNeeds = kNone;
};

// In the order in which the skills are announced when they open.
constexpr SkillRow kSkills[]{
    {SupplyLines, 3, {1, 1.01f, 1.02f, 1.05f}},
    {ArmyMaintenance, 3, {1, 1.05f, 1.1f, 1.2f}, SupplyLines},
    {SilentShadows, 3, {0, -20, -40, -60}, SupplyLines},
    {SenateFavors, 1, {1, 1.2f}, SupplyLines},
    {BattleLoot, 3, {1, 1.03f, 1.08f, 1.15f}, ArmyMaintenance},
    {ArmyCapacity, 3, {15, 20, 25, 30}, ArmyMaintenance},
    {FutureOfVelmora, 1, {1, 1.2f}, SenateFavors},
    {HeroesOfVelmora, 1, {1, 1.2f}, FutureOfVelmora},
    {TroopsExperience, 3, {1, 1.02f, 1.06f, 1.1f}},
    {TroopsUpgrades, 1, {1, 1.1f}, TroopsExperience},
    {Raiders, 3, {1, 1.05f, 1.1f, 1.2f}, TroopsExperience},
    {EquipmentRepairs, 3, {1, 1.05f, 1.1f, 1.2f}, TroopsExperience},
    {TroopsTraining, 1, {0, 1}, TroopsUpgrades},
    {LootSharing, 3, {1, 1.02f, 1.06f, 1.1f}, Raiders},
    {WoundedRecovery, 3, {1, 1.1f, 1.2f, 1.35f}, EquipmentRepairs},
    {FieldMedics, 3, {1, 1.05f, 1.15f, 1.3f}, EquipmentRepairs},
    {Armorsmith, 3, {1, 1.03f, 1.08f, 1.15f}, TroopsTraining},
    {SecondChance, 3, {35, 45, 55, 65}, WoundedRecovery, FieldMedics},
    {Swordsmith, 3, {1, 1.03f, 1.08f, 1.15f}, Armorsmith},
    {Arrowsmith, 3, {1, 1.1f, 1.2f, 1.35f}, Armorsmith},
    {TacticalEspionage, 2, {0.8f, 0.4f, 0}, SilentShadows},
    {LoyalProtectorate, 3, {1, 1.05f, 1.1f, 1.15f}},
    {FollowerRegiment, 2, {0, 1, 3}, LoyalProtectorate},
    {ArmoredGuardians, 3, {1, 1.03f, 1.08f, 1.15f}, LoyalProtectorate},
    {FieldCouriers, 3, {2, 3, 4, 6}, LoyalProtectorate},
    {BladeMastery, 3, {1, 1.03f, 1.08f, 1.15f}, ArmoredGuardians},
    {SwiftMounts, 1, {0.6f, 0.8f}, FieldCouriers},
};

// A new ArmySkill needs a row in the table, because the result of the search is dereferenced as it
// is. Never pass kNone.
const SkillRow& rowOf(ArmySkill skill) {
    return *std::find_if(std::begin(kSkills), std::end(kSkills),
                         [=](const SkillRow& row) { return row.skill == skill; });
}

}  // namespace

int maximumLevelOf(ArmySkill skill) {
    return rowOf(skill).maximumLevel;
}

bool isPossibleModifier(ArmySkill skill, float modifier) {
    const float untrained = startingSkillModifiers()[skill];
    const float mastered = rowOf(skill).modifiers[maximumLevelOf(skill)];
    // Some modifiers fall as the skill grows, so the ends are sorted first: SilentShadows runs
    // from 0 to -60, and -20 is accepted. The level is not compared.
    return modifier >= std::min(untrained, mastered) && modifier <= std::max(untrained, mastered);
}

std::vector<ArmySkill> prerequisitesOf(ArmySkill skill) {
    std::vector<ArmySkill> needed{rowOf(skill).needs, rowOf(skill).alsoNeeds};
    std::erase(needed, kNone);
    return needed;
}

PerSkill<int> startingSkillLevels() {
    PerSkill<int> levels{};
    // Only SupplyLines, TroopsExperience and LoyalProtectorate need nothing and start open.
    for (const SkillRow& row : kSkills) levels[row.skill] = row.needs == kNone ? 0 : kSkillLocked;
    return levels;
}

PerSkill<float> startingSkillModifiers() {
    PerSkill<float> modifiers{};
    for (const SkillRow& row : kSkills) modifiers[row.skill] = row.modifiers[0];
    // Replaces the 0.6 of the table's first entry, so isPossibleModifier accepts 0.5 to 0.8 for
    // this skill.
    modifiers[SwiftMounts] = kUntrainedMessengerSpeed;
    return modifiers;
}

float ArmySkills::GetSkillsModifiers(ArmySkill skill, int level) const {
    // For a locked skill the lookup is one level further on: asking for level 0 of a locked
    // SwiftMounts gives 0.8.
    if (armySkillsLevels[skill] == kSkillLocked) ++level;
    const SkillRow& row = rowOf(skill);
    return level >= 0 && level <= row.maximumLevel ? row.modifiers[level] : kNoSuchLevel;
}

// Returns the skills that this level has opened. The caller makes sure that the skill is open and
// below its maximum, and that there is a point to spend.
std::vector<ArmySkill> ArmySkills::AddLevelToSkill(ArmySkill skill) {
    const int level = ++armySkillsLevels[skill];
    armySkillsModifiers[skill] = GetSkillsModifiers(skill, level);
    if (level == maximumLevelOf(skill)) armySkillMaximumLevel[skill] = true;
    --aSkills_points;

    std::vector<ArmySkill> opened;
    // Followers open at the first level only. Without this return, raising SupplyLines to 2 would
    // set a trained ArmyMaintenance back to 0.
    if (level != 1) return opened;
    const auto isMet = [this](ArmySkill needed) { return needed == kNone || armySkillsLevels[needed] > 0; };
    for (const SkillRow& row : kSkills) {
        const bool followsThis = row.needs == skill || row.alsoNeeds == skill;
        // SecondChance has two prerequisites and opens with whichever of them reaches level 1
        // last.
        if (!followsThis || !isMet(row.needs) || !isMet(row.alsoNeeds)) continue;
        armySkillsLevels[row.skill] = 0;
        opened.push_back(row.skill);
    }
    return opened;
}

void ArmySkills::useStandaloneBattleValues() {
    for (ArmySkill skill : {LootSharing, FieldMedics, Armorsmith, Swordsmith, Arrowsmith, LoyalProtectorate,
                            ArmoredGuardians, BladeMastery}) {
        armySkillsModifiers[skill] = 1;
    }
    // The value of the highest level, whereas the 0.7 for SwiftMounts lies between two entries of
    // the table.
    armySkillsModifiers[FieldCouriers] = 6;
    armySkillsModifiers[SwiftMounts] = 0.7f;
    armySkillsLevels[FollowerRegiment] = 2;
}

}  // namespace velmora
