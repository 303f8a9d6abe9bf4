/*
 * Shifts what is known of the next settlement into the current slot, leaving the next one
 * unscouted with no added risk; isScouted is derived after that shift.
 */
#include "shell/state/scout_manager.h"

#include <utility>

namespace velmora {

void ScoutManager::NewCampaignStats() {
    infoStatus = {};
    attempt = {};
}

void ScoutManager::WhenMoveToNewSettlement() {
    scoutRisk[kCurrent] = scoutRisk[kNext];
    scoutReport[kCurrent] = scoutReport[kNext];
    infoStatus[kCurrent] = std::exchange(infoStatus[kNext], ScoutInfo::NotScouted);
    attempt[kCurrent] = std::exchange(attempt[kNext], 0);
    isScouted = infoStatus[kCurrent] == ScoutInfo::EnemyFound;
}

}  // namespace velmora
