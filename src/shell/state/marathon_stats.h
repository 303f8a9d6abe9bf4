#pragma once

#include "platform/enum_array.h"
#include "shell/units/codes.h"

namespace velmora {

using MarathonStats = EnumArray<MarathonStat, int>;

/// One value for each faction that the player can lead.
template <class T>
using PerPlayableFaction = EnumArray<Faction, T, kPlayableFactions>;

/// Where the current marathon run stands.
struct MarathonProgress {
    int points = 0;
    /// Counted from 0; the player sees it plus one.
    int level = 0;
};

}  // namespace velmora
