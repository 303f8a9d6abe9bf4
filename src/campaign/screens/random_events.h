#pragma once

#include "campaign/screens/campaign_part.h"

namespace velmora {

/// The moments at which chance may take a hand.
enum class EventSituation { AfterBattle, AfterCapture, Arrival, AfterRaid, Scouting, Count };

/// The campaign's random events, which announce themselves in the notification column.
class RandomEvents : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    virtual void CheckIfRandomEvent(EventSituation situation);
};

}  // namespace velmora
