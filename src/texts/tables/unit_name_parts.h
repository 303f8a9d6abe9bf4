#pragma once

#include <array>

#include "shell/units/unit_names.h"

namespace velmora {

/// The words from which units get their own names ("III Belumah Aspis"), the same in every language.
struct UnitNameParts {
    static constexpr std::array<const char*, 20> UnitNameNumber{"I",    "II",  "III",  "IV",    "V",   "VI",   "VII",
                                                                "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV",
                                                                "XV",   "XVI", "XVII", "XVIII", "XIX", "XX"};

    /// The words for infantry, cavalry and skirmishers, then the whole names of the bodyguard and the elephants.
    static constexpr auto UnitNameType = kUnitNameType;

    /// Where the senate's reinforcements come from, in turn.
    static constexpr std::array<const char*, 20> UnitNameFactionRegion{
        "Massylii", "Velm-Orath", "Ausees",  "Aspis",  "Velm-Orath", "Ikosim",   "Velm-Orath",
        "Kirthan",  "Acra",       "Zarytus", "Capsa",  "Velm-Orath", "Twebeste", "Machlyes",
        "Takapes",  "Meninx",     "Thapsos", "Tipasa", "Igilgili",   "Sicca"};
};

}  // namespace velmora
