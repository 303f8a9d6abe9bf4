#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"
#include "texts/tables/text_manager.h"

namespace velmora {

enum class NotificationKind { Convoys, Desertion, Story, RandomEvent, RegionsIssues, SkillPoints, NewEquipment, Count };

/// When a settlement tells its story.
enum class StoryMoment { Arrival = 1, Capture };

/// The column of news at the left of the map, and the messages that are only read.
class Notifications : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    Ref<Box> UI_LeftScreen;

    /// Names the panel that a kind's button opens.
    void setPanel(NotificationKind kind, Node& panel) { panels_[kind] = panel; }
    /// Adds a button, in place of an older one of its kind.
    void CreateLeftScreenButtons(NotificationKind kind);
    void removeButton(NotificationKind kind);
    void EmptyLeftScreen();
    void ClickOn_LeftScreenButton(NotificationKind kind);
    /// Hides the kind's panel with the closing sound, removes its button and brings the map's controls back.
    void close(NotificationKind kind);

    void PrepareDesertionWarning(int soldiers, int disbandedUnits);
    void CallRegionsWarningsCheck();
    void Event_Message(StoryMoment whenMessage);
    void UnlockNewEquipment(EquipmentSlot whatType, int whatEquip);

private:
    void onCreate() override;
    void ClickOn_ExitDesertion() { close(NotificationKind::Desertion); }
    void ClickOn_ExitEventMessage() { close(NotificationKind::Story); }
    void ClickOn_ExitRegionsWS() { close(NotificationKind::RegionsIssues); }
    void ClickOn_ExitSkillsWS() { close(NotificationKind::SkillPoints); }
    void ClickOn_ExitNewEquipMessage() { close(NotificationKind::NewEquipment); }

    EnumArray<NotificationKind, Ref<Node>> LSbuttonsReferences;
    EnumArray<NotificationKind, Ref<Node>> panels_;
    Ref<Node> currentMessage;
    TextManager textManager;
    Ref<Label> text_Desertion_Message, eventMessageText, text_RegionsIssues, text_NewEquip, storyPlace;
    Ref<Image> image_NewEquip;
};

}  // namespace velmora
