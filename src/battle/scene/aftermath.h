#pragma once

#include "battle/units/camp_manager.h"
#include "shell/state/army_skills.h"

// The rules of what follows a battle: healing, experience, loot and the marathon's bonus.

namespace velmora {

struct LocalCampaignSave;

struct Recovery {
    /// The player's soldiers once the wounded have been tended.
    int totalSoldiers = 0;
    int lostUnits = 0;
};

/// Heals the player's units by `healing` soldiers each, revives or strikes off the destroyed ones, and credits the
/// battle's experience. In the marathon the results go to the run's stored army.
Recovery healArmy(LocalCampaignSave& game, const ArmySkills& skills, int healing);

/// Credits the battle's experience a second time, as the officers and the army's training improve it.
void creditTraining(LocalCampaignSave& game, const ArmySkills& skills);

struct Goods {
    int gold = 0;
    int supplies = 0;
    int equipment = 0;

    bool operator==(const Goods&) const = default;
};

Goods lootOf(int enemySoldiers, int ownDead, CampDamageLevel enemyCamp, const ArmySkills& skills);
/// What the enemy has carried off from the player's camp.
Goods plunderOf(Goods carried, CampDamageLevel ownCamp);

int marathonBonus(int soldiersKept, int soldiersAtStart, CampDamageLevel ownCamp, CampDamageLevel enemyCamp);

/// The days since the campaign, or the tutorial, set out.
int daysPlayed(const LocalCampaignSave& game);

}  // namespace velmora
