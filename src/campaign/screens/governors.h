#pragma once

#include <array>

#include "campaign/screens/campaign_look.h"

namespace velmora {

/// What a candidate does for a region, from -2 to 2. Higher is better in each, so a high `bandits` means fewer.
struct GovernorTraits {
    int tribute;
    int compliance;
    int bandits;
};

inline constexpr std::array<GovernorTraits, kOfficerCount> kGovernorTraits{{
    {1, 0, 0},
    {0, 1, 0},
    {0, 0, 1},
    {-1, 1, 1},
    {1, 1, -1},
    {2, -1, 0},
    {-2, 2, 1},
    {1, -1, 1},
    {-2, 1, 2},
    {2, 0, -1},
    {-1, 2, 0},
    {0, -1, 2},
    {-1, 0, 2},
    {0, 2, -1},
    {2, 1, -2},
    {2, -2, 1},
    {1, 2, -2},
    {1, -2, 2},
}};

inline constexpr Icon kBanditsIcon{"icons/cowled", Color::hex(0xc98a72)};

/// A candidate's portrait and name, and what he would change each month.
Button& governorCard(int candidate, Action action);

}  // namespace velmora
