#pragma once

#include "platform/record.h"
#include "shell/state/army_skills.h"

namespace velmora {

/// What a skill is worth at the level that the army has reached.
inline float modifierOf(ArmySkill skill) {
    return record<ArmySkills>().armySkillsModifiers[skill];
}

}  // namespace velmora
