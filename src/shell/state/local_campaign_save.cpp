/*
 * Orders the armies and resets groups of the state passed between scenes. The resets overlap but
 * are not interchangeable: one clears the campaign armies, another the custom battle lists and
 * officer modifiers, and the new-campaign one touches no army at all. Sorting moves only the
 * shared pointers, never the units themselves.
 */
#include "shell/state/local_campaign_save.h"

#include <algorithm>

#include "platform/record.h"
#include "shell/state/scout_manager.h"

namespace velmora {
namespace {

// The sort is stable, so units whose types have equal keys keep their earlier relative order.
template <class Key>
void sortBy(Army& army, Key key) {
    std::stable_sort(army.begin(), army.end(),
                     [&](const UnitPtr& a, const UnitPtr& b) { return key(a->unitType) < key(b->unitType); });
}

}  // namespace

void LocalCampaignSave::OrderPlayerUnits() {
    sortBy(LCS_list_PlayerArmy, [this](UnitType type) {
        const auto place = std::find(unitsOrder.begin(), unitsOrder.end(), type);
        // A type missing from the march order gets -1 and so goes in front of the listed ones,
        // which start at 0.
        return place == unitsOrder.end() ? -1 : place - unitsOrder.begin();
    });
}

void LocalCampaignSave::OrderArmiesReferencesLists() {
    for (Army* army : {&LCS_list_PlayerArmy, &LCS_list_EnemyArmy}) sortBy(*army, [](UnitType type) { return type; });
}

void LocalCampaignSave::AssignDifficultyMod() {
    // Difficulty changes the enemy's armies and tactics only; the economy is the same for everyone.
    difficultyMod_increase = 1;
    difficultyMod_decrease = 1;
}

void LocalCampaignSave::NewCampaignReset() {
    playerIconPosition = 1;
    randomEventChance = 1;
    isHistoricalBattle = false;
    selectedOfficer = {kNoOfficer, kNoOfficer, kNoOfficer};
    enemyFaction = Faction::Rome;
    isMarathon = false;
    capturedPrisoners = 0;
}

void LocalCampaignSave::ResetLocalCampaignData() {
    LCS_list_PlayerArmy.clear();
    LCS_list_EnemyArmy.clear();
    isRFT = false;
    isMarathon = false;
}

void LocalCampaignSave::ResetCBandHistoricalSets() {
    isTutorial = isTutorialEnd = isHistoricalBattle = isCB = isMarathon = false;
    isArmyElated = false;
    list_yourArmyCB.clear();
    list_enemyArmyCB.clear();
    officerMods = {kNoOfficerMods, kNoOfficerMods, kNoOfficerMods};
    record<ScoutManager>().isScouted = false;
}

void LocalCampaignSave::SenateSupportMod(int m) {
    senateSupport = std::clamp(senateSupport + m, 0, 100);
}

void LocalCampaignSave::MoveRFTConvoy() {
    // The convoy is not removed here, so whoever uses it has to watch for its time running out.
    if (_RFTconvoy) --_RFTconvoy->time;
}

}  // namespace velmora
