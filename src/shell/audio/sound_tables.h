#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// Which of the player's volume settings scales a sound.
enum class AudioType { Music, Effects };

/// One line of a scene's sound table.
struct SoundEntry {
    std::string_view name;
    float volume = 1;
    bool loop = false;
    AudioType audioType = AudioType::Effects;
    /// The clip's address, where it is not "sounds/<name>".
    std::string_view address;

    std::string clipAddress() const { return address.empty() ? "sounds/" + std::string(name) : std::string(address); }
};

/// Every song plays through the first of these entries and every ambience through the second; their clips are loaded
/// when they are asked for.
constexpr std::string_view kMusicEntry = "Music";
constexpr std::string_view kAmbienceEntry = "ambienceSounds";

/// The positions in the battle's table. Some calls serve two purposes.
enum class AudioIndex {
    CavalryMoving = 0,
    InfantryWalking = 1,
    InfantryRunning = 2,
    Combat = 3,
    ChargeStart = 4,
    ChargeHit = 5,
    Volley = 6,
    OrderPlanI = 7,
    OrderPlanIII = 14,
    OrderPlanII = 15,
    OrderBalanced = 16,
    OrderAggressive = 17,
    OrderDefensive = 18,
    ElephantRage = 22,
    GeneralDestroyed = 23,
    PlayerUnitDestroyed = 24,
    EnemyUnitDestroyed = 25,
    OrderRun = 25,
    OrderWalk = 26,
    OrderHold = 27,
    OrderToGeneral = 28,
    OrderDismount = 28,
    OrderAllBack = 29,
    OrderFire = 29,
    OrderAllAttack = 30,
    OrderCantabrianCircle = 30,
    RomanHorn = 31,
    TribalHorn = 32,
    CompanionJoins = 33,
    GeneralControl = 34,
    MessengerSent = 35,
};

std::span<const SoundEntry> menuSounds();
std::span<const SoundEntry> campaignSounds();
std::span<const SoundEntry> battleSounds();

}  // namespace velmora
