/*
 * Exercises the skill tree without a scene or files. AddLevelToSkill raises one skill and returns
 * the skills that this has just opened, while the levels, modifiers and remaining points are read
 * from the struct itself.
 */
#include "shell/state/army_skills.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using enum ArmySkill;
using Opened = std::vector<ArmySkill>;

TEST(ArmySkills, AFirstLevelOpensTheSkillsBelowIt) {
    // Each level costs one point, so the three purchases below bring this to 0.
    ArmySkills skills{.aSkills_points = 3};
    EXPECT_EQ(skills.AddLevelToSkill(SupplyLines), (Opened{ArmyMaintenance, SilentShadows, SenateFavors}));
    EXPECT_EQ(skills.AddLevelToSkill(SenateFavors), Opened{FutureOfVelmora});
    EXPECT_EQ(skills.AddLevelToSkill(SupplyLines), Opened{});
    EXPECT_EQ(skills.armySkillsLevels[SenateFavors], 1);
    EXPECT_TRUE(skills.armySkillMaximumLevel[SenateFavors]);
    EXPECT_EQ(skills.armySkillsModifiers[SupplyLines], 1.02f);
    EXPECT_EQ(skills.aSkills_points, 0);
}

// The first two purchases give access to the parents. WoundedRecovery alone opens nothing;
// FieldMedics completes the pair.
TEST(ArmySkills, SecondChanceNeedsBothOfItsParents) {
    ArmySkills skills;
    skills.AddLevelToSkill(TroopsExperience);
    skills.AddLevelToSkill(EquipmentRepairs);
    EXPECT_EQ(skills.GetSkillsModifiers(SecondChance, -1), 35);
    EXPECT_EQ(skills.AddLevelToSkill(WoundedRecovery), Opened{});
    EXPECT_EQ(skills.AddLevelToSkill(FieldMedics), Opened{SecondChance});
    EXPECT_EQ(skills.GetSkillsModifiers(SecondChance, 3), 65);
    // Level 3 is the last, and asking beyond it gives -1 instead of a modifier.
    EXPECT_EQ(skills.GetSkillsModifiers(SecondChance, 4), -1);
}

TEST(ArmySkills, EverySkillCanBeBoughtToItsMaximum) {
    ArmySkills skills;
    // Skills opened late in one round may have to wait for the next, hence the repeated passes.
    // Locked and finished skills are skipped.
    for (int round = 0; round < 10; ++round)
        for (ArmySkill skill : skills.armySkillsLevels.codes())
            if (skills.armySkillsLevels[skill] != kSkillLocked && !skills.armySkillMaximumLevel[skill])
                skills.AddLevelToSkill(skill);
    for (bool isAtMaximum : skills.armySkillMaximumLevel) EXPECT_TRUE(isAtMaximum);
    EXPECT_EQ(skills.armySkillsModifiers[ArmyCapacity], 30);
    EXPECT_EQ(skills.armySkillsModifiers[SwiftMounts], 0.8f);
}

}  // namespace
}  // namespace velmora
