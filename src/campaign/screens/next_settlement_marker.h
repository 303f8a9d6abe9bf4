#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

/// The arrow on the road ahead. A tap moves it onto the next settlement and opens its menu: scout, or march.
class NextSettlementMarker : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// The army has arrived at a settlement.
    void AssignCurrentSettlement();
    /// Puts the closed marker between the army and the next settlement, if there is one.
    void AssignNextIconPosition();

    /// Shows the marker if the army may march on.
    void CheckNextSettlementIcon();
    void DissableSettlementIcon() { nextIcon->setActive(false); }

    void TurnOnNextIconButton();
    void TurnOffNextIconButton();
    /// Closes the menu if it is open; the quick menu follows a moment later.
    void closeMenu();

private:
    void onCreate() override;
    void onLateUpdate() override;
    void showMenu(bool open);
    /// Where the marker is drawn: where it stands, unless it would cover the name of the town behind or ahead.
    Vec2 drawnMarkerPosition() const;
    void ClickOn_NextSettlementShowMenu();
    void ClickOn_NextSettlementMove();
    void ClickOn_ExitOverCapacityMessage();

    /// Where on the map the marker stands while it is closed, and where it stands now.
    Vec2 newPosition;
    Vec2 markerPosition_;
    Vec2 menuSide_;
    RoutineHandle glide_;

    Ref<Box> nextIcon, nextIconButtons;
    Ref<Button> marker_;
    Ref<Image> image_nextSett0, image_nextSett1;
    Ref<Label> nextIconName;
    Ref<Box> UI_WS_overCapacity;
};

}  // namespace velmora
