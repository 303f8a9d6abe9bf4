#pragma once

// The codes that every room shares. Their values are stored in files and must never change.

namespace velmora {

/// Light and heavy infantry, light and heavy cavalry, skirmishers, the general's bodyguard, war elephants.
enum class UnitType { LI, HI, LC, HC, S, HQ, EL, Count };

/// The first five can be played; Rome's allies are only ever met as enemies.
enum class Faction { Velmora, Rome, Iberia, Gallia, Massalia, RomanAllies, Count };
constexpr int kPlayableFactions = 5;

enum class Difficulty { Easy, Normal, Hard, Legendary, Count };

enum class BattleType { Normal, PlayerAmbushed, PlayerAmbushes, Count };

enum class MoveMode { Walk, Run, Hold, Count };

enum class Region { Iberia, Gaul, CisalpineGaul, Italy, Count };

enum class ScoutInfo { NotScouted, Failed, NoEnemy, EnemyFound, Count };

enum class EquipmentSlot { Weapon, Shield, Ranged, Armour, Count };
enum class WeaponItem { Falcata, Dagger, GaulishSword, GaulishAxe, Gladius, Spear, Sarissa, Count };
enum class ShieldItem { None, Hoplon, Buckler, GaulishShield, Scutum, Count };
enum class RangedItem { None, Bow, Sling, Javelins, Count };
enum class ArmourItem { None, Linothorax, HideArmor, GaulishMail, LoricaHamata, MuscleCuirass, Count };
enum class EquipmentModifier { Attack, Defence, Speed, RangedAttack, HardTerrain, AntiCavalry, ChargeDamage, Count };

enum class OfficerPost { Infantry, Cavalry, Skirmishers, Count };
enum class OfficerModifier {
    Attack,
    Defence,
    Morale,
    RangedAttack,
    HardTerrain,
    Speed,
    ChargeDamage,
    Experience,
    Count
};
constexpr int kOfficerCount = 18;
constexpr int kNoOfficer = -1;

enum class MarathonStat {
    LevelsWon,
    EnemiesKilled,
    TroopLosses,
    LostUnits,
    HiredUnits,
    SavedPoints,
    SavedLevel,
    Count
};

/// Pictograms show one symbol per unit; ranks show tiny soldiers from above.
enum class UnitStyle { NotChosen, Pictograms, Ranks, Count };

/// Settlements are numbered from 1 along the road; the tutorial has two of its own.
constexpr int kLastSettlement = 55;
constexpr int kFirstTutorialSettlement = 100;
constexpr int kLastTutorialSettlement = 101;

constexpr int kBattleMapCount = 22;
/// The marathon draws its random maps from the first 21.
constexpr int kMarathonRandomMaps = 21;

template <class Code>
constexpr bool isValidCode(Code code) {
    return code >= Code{} && code < Code::Count;
}

constexpr bool isInfantry(UnitType type) {
    return type == UnitType::LI || type == UnitType::HI;
}

/// Horse, the general's bodyguard included.
constexpr bool isCavalry(UnitType type) {
    return type == UnitType::LC || type == UnitType::HC || type == UnitType::HQ;
}

/// Whatever can charge: horse and elephants.
constexpr bool isMounted(UnitType type) {
    return isCavalry(type) || type == UnitType::EL;
}

}  // namespace velmora
