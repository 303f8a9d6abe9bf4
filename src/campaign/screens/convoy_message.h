#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

/// The message of the tribute that a month's end has brought, and what befell each convoy on its way.
class ConvoyMessage : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// Adds the notification, and fills the message from RegionsManager::convoysArrived.
    void announce(Resources tribute);
    /// Readies the message to be opened, with no convoy chosen.
    void ShowConvoysMessage();

private:
    void onCreate() override;
    void ClickOn_Convoy(int index);
    void ClickOn_ExitConvoyMessage() { ExitConvoysMessage(); }
    void ExitConvoysMessage();
    void markSlot(int index);

    ResourceLabels totalTribute, convoyTribute, convoyLostTribute, convoyDestroyedTribute;
    Ref<Box> arrivedConvoys, detailedConvoyInfo;
    /// The parts of the detail view, each with its text.
    Ref<Box> delivered, robbed, destroyed;
    Ref<Label> journeyText, banditsText, safeText, destroyedText;
};

}  // namespace velmora
