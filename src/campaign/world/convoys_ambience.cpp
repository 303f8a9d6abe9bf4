/*
 * Sends out decorative traffic in batches on a timer that renews itself. Each campaign batch tries
 * one cart for the army's settlement and one for each neighbour, and every fifth batch also tries
 * a ship; the tutorial has carts only.
 */
#include "campaign/world/convoys_ambience.h"

#include "campaign/world/traffic.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr int kBatchesPerShip = 5;

/// The settlements from which each stretch of sea is seen. None is from the Rhône to the Apennines.
struct SeaBand {
    int first;
    int last;
};
// The place in this table is also the index into ambienceShipsPaths, so both must keep the same
// order. Both ends count: settlement 8 falls in the third band, while 18 to 34 fall in none.
constexpr SeaBand kSeaBands[] = {{1, 2},   {3, 6},   {7, 9},   {10, 17}, {35, 36},
                                 {37, 40}, {41, 47}, {48, 49}, {50, 53}, {54, 55}};

template <class Mover>
void sendOnOneOf(const std::vector<Route>& routes) {
    if (!routes.empty()) createObject("Traffic").add<Mover>(cosmeticRng().pick(routes));
}

}  // namespace

void ConvoysAmbience::CallConvoyAmbience() {
    const auto& campaign = record<LocalCampaignSave>();
    const auto& map = record<MapData>();
    // Booked before the tutorial's early return, so the chain goes on there too. A larger density
    // value means a longer wait and thus fewer carts.
    callAfter(campaign.convoyAmbienceDensity, &ConvoysAmbience::CallConvoyAmbience);
    if (campaign.isTutorial) return sendOnOneOf<ConvoyAmbienceMovement>(map.ambienceConvoyPathsTutorial);

    const int here = campaign.playerIconPosition;
    for (int settlement : {here, here - 1, here + 1})
        if (settlement >= 1 && settlement <= kLastSettlement)
            sendOnOneOf<ConvoyAmbienceMovement>(map.ambienceConvoyPaths[settlement - 1]);

    if (++shipsTimer < kBatchesPerShip) return;
    shipsTimer = 0;
    CallTrirremeAmbience();
}

void ConvoysAmbience::CallTrirremeAmbience() {
    const int here = record<LocalCampaignSave>().playerIconPosition;
    for (std::size_t band = 0; band < std::size(kSeaBands); ++band)
        if (here >= kSeaBands[band].first && here <= kSeaBands[band].last)
            sendOnOneOf<TrirremeAmbienceMovement>(record<MapData>().ambienceShipsPaths[band]);
}

}  // namespace velmora
