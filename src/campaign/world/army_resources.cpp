/*
 * Keeps the campaign's stocks, works out income and upkeep, and settles convoys, pay and desertion
 * at a month's end. Changes to the stocks go through AddResources, which also refreshes the
 * display. BanditsAndConvoys must run before CheckDesertion: it adds the tribute and then takes
 * the pay, and the debt that remains decides whether soldiers leave. Convoys live in the
 * RegionsManager record, while the army is held here.
 */
#include "campaign/world/army_resources.h"

#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/map_sounds.h"
#include "campaign/world/regions_manager.h"
#include "campaign/world/traffic.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/skill_modifier.h"
#include "texts/tables/text_manager.h"

namespace velmora {
namespace {

constexpr int kStartingSenateSupport = 25;
/// What each unit loses for every month in a row that the army goes short.
constexpr int kDesertersPerLevel = 143;
constexpr float kSecondsBetweenConvoys = 0.78f;

// The threat is both the chance and the loss: at 20, a roll below 20 takes 20 from the content and
// notes the region's name, and a higher roll changes nothing. At 0 a convoy is not robbed.
void riskBandits(Convoys& convoy) {
    const int threat = record<RegionsManager>().bandits[convoy.currentRegion];
    if (rng().range(0, 100) >= threat) return;
    convoy.content -= threat;
    convoy.encounteredBandits.push_back(TextManager::regionName[convoy.currentRegion]);
}

}  // namespace

void ArmyResources::StartCampaignInfo() {
    record<LocalCampaignSave>().senateSupport = kStartingSenateSupport;
    LoadCampaignInfo();
}

void ArmyResources::LoadCampaignInfo() {
    CalculateResourcesBalance();
    ShowResourcesMain();
    ShowTime();
}

void ArmyResources::ShowResourcesMain() {
    campaignScript->showResources();
}

void ArmyResources::AddResources(int g, int s, int e) {
    gold += g;
    supplies += s;
    equipment += e;
    ShowResourcesMain();
}

void ArmyResources::SubstractResources(int g, int s, int e) {
    AddResources(-g, -s, -e);
}

void ArmyResources::CalculateResourcesBalance() {
    const auto& regions = record<RegionsManager>();
    goldIncome = withSupplyLines(regions.GetTotalGoldIncome());
    suppliesIncome = withSupplyLines(regions.GetTotalSuppliesIncome());
    equipmentIncome = withSupplyLines(regions.GetTotalEquipmentIncome());
    computeUpkeep();
    campaignScript->ShowLogisticStats();
}

void ArmyResources::computeUpkeep() {
    goldExpense = suppliesExpense = 0;
    for (const UnitPtr& unit : playerArmy) {
        goldExpense += roundHalfEven(unit->unitTemplate->gold_time * unit->soldiers);
        suppliesExpense += roundHalfEven(unit->unitTemplate->supplies_time * unit->soldiers);
    }
    // The skill lowers supplies only: a modifier of 1.2 leaves a factor of 0.8, so 500 becomes
    // 400. Gold upkeep is unaffected.
    suppliesExpense = roundHalfEven(float(suppliesExpense) * (2 - modifierOf(ArmySkill::ArmyMaintenance)));
}

void ArmyResources::CheckArmyCapacity() {
    armyCurrentCapacity = int(playerArmy.size());
}

bool ArmyResources::CheckArmyCapacity2() {
    CheckArmyCapacity();
    return modifierOf(ArmySkill::ArmyCapacity) < float(armyCurrentCapacity);
}

void ArmyResources::BanditsAndConvoys() {
    auto& regions = record<RegionsManager>();
    regions.convoysArrived.clear();
    Resources tribute;
    // The list is swapped for an empty one, so that convoys still on the road can be put back
    // while the old list is walked.
    for (Convoys& convoy : std::exchange(regions.convoysList, {})) {
        riskBandits(convoy);
        // Regions are crossed in number order, one a month. With the army in region 5, a convoy in
        // region 3 moves to 4, then to 5, and delivers in the third month, facing bandits in all
        // three.
        if (convoy.currentRegion < regions.currentRegion) {
            convoy.currentRegion = Region(toInt(convoy.currentRegion) + 1);
            regions.convoysList.push_back(std::move(convoy));
        } else {
            tribute = tribute + convoy.delivered();
            regions.convoysArrived.push_back(std::move(convoy));
        }
    }
    ReceiveConvoys(tribute);
}

void ArmyResources::ReceiveConvoys(Resources tributeReceived) {
    if (const int arrived = int(record<RegionsManager>().convoysArrived.size()); arrived > 0) {
        campaignScript->announceConvoys(tributeReceived);
        CallConvoys(arrived);
        playMapSound("endMonthSound");
        AddResources(tributeReceived.gold, tributeReceived.supplies, tributeReceived.equipment);
    }
    // The army is paid even if no convoy came. Upkeep is counted afresh, since the stored figures
    // may predate changes in the army.
    computeUpkeep();
    SubstractResources(goldExpense, suppliesExpense, 0);
}

void ArmyResources::CallConvoys(int convoysNumber) {
    // The road needs at least two points, because the first two give the convoy its heading.
    const PathTransformers& road = record<LocalCampaignSave>().currectIconScript->AssignPathForConvoy();
    for (int i = 0; i < convoysNumber; ++i)
        createObject("TributeConvoy", road[0], angleOf(road[1] - road[0]))
            .add<ConvoyPrefActions>(road)
            .LordCalledMe(kSecondsBetweenConvoys * float(i));
}

void ArmyResources::CheckDesertion() {
    if (gold < 0 || supplies < 0)
        Desertion(++desertionLevel);
    else
        desertionLevel = 0;
}

void ArmyResources::Desertion(int d) {
    const int loss = kDesertersPerLevel * d;
    const auto canDesert = [](const UnitPtr& unit) { return unit->unitType != UnitType::HQ; };
    int reported = 0;
    for (const UnitPtr& unit : playerArmy) {
        if (!canDesert(unit)) continue;
        reported += loss;
        // The count is capped at the soldiers present: at level 1, a unit of 100 adds 100, not
        // 143. The unit itself drops to -43, which the test for zero or less below catches.
        record<CampaignStatistics>().troopsDeserted += std::min(loss, roundHalfEven(unit->soldiers));
        unit->soldiers -= float(loss);
    }
    // Erased after the loop, because removing units inside it would upset the iteration.
    const auto disbanded =
        std::erase_if(playerArmy, [&](const UnitPtr& unit) { return canDesert(unit) && unit->soldiers <= 0; });
    campaignScript->PrepareDesertionWarning(reported, int(disbanded));
}

}  // namespace velmora
