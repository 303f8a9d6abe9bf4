#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"
#include "shell/state/units_reference.h"

namespace velmora {

/// The moments at which chance may take a hand.
enum class EventSituation { AfterBattle, AfterCapture, Arrival, AfterRaid, Scouting, Count };

enum class RandomEvent {
    LocalAdmiration,
    NobleCaptives,
    Uprising,
    VolunteerMilitia,
    LostCarts,
    CaptivatingDisplay,
    EnlighteningStumble,
    Assassination,
    MysteriousEncounter,
    BeggingForMercy,
    PlunderersDelight,
    CombatLessons,
    GoldConvoy,
    NobleSupport,
    EquipmentConvoy,
    Count
};

/// The campaign's random events, which announce themselves in the notification column.
class RandomEvents : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// Rolls for an event. Each miss makes the next roll likelier to hit.
    void CheckIfRandomEvent(EventSituation situation);
    /// Prepares the event's panel and adds its notification, in place of one that has not been opened.
    void raise(RandomEvent event);

private:
    static constexpr int kMostDecisions = 3;

    void onCreate() override;
    void ClickOn_REM_Accept();
    void ClickOn_REM_Decision(int index);
    void showDecisions(int count);
    void REMconclusion(int index);

    void takeEffect(RandomEvent event);
    void decide(RandomEvent event, int decision);
    void raiseCompliance(int change);
    void enlistMilitia();
    /// In an army of one or two, both may be the same.
    std::array<UnitPtr, 2> pickTwoUnits() const;

    Ref<Box> UI_RandomEvent_Parent, picture;
    Ref<Label> text_REM_Title, text_REM_content;
    /// The single button that accepts, then the group of decisions.
    std::array<Ref<Box>, 2> UI_buttonsGrid;
    std::array<Ref<Button>, kMostDecisions> UI_buttonsOptions;
    std::array<Ref<Label>, kMostDecisions> UI_textOptions;
};

}  // namespace velmora
