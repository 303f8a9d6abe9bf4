#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"
#include "platform/enum_array.h"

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

    /// The parts of the detail view, and the texts in them.
    enum class InfoType { Delivered, Lost, SafeJourney, Destroyed, Count };
    enum class SpecificMessage { Destroyed, Journey, Bandits, SafeJourney, Count };

    ResourceLabels totalTribute, convoyTribute, convoyLostTribute, convoyDestroyedTribute;
    Ref<Box> arrivedConvoys, detailedConvoyInfo;
    EnumArray<InfoType, Ref<Node>> convoyInfoType;
    EnumArray<SpecificMessage, Ref<Label>> convoySpecificMessage;
};

}  // namespace velmora
