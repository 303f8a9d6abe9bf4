#pragma once

#include "campaign/screens/army_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

/// The arrival of the convoy that the senate has sent.
class Reinforcements : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// Starts the arrival if the convoy is due. After a battle it is asked twice within seconds.
    void CheckIfRFT();

    bool isShowing() const { return UI_WS_RFT->activeSelf(); }
    void ShowRFTscreen();

private:
    void onCreate() override;
    void SetUpForRFTarrival();
    void RFTarrived();
    void GiveRFTcontent();
    void enlist(UnitType type, int count);
    void ClickOn_AddRFTtroops();
    void ExitRFTscreen();

    Ref<Box> UI_WS_RFT;
    Ref<Label> text_RFTsuppliesX, text_RFTequipmentX, text_RFThiX, text_RFThcX;
    std::array<TypeCounter, 2> RFT_troops;
};

}  // namespace velmora
