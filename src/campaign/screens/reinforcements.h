#pragma once

#include "campaign/screens/campaign_part.h"

namespace velmora {

/// The arrival of the convoy that the senate has sent.
class Reinforcements : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// Starts the arrival if the convoy is due. After a battle it is asked twice within seconds.
    virtual void CheckIfRFT();
};

}  // namespace velmora
