/*
 * Applies raids and capture to a settlement's own copy of its data and passes the results of a
 * capture on to the region records and the treasury. Raids cut the yields in place, so a later
 * capture hands the region, and the army as spoils, only what the raids have left.
 */
#include "campaign/world/campaign_icons_interactions.h"

#include "campaign/world/army_resources.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"
#include "shell/units/unit_pictures.h"

namespace velmora {
namespace {

constexpr float kSpoilsShare = 0.25f;
constexpr float kShareLeftByRaid = 0.6f;
constexpr int kComplianceLostByRaid = 10;

int shareOf(int yield, float share) {
    // Exact halves go to the even neighbour: a quarter of 10 is 2.5 and gives 2.
    return roundHalfEven(float(yield) * share);
}

}  // namespace

CampaignIconsInteractions::CampaignIconsInteractions(const SettlementData& data, ArmyResources& treasury)
    : SettlementData(data),
      iconSprite(townPicture() + "_view"),
      playerFlag(factionBanner(Faction::Velmora)),
      armyResourcesScript(treasury) {}

void CampaignIconsInteractions::AssignSettlementFlags() {
    owner = SettlementOwner::Player;
    iconFlag->sprite = playerFlag;
    // The flag's children carry the banner too, and each must have a SpriteRenderer.
    for (Object* child : iconFlag->object().children()) child->get<SpriteRenderer>()->sprite = playerFlag;
}

Resources CampaignIconsInteractions::RegionIsCaptured(int ss) {
    auto& regions = record<RegionsManager>();
    regions.currentSettlementCaptured = true;
    hasLocalBattle = false;
    AssignSettlementFlags();
    record<LocalCampaignSave>().SenateSupportMod(ss);

    // The count goes up before CalculateCaptured, and the balance is worked out last, after yields
    // and compliance have changed. Nothing here guards against a second call, which would count
    // the settlement twice.
    ++regions.capturedSettlements[iconRegionNumber];
    regions.CalculateCaptured(iconRegionNumber);
    regions.AssignResources(iconRegionNumber, defaultLocalGold, defaultLocalSupplies, defaultLocalEquipment);
    if (alreadyRaided) regions.AssignCompliance(iconRegionNumber, -kComplianceLostByRaid);
    armyResourcesScript->CalculateResourcesBalance();

    return {shareOf(defaultLocalGold, kSpoilsShare), shareOf(defaultLocalSupplies, kSpoilsShare),
            shareOf(defaultLocalEquipment, kSpoilsShare)};
}

// Cuts add up: a yield of 100 becomes 60, then 36. The method leaves alreadyRaided alone, though
// the compliance loss on capture depends on it.
void CampaignIconsInteractions::RaidEffectsOnRegionWealth() {
    for (int* yield : {&defaultLocalGold, &defaultLocalSupplies, &defaultLocalEquipment})
        *yield = shareOf(*yield, kShareLeftByRaid);
}

}  // namespace velmora
