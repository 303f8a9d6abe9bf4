#pragma once

#include <array>
#include <string>

#include "shell/units/codes.h"

namespace velmora {

/// What the scouts know. Each array holds the army's own settlement at kCurrent and the following one at kNext.
struct ScoutManager {
    static constexpr int kCurrent = 0;
    static constexpr int kNext = 1;

    /// The settlement that the settlement screen shows.
    int whatSett = kCurrent;
    /// The chance of failure in percent.
    std::array<int, 2> scoutRisk{};
    std::array<std::string, 2> scoutReport;
    /// As long as the saved array; its last two entries are never used.
    std::array<ScoutInfo, 4> infoStatus{};
    /// The risk that failed attempts have added.
    std::array<int, 2> attempt{};
    /// The settlement just reached was known to hold an enemy army, so it cannot ambush.
    bool isScouted = false;

    void NewCampaignStats();
    /// The next settlement becomes the current one.
    void WhenMoveToNewSettlement();
};

}  // namespace velmora
