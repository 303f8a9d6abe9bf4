#pragma once

// The encyclopedia's table of contents.

#include <vector>

#include "shell/units/codes.h"
#include "widgets/localized.h"

namespace velmora {

enum class HelpScreenIndex {
    Main,
    BasicConcepts,
    ArmyManagement,
    RegionManagement,
    Economy,
    Senate,
    UnitTypes,
    Deployment,
    CombatModifiers,
    BattleMechanics,
    BattleResults,
    Count
};

enum class HelpArticle {
    Time,
    Resources,
    ArmySkills,
    Scouting,
    Conquest,
    Raiding,
    UnitStats,
    Recruitment,
    Experience,
    Upgrades,
    GarrisonArmy,
    Compliance,
    Bandits,
    IncomeExpenses,
    Convoys,
    Influence,
    GiftsDemands,
    Infantry,
    Cavalry,
    Skirmishers,
    General,
    Elephants,
    BattlePlans,
    Positioning,
    Formations,
    CombatBehaviour,
    MoveBehaviour,
    Morale,
    Terrain,
    Messengers,
    Companions,
    ControlHQ,
    WoundedHealing,
    BattleLoot,
    Count
};

/// A screen of buttons, which lead to further screens and then to articles.
struct HelpTopic {
    Localized caption;
    const char* icon;
    /// The picture over the topic and over the articles opened from it.
    const char* frieze;
    std::vector<HelpScreenIndex> topics;
    std::vector<HelpArticle> articles;
};

struct HelpEntry {
    Localized caption;
    /// Plain text: the heading in capitals on the first line, then paragraphs.
    const Localized& text;
    const char* icon;
    /// An article about troops shows their counters in place of an icon.
    std::vector<UnitType> units = {};
};

const HelpTopic& helpTopic(HelpScreenIndex index);
const HelpEntry& helpEntry(HelpArticle article);

}  // namespace velmora
