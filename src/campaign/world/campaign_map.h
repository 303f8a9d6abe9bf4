#pragma once

#include <map>

#include "campaign/world/campaign_icons_interactions.h"
#include "platform/behaviour.h"

namespace velmora {

/// The settlements and scenery of the campaign's map and of the tutorial's, of which one is shown, and what the map
/// view lays over them.
class CampaignMap : public Behaviour {
public:
    explicit CampaignMap(ArmyResources& treasury);

    /// The map view's fog with all that belongs to it; starts inactive.
    Ref<Object> warFogParent;
    /// The fog's clearing and the army's pin: move it to the army.
    Ref<Object> warFogMask;
    /// The two overlays, children of warFogParent. The cities start active and the regions do not.
    Ref<Object> UI_MiniMapRegions;
    Ref<Object> UI_MiniMapCities;

    /// Null for a number that is no settlement's.
    CampaignIconsInteractions* settlement(int number) const;
    /// Null at the end of the road.
    CampaignIconsInteractions* settlementAfter(int number) const;

    /// Shows the map on which that settlement lies.
    void showMapOf(int number);

private:
    void onCreate() override;
    void addCountry(const std::vector<SettlementData>& road, bool tutorial);
    void addSettlement(Object& country, const SettlementData& data);

    Ref<ArmyResources> treasury_;
    /// The markers, by the number of their settlement.
    std::map<int, Ref<CampaignIconsInteractions>> allSettlementsScripts;
    /// The objects that belong to one of the two maps only.
    std::vector<Ref<Object>> campaignParts_;
    std::vector<Ref<Object>> tutorialParts_;
};

}  // namespace velmora
