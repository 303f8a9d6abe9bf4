#pragma once

#include <vector>

#include "platform/enum_array.h"
#include "shell/units/codes.h"

namespace velmora {

enum class ArmySkill {
    SupplyLines,
    ArmyMaintenance,
    SenateFavors,
    BattleLoot,
    ArmyCapacity,
    FutureOfVelmora,
    HeroesOfVelmora,
    TroopsExperience,
    TroopsUpgrades,
    Raiders,
    EquipmentRepairs,
    TroopsTraining,
    LootSharing,
    WoundedRecovery,
    FieldMedics,
    Armorsmith,
    SecondChance,
    Swordsmith,
    Arrowsmith,
    SilentShadows,
    TacticalEspionage,
    LoyalProtectorate,
    FollowerRegiment,
    ArmoredGuardians,
    FieldCouriers,
    BladeMastery,
    SwiftMounts,
    Count
};

template <class T>
using PerSkill = EnumArray<ArmySkill, T>;

constexpr int kSkillLocked = -1;

int maximumLevelOf(ArmySkill skill);
/// Whether the value lies between the skill's modifiers when untrained and when mastered.
bool isPossibleModifier(ArmySkill skill, float modifier);
/// The skills that must each have a level before this one opens: none for the root of a tree, two at most.
std::vector<ArmySkill> prerequisitesOf(ArmySkill skill);

/// The tree as a new campaign finds it.
PerSkill<int> startingSkillLevels();
PerSkill<float> startingSkillModifiers();

/// The army's three skill trees, and the equipment that it has unlocked. Lives for the whole run.
struct ArmySkills {
    int aSkills_points = 0;
    /// kSkillLocked, 0 when available, or the number of levels bought.
    PerSkill<int> armySkillsLevels = startingSkillLevels();
    PerSkill<float> armySkillsModifiers = startingSkillModifiers();
    PerSkill<bool> armySkillMaximumLevel{};
    /// One flag for each item of the slot.
    EnumArray<EquipmentSlot, std::vector<bool>> unlockedEquipment{std::vector<bool>(7), std::vector<bool>(5),
                                                                  std::vector<bool>(4), std::vector<bool>(6)};

    /// The skill's modifier at a level, or -1 if it has no such level. A locked skill counts its levels from -1.
    float GetSkillsModifiers(ArmySkill skill, int level) const;

    /// Spends a point on an available skill and returns the skills that this has opened.
    std::vector<ArmySkill> AddLevelToSkill(ArmySkill skill);

    /// Sets the fixed values of battles outside the campaign, so that no campaign progress reaches them.
    void useStandaloneBattleValues();
};

}  // namespace velmora
