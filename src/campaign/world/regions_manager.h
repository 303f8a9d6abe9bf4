#pragma once

#include <string>
#include <vector>

#include "campaign/world/convoys.h"
#include "shell/saves/game_data.h"

namespace velmora {

/// What is going wrong in a region.
struct RegionWarning {
    bool compliance = false;
    bool bandits = false;

    bool operator==(const RegionWarning&) const = default;
};

/// The four regions: what the player holds of each, what it yields and how well it obeys, and the tribute convoys
/// that they have sent. Lives for the whole run.
struct RegionsManager {
    /// The percentage points that one step of a governor's rating is worth.
    static constexpr float kPointsPerRating = 5;

    /// The share of the settlements held, in percent.
    PerRegion<int> captured{};
    /// The monthly incomes, as of the last change of compliance or tribute.
    PerRegion<int> goldInc{}, suppliesInc{}, equipmentInc{};
    /// The months that a convoy needs to reach the army.
    PerRegion<int> distance{1, 1, 1, 1};
    PerRegion<int> compliance{};
    /// Both the chance that a passing convoy is robbed and the share that it then loses, in percent.
    PerRegion<int> bandits{};
    Region currentRegion = Region::Iberia;
    PerRegion<int> totalSettlements{11, 15, 8, 21};
    PerRegion<int> capturedSettlements{};
    /// The tribute level: the factor on the settlements' yields.
    PerRegion<float> totalUpkeep{};
    /// The monthly changes, which the regions screen derives from the tribute level and the governor.
    PerRegion<float> complianceGroth{}, banditGrowth{};
    PerRegion<int> assignedGeneral{};
    PerRegion<std::string> generalName;
    /// What the governor adds to the tribute level and to the two monthly changes.
    PerRegion<float> tributeMod{}, complianceMod{}, banditMod{};
    /// The summed yields of the settlements held.
    PerRegion<int> totalGold{}, totalSupplies{}, totalEquipment{};

    /// Under way, in the order of their departure.
    std::vector<Convoys> convoysList;
    /// Reached the army at the last month's end.
    std::vector<Convoys> convoysArrived;
    std::vector<ConvoyRecord> convoysListData;

    /// False while time passes: a month that ends then is left pending.
    bool canEndMonth = false;
    bool endMonthPending = false;
    bool currentSettlementCaptured = false;
    int currentSettlement = 0;

    /// Takes the regions, their convoys and a month's end still pending from a save, and gives them to one.
    void loadFrom(const GameData& data);
    void saveTo(GameData& data);

    /// Also drops a month's end left pending by an earlier game.
    void NewCampaignStats();
    void LoadCampaignStats();

    void AssignCurrentRegion(Region index);
    /// Adds a settlement's yields to its region. The incomes follow when they are next computed.
    void AssignResources(Region index, int g, int s, int e);
    void AssignCompliance(Region index, int change);
    void AssignUpkeep(Region index, float upkeep);
    /// Takes a governor's ratings for tribute, compliance and bandits, and his name.
    void AssignGeneral(Region index, float t, float c, float b, std::string n);
    void CalculateCaptured(Region index);
    void RaidingEffectOnRegion();
    /// Moves compliance and bandits in every region that holds a settlement, and sends a convoy from each.
    void EndMonthChanges();

    Resources incomeOf(Region index) const { return {goldInc[index], suppliesInc[index], equipmentInc[index]}; }
    int GetTotalGoldIncome() const;
    int GetTotalSuppliesIncome() const;
    int GetTotalEquipmentIncome() const;
    PerRegion<RegionWarning> CheckWarningRegionStats() const;

    void SaveConvoysToData();
    void LoadConvoysFromData();

private:
    void computeIncomes(Region index);
};

/// An income as the army's supply lines raise it.
int withSupplyLines(int income);

}  // namespace velmora
