#pragma once

// The encyclopedia's articles. A line that opens with a few words and a colon is shown with those words in bold.

#include "widgets/localized.h"

namespace velmora {

extern const Localized info_time, info_resources, info_armySkills, info_scouting, info_conquest, info_raiding;
extern const Localized info_unitsStats, info_recruitment, info_experience, info_upgrades;
extern const Localized info_garrisonArmy, info_compliance, info_bandits, info_incomeExpenses, info_convoys,
    info_influence, info_giftsDemands;
extern const Localized info_infantry, info_cavalry, info_skirmishers, info_general, info_elephants;
extern const Localized info_battlePlans, info_positioning, info_formations, info_combatBehaviour, info_moveBehaviour,
    info_morale, info_terrain;
extern const Localized info_messengers, info_companions, info_controlHQ, info_woundedHealing, info_battleLoot;

}  // namespace velmora
