#pragma once

#include <array>

#include "widgets/localized.h"

/// Every person the game names. All of them are invented.
namespace velmora::names {

/// The player's general.
inline constexpr Localized kGeneral{"Adrumel Zorath", "Adrumel Zorath", "Adrumel Zorath", "Adrumel Zorath",
                                    "Adrumele Zorath"};

/// The candidates for the officers' and the governors' posts, by candidate number.
inline constexpr std::array<const char*, 18> kCandidates{
    "Hazrun Tebek",  "Ozmar Keleth", "Yadrek Sufan",  "Bodrash Imel", "Teshmor Arvan", "Milkaz Doren",
    "Gisrath Omun",  "Abdemor Lisk", "Zefran Muthal", "Korvash Edun", "Sapharo Nurk",  "Ithmar Belek",
    "Urbekas Ildur", "Nazrim Takur", "Dagomar Vesk",  "Eshkar Kadun", "Segorvax Brun", "Lykandor Phes"};

// The enemy's leaders, in the order in which the army meets them.
inline constexpr const char* kChiefAtTarraco = "Urkatibas";        ///< Battle 8.
inline constexpr const char* kCommanderAtEmporion = "Theoklamos";  ///< Battle 11; leads Massalia in the marathon.
inline constexpr const char* kChiefAtSegusio = "Carvodunos";       ///< Battle 22.
inline constexpr const char* kCommanderAtTicinus =
    "Aulus Vercanius";  ///< Battles 30 and 102; leads Rome in the marathon.
inline constexpr const char* kCommanderAtTrebia = "Titus Orbellius";       ///< Battle 31.
inline constexpr const char* kCommanderAtPistoriae = "Decimus Falcrinus";  ///< Battle 35.
inline constexpr const char* kCommanderAtTrasimene = "Gaius Turvanius";    ///< Battle 37.
inline constexpr const char* kCommanderAtAriminum = "Gnaeus Sabrellus";    ///< Only in the story.
inline constexpr const char* kCommanderAtCastrum = "Vibius Pacrenus";      ///< Battle 41.
inline constexpr const char* kCommanderAtGeronium = "Marcus Lentavius";    ///< Battle 44.
inline constexpr const char* kCommanderAtCannae = "Lucius Carvennus";      ///< Battle 47.
inline constexpr const char* kSecondConsulAtCannae = "Spurius Maldinius";  ///< Only in the story.
inline constexpr const char* kCommanderAtCapua = "Numerius Ostrellus";     ///< Battle 51.
inline constexpr const char* kCommanderAtRome = "Quintus Dorvinius";       ///< Battle 55.

// The authors of the loading screen's sayings, beside the general and his enemies.
inline constexpr const char* kQuartermaster = "Hamreth Sool";
inline constexpr const char* kHistorian = "Melanthis Orea";
inline constexpr const char* kSenator = "Bazrek Ummon";
inline constexpr const char* kScout = "Ilduneia";

}  // namespace velmora::names
