/*
 * Keeps plain running totals that start at zero; NewCampaignStats assigns a default-built value
 * over the whole struct, so a counter added with an initializer is reset too.
 */
#pragma once

namespace velmora {

/// The counters shown when a campaign ends.
struct CampaignStatistics {
    int regionsCaptured = 0;
    int regionsRaided = 0;
    int goldFromRaid = 0;
    int suppliesFromRaid = 0;
    int battlesFought = 0;
    int enemiesKilled = 0;
    int playerTroopsLost = 0;
    int localRecruited = 0;
    int mercenaryHired = 0;
    int senateReinforcements = 0;
    int troopsUpgraded = 0;
    int troopsDisbanded = 0;
    int troopsDeserted = 0;

    void NewCampaignStats() { *this = {}; }
};

}  // namespace velmora
