/*
 * Keeps the books of the regions: settlements add yields to the totals, and computeIncomes turns
 * these into monthly incomes by tribute level, governor and compliance. At a month's end
 * compliance and bandits move, and each region with a settlement sends its income off as a convoy.
 * Incomes are stored, not worked out on reading, so a change to one of their factors shows only
 * after the next computeIncomes. Convoys live in convoysList during play and pass through
 * convoysListData on the way to and from a save.
 */
#include "campaign/world/regions_manager.h"

#include <numeric>

#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/skill_modifier.h"

namespace velmora {
namespace {

constexpr int kBanditsPerRaid = 5;
constexpr int kHighestUnrulyCompliance = 24;
constexpr int kHighestTolerableBandits = 75;

constexpr auto kRegions = PerRegion<int>::codes();

// Keeps compliance and bandits within 0 to 100: 97 raised by 5 gives 100, and the excess is lost.
int changedPercentage(int value, int change) {
    return std::clamp(value + change, 0, 100);
}

int sum(const PerRegion<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

/// The fields that the regions and a save have in common, in either direction.
template <class From, class To>
void copySavedFields(const From& from, To& to) {
    to.captured = from.captured;
    to.goldInc = from.goldInc;
    to.suppliesInc = from.suppliesInc;
    to.equipmentInc = from.equipmentInc;
    to.distance = from.distance;
    to.compliance = from.compliance;
    to.bandits = from.bandits;
    to.currentRegion = from.currentRegion;
    to.totalSettlements = from.totalSettlements;
    to.capturedSettlements = from.capturedSettlements;
    to.totalUpkeep = from.totalUpkeep;
    to.complianceGroth = from.complianceGroth;
    to.banditGrowth = from.banditGrowth;
    to.assignedGeneral = from.assignedGeneral;
    to.generalName = from.generalName;
    to.tributeMod = from.tributeMod;
    to.complianceMod = from.complianceMod;
    to.banditMod = from.banditMod;
    to.totalGold = from.totalGold;
    to.totalSupplies = from.totalSupplies;
    to.totalEquipment = from.totalEquipment;
    to.convoysListData = from.convoysListData;
    to.currentSettlementCaptured = from.currentSettlementCaptured;
    to.endMonthPending = from.endMonthPending;
}

}  // namespace

// Applied when a convoy is sent, not within the stored incomes, so goldInc and its fellows exclude
// this bonus.
int withSupplyLines(int income) {
    return roundHalfEven(modifierOf(ArmySkill::SupplyLines) * float(income));
}

void RegionsManager::loadFrom(const GameData& data) {
    copySavedFields(data, *this);
    // Has to follow the copy, which brings in the convoysListData that it reads.
    LoadConvoysFromData();
    // The arrivals are not part of a save, so those of the game played before must not linger.
    convoysArrived.clear();
}

void RegionsManager::saveTo(GameData& data) {
    // Has to precede the copy, or the save would receive the convoy list as it was at an earlier
    // save or load.
    SaveConvoysToData();
    copySavedFields(*this, data);
}

void RegionsManager::NewCampaignStats() {
    convoysList.clear();
    canEndMonth = true;
    endMonthPending = false;
    computeIncomes(Region::Iberia);
}

void RegionsManager::LoadCampaignStats() {
    canEndMonth = true;
    // Replaces the incomes copied from the save with ones worked out from the loaded totals,
    // tribute and compliance.
    for (Region region : kRegions) computeIncomes(region);
}

void RegionsManager::AssignCurrentRegion(Region index) {
    currentRegion = index;
    // An invalid code is still stored as the current region, but the distances stay as they were.
    if (!isValidCode(index)) return;
    // Counts steps between region codes, plus one: a convoy from the army's own region needs 1
    // month, one from code 0 to code 3 needs 4.
    for (Region from : kRegions) distance[from] = std::abs(toInt(from) - toInt(index)) + 1;
}

void RegionsManager::AssignResources(Region index, int g, int s, int e) {
    const float factor = record<LocalCampaignSave>().difficultyMod_increase;
    // Each settlement's yield is scaled and rounded by itself before it is added. With a factor of
    // 1.5, yields of 3 and 5 become 4.5 and 7.5, which round to 4 and 8.
    totalGold[index] += roundHalfEven(factor * float(g));
    totalSupplies[index] += roundHalfEven(factor * float(s));
    totalEquipment[index] += roundHalfEven(factor * float(e));
}

void RegionsManager::AssignCompliance(Region index, int change) {
    compliance[index] = changedPercentage(compliance[index], change);
    computeIncomes(index);
}

void RegionsManager::AssignUpkeep(Region index, float upkeep) {
    totalUpkeep[index] = upkeep;
    computeIncomes(index);
}

void RegionsManager::AssignGeneral(Region index, float t, float c, float b, std::string n) {
    generalName[index] = std::move(n);
    // Tribute becomes a fraction, as it is added to the tribute level, while the other two stay in
    // percentage points. A rating of 2 gives 0.1 for tribute, 10 for compliance and -10 for
    // bandits.
    tributeMod[index] = t * kPointsPerRating / 100;
    complianceMod[index] = c * kPointsPerRating;
    banditMod[index] = b * -kPointsPerRating;
}

void RegionsManager::CalculateCaptured(Region index) {
    // Integer division drops the fraction, so 3 of 11 settlements give 27. A region without
    // settlements gives 0 instead of a division by zero.
    captured[index] = totalSettlements[index] == 0 ? 0 : 100 * capturedSettlements[index] / totalSettlements[index];
}

void RegionsManager::RaidingEffectOnRegion() {
    bandits[currentRegion] = changedPercentage(bandits[currentRegion], kBanditsPerRaid);
}

void RegionsManager::EndMonthChanges() {
    for (Region region : kRegions) {
        if (capturedSettlements[region] <= 0) continue;
        // Comes before the convoy is loaded, because it also recomputes the incomes: the convoy
        // carries what the new compliance yields.
        AssignCompliance(region, roundHalfEven(complianceGroth[region]));
        bandits[region] = changedPercentage(bandits[region], roundHalfEven(banditGrowth[region]));
        convoysList.push_back({.time = distance[region],
                               .originRegion = region,
                               .currentRegion = region,
                               .gold = withSupplyLines(goldInc[region]),
                               .supplies = withSupplyLines(suppliesInc[region]),
                               .equipment = withSupplyLines(equipmentInc[region])});
    }
}

int RegionsManager::GetTotalGoldIncome() const {
    return sum(goldInc);
}

int RegionsManager::GetTotalSuppliesIncome() const {
    return sum(suppliesInc);
}

int RegionsManager::GetTotalEquipmentIncome() const {
    return sum(equipmentInc);
}

PerRegion<RegionWarning> RegionsManager::CheckWarningRegionStats() const {
    PerRegion<RegionWarning> warnings;
    for (Region region : kRegions) {
        if (capturedSettlements[region] <= 0) continue;
        // The two limits differ in kind. Compliance warns at 24 or less even when it merely stands
        // still, whereas bandits warn from 76 on and only while they are growing.
        warnings[region] = {
            .compliance = compliance[region] <= kHighestUnrulyCompliance && complianceGroth[region] <= 0,
            .bandits = bandits[region] > kHighestTolerableBandits && banditGrowth[region] > 0};
    }
    return warnings;
}

void RegionsManager::SaveConvoysToData() {
    convoysListData.clear();
    for (const Convoys& convoy : convoysList)
        convoysListData.push_back({convoy.time, toInt(convoy.originRegion), toInt(convoy.currentRegion), convoy.content,
                                   convoy.gold, convoy.supplies, convoy.equipment});
}

void RegionsManager::LoadConvoysFromData() {
    convoysList.clear();
    // The record is unpacked by position, so the order of names here must match the order of its
    // fields and the order in which SaveConvoysToData writes them.
    for (const auto& [time, origin, current, content, gold, supplies, equipment] : convoysListData)
        convoysList.push_back({time, Region(origin), Region(current), content, gold, supplies, equipment});
}

void RegionsManager::computeIncomes(Region index) {
    const auto income = [&](int total) {
        // Compliance counts as a percentage. A total of 200 at tribute level 1, a governor's 0.1
        // and compliance 50 gives 1.1 * 200 * 50 / 100 = 110.
        return roundHalfEven((totalUpkeep[index] + tributeMod[index]) * float(total) * float(compliance[index]) / 100);
    };
    goldInc[index] = income(totalGold[index]);
    suppliesInc[index] = income(totalSupplies[index]);
    equipmentInc[index] = income(totalEquipment[index]);
}

}  // namespace velmora
