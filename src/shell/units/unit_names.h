#pragma once

#include <array>
#include <string_view>

#include "platform/enum_array.h"
#include "shell/units/codes.h"
#include "widgets/localized.h"

namespace velmora {

inline constexpr EnumArray<UnitType, Localized> kUnitTypeNames{
    Localized{"Light Infantry", "Infantería ligera", "Infanterie légère", "Infantaria ligeira", "Fanteria leggera"},
    Localized{"Heavy Infantry", "Infantería pesada", "Infanterie lourde", "Infantaria pesada", "Fanteria pesante"},
    Localized{"Light Cavalry", "Caballería ligera", "Cavalerie légère", "Cavalaria ligeira", "Cavalleria leggera"},
    Localized{"Heavy Cavalry", "Caballería pesada", "Cavalerie lourde", "Cavalaria pesada", "Cavalleria pesante"},
    Localized{"Skirmishers", "Hostigadores", "Tirailleurs", "Escaramuçadores", "Schermagliatori"},
    Localized{"General", "General", "Général", "General", "Generale"},
    Localized{"War Elephants", "Elefantes de guerra", "Éléphants de guerre", "Elefantes de guerra",
              "Elefanti da guerra"},
};

/// Stands before the type's name in English and after it in the other languages.
inline constexpr Localized kDismounted{"Dismounted ", " desmontada", " à pied", " desmontada", " smontata"};

/// Velmora's own words for foot, horse and skirmishers, then the names of the bodyguard and of the elephant corps.
inline constexpr std::array<std::string_view, 5> kUnitNameType{"Belumah", "Parsumah", "Meros", "Nequm Qadisu",
                                                               "Milhepil"};

}  // namespace velmora
