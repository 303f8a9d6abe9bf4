#pragma once

#include <array>
#include <string_view>

#include "platform/enum_array.h"
#include "shell/units/codes.h"
#include "widgets/localized.h"

namespace velmora {

inline constexpr EnumArray<UnitType, Localized> kUnitTypeNames{
    Localized{"Light Infantry", "Infantería Ligera", "Infanterie Légère", "Infantaria Leve", "Fanteria Leggera"},
    Localized{"Heavy Infantry", "Infantería Pesada", "Infanterie Lourde", "Infantaria Pesada", "Fanteria Pesante"},
    Localized{"Light Cavalry", "Caballería Ligera", "Cavalerie Légère", "Cavalaria Leve", "Cavalleria Leggera"},
    Localized{"Heavy Cavalry", "Caballería Pesada", "Cavalerie Lourde", "Cavalaria Pesada", "Cavalleria Pesante"},
    Localized{"Skirmishers", "Hostigadores", "Tirailleurs", "Escaramuçadores", "Schermagliatori"},
    Localized{"General", "General", "Général", "General", "Generale"},
    Localized{"War Elephants", "Elefantes de Guerra", "Éléphants de Guerre", "Elefantes de Guerra",
              "Elefanti da Guerra"},
};

/// Stands before the type's name in English and after it in the other languages.
inline constexpr Localized kDismounted{"Dismounted ", " desmontada", " à pied", " desmontada", " smontata"};

/// Velmora's own words for foot, horse and skirmishers, then the names of the bodyguard and of the elephant corps.
inline constexpr std::array<std::string_view, 5> kUnitNameType{"Belumah", "Parsumah", "Meros", "Nequm Qadisu",
                                                               "Milhepil"};

}  // namespace velmora
