/*
 * Holds the fixed sound tables of the menu, the campaign and the battle, and hands each out as a
 * span. Menu and campaign sounds are looked up by name, so their order is free, while a battle
 * sound's position is also its AudioIndex.
 */
#include "shell/audio/sound_tables.h"

namespace velmora {
namespace {

constexpr bool kLoops = true;
constexpr bool kOnce = false;

// clang-format off
constexpr SoundEntry kMenuSounds[]{
    {"MainMenuMusic", 1, kLoops, AudioType::Music, "music/menu"},
    {"CreditsMusic", 1, kLoops, AudioType::Music, "music/credits"},
    {"StartCampaign", 0.8f},
    {"SelectSmallUI", 0.6f},
    {"SelectSmallUI2", 0.6f},
};

// An entry without an address loads from its name, as "GoldSound" does from "sounds/GoldSound".
// The music entry's kOnce is only a start value, because AddSong sets looping for each song. The
// ambience keeps the default type and so follows the effects setting.
constexpr SoundEntry kCampaignSounds[]{
    {kMusicEntry, 1, kOnce, AudioType::Music},
    {kAmbienceEntry, 0.35f, kLoops},
    {"ArmyMarching", 0.5f, kLoops},
    {"RFTsong", 1, kOnce, AudioType::Music, "music/reinforcements"},
    {"GoldSound", 0.75f},
    {"EquipmentSound", 0.75f},
    {"RaidSound", 0.75f},
    {"captureSettlement", 0.75f},
    {"hornCallCapture", 0.75f},
    {"hornCallRaid", 0.75f},
    {"hornDesertion", 0.75f},
    {"hornRFT", 0.75f},
    {"endMonthSound", 0.75f},
    {"armyStatsSound", 0.75f},
    {"battleZoom", 0.75f},
    {"scouting", 0.75f},
    {"scoutingFail", 0.75f},
    {"UI_disbandUnit", 0.75f},
    {"LSsound1", 0.75f},
    {"LSsound2", 0.75f},
    {"SelectUI", 0.6f},
    {"SelectSmallUI", 0.6f},
    {"SelectSmallUI2", 0.6f},
    {"SelectReturnUI", 0.6f},
    {"SelectUnit1", 0.6f},
    {"SelectUnit2", 0.6f},
};

// In the order of AudioIndex; the sounds played by name fill its gaps.
constexpr SoundEntry kBattleSounds[]{
    {"cavalryMovement", 0.55f, kLoops},  // 0
    {"inf_Walk", 0.5f, kLoops},
    {"inf_Run", 0.5f, kLoops},
    {"BattleSounds1", 0.65f, kLoops},
    {"chargeStart", 0.7f},
    {"chargeHit", 0.8f},  // 5
    {"volley", 0.6f},
    {"hornPlan1", 0.8f},
    {"SelectUI", 0.6f},
    {"SelectSmallUI", 0.6f},
    {"SelectSmallUI2", 0.6f},  // 10
    {"SelectReturnUI", 0.6f},
    {"SelectUnit1", 0.6f},
    {"SelectUnit2", 0.6f},
    {"hornPlan3", 0.8f},
    {"hornPlan2", 0.8f},  // 15
    {"hornBalanced", 0.8f},
    {"hornAggressive", 0.8f},
    {"hornDefensive", 0.8f},
    {"Victory", 0.9f},
    {"Defeat", 0.9f},  // 20
    {"companionSelected", 0.6f},
    {"elephantRage", 0.8f},
    {"generalDestroyed", 0.8f},
    {"playerUnitDestroyed", 0.8f},
    {"hornRun", 0.8f},  // 25
    {"hornWalk", 0.8f},
    {"hornHold", 0.8f},
    {"hornRally", 0.8f},
    {"hornBack", 0.8f},
    {"hornAttack", 0.8f},  // 30
    {"hornRoman", 0.8f},
    {"hornTribal", 0.8f},
    {"companionJoins", 0.8f},
    {"generalControl", 0.8f},
    {"messengerSent", 0.8f},  // 35
    {kMusicEntry, 1, kOnce, AudioType::Music},
};
// clang-format on

static_assert(kBattleSounds[static_cast<int>(AudioIndex::MessengerSent)].name == "messengerSent");

}  // namespace

// The spans view constant arrays that last for the whole run, so callers may keep them.
std::span<const SoundEntry> menuSounds() {
    return kMenuSounds;
}

std::span<const SoundEntry> campaignSounds() {
    return kCampaignSounds;
}

// The assertion above pins "messengerSent" to position 35, so an entry added or removed before it
// stops the build; two entries swapped would pass unnoticed. New sounds without an AudioIndex can
// go at the end.
std::span<const SoundEntry> battleSounds() {
    return kBattleSounds;
}

}  // namespace velmora
