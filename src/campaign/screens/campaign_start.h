#pragma once

#include "campaign/screens/campaign_part.h"

namespace velmora {

/// Opens the scene in one of three ways: back from a won battle, on a new campaign, or on a saved one. The map is
/// shown alone for some seconds, then its sounds and traffic begin, and last the player takes over.
class CampaignStart : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// Changes to the ambience that suits the settlement which the army has reached.
    void CallCampaignAmbience() { AmbienceSoundsSetUp(); }

private:
    void onStart() override;
    void startAfterBattle();
    void StartNewCampaign();
    void startLoadedCampaign();
    void AssignFlags();
    void showCountry();

    void LateStartAfterBattle();
    void LateStartNewCampaign();
    void LateStartLoadCampaign();
    void beginSounds();
    void AmbienceSoundsSetUp();
    void CallCampaignAudioAndAmbience();

    void LateStartAfterBattle2();
    void LateStartNewCampaign2();
    void LateStartLoadCampaign2();
};

}  // namespace velmora
