/*
 * Collects campaign news as buttons down the left of the map and opens a message panel when one is
 * tapped. The methods that report news fill a label and then add a button; a tap hides the map's
 * controls and shows the panel, and close reverses that and drops the button. NotificationKind
 * ties the parts together, as it indexes the icons, the buttons and the panels. A kind's panel
 * therefore has to be named with setPanel before its button can be tapped.
 */
#include "campaign/screens/notifications.h"

#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/convoy_message.h"
#include "campaign/screens/left_screen_button_animation.h"
#include "campaign/screens/map_interface.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "shell/state/army_skills.h"
#include "shell/units/unit_pictures.h"

namespace velmora {

namespace {

constexpr float kButtonSize = 140;
constexpr Icon kStoryIcon{"icons/scroll-unfurled", theme::kParchment};
// Positional, in the order of NotificationKind: a kind inserted in the middle of the enum needs
// its icon at the same place here. Story and NewEquipment share the scroll.
constexpr EnumArray<NotificationKind, Icon> LS_IconsSprites{
    campaign_icon::kConvoy, Icon{"icons/hooded-figure"}, kStoryIcon, Icon{"icons/dice-six-faces-five"},
    Icon{"icons/uprising"}, campaign_icon::kSkills,      kStoryIcon};

bool isWarning(NotificationKind kind) {
    return kind == NotificationKind::Desertion || kind == NotificationKind::RegionsIssues;
}

/// The opening, the names of the regions that have the issue, and its consequence; nothing if none has it.
std::string describeIssue(bool RegionWarning::*issue, const Localized& opening, const Localized& consequence) {
    // One walk serves either issue, because the caller picks the flag to test by pointer to
    // member.
    const auto warnings = record<RegionsManager>().CheckWarningRegionStats();
    std::string names;
    for (Region region : warnings.codes())
        if (warnings[region].*issue) names += std::string(names.empty() ? "" : ", ") + TextManager::regionName[region];
    // An empty list of names doubles as the answer that no region is affected, so the opening and
    // the consequence are dropped too. With regions A and B flagged, the result is the opening,
    // then "A, B.", then the consequence.
    return names.empty() ? names : opening + names + "." + consequence;
}

}  // namespace

// Builds the column and five of the panels. Convoys and RandomEvent get none here, so setPanel
// must name theirs separately. ui.mapInterface has to be ready by now, since the column and the
// panels are hung on it.
void Notifications::onCreate() {
    using Kind = NotificationKind;
    MapInterface& frame = *ui.mapInterface;
    const auto way = [](Action close) -> Button& { return primaryButton(kContinueCaption, std::move(close)); };
    frame.cornerLayer->append(BIND(UI_LeftScreen, column()).gap(0).at(anchor::kTopLeft));

    setPanel(Kind::Desertion,
             frame
                 .addMessage(Frieze::Desertion, heading(TextManager::text_Desertion_Title),
                             BIND(text_Desertion_Message, label()).centered(), way(ON(ClickOn_ExitDesertion)))
                 .named("UI_WS_Desertion"));
    setPanel(Kind::Story,
             frame
                 .addMessage(Frieze::March, BIND(storyPlace, heading()),
                             parchment(scroll(BIND(eventMessageText, ink()))), way(ON(ClickOn_ExitEventMessage)))
                 .named("UI_EventMessage"));
    setPanel(Kind::RegionsIssues,
             frame
                 .addMessage(Frieze::Unrest, heading(TextManager::text_RegionsListTitle),
                             scroll(BIND(text_RegionsIssues, label()).centered()), way(ON(ClickOn_ExitRegionsWS)))
                 .named("UI_WS_RegionsIssues"));
    setPanel(Kind::SkillPoints,
             frame
                 .addMessage(Frieze::Drill, heading(TextManager::text_aSkills_Title),
                             label(TextManager::text_WS_skillPoints).centered(), way(ON(ClickOn_ExitSkillsWS)))
                 .named("UI_WS_AvailableSkillPoints"));
    setPanel(Kind::NewEquipment,
             frame
                 .addMessage(Frieze::Drill, heading(TextManager::text_SE_AskEquipment),
                             well(BIND(image_NewEquip, image()).size(160)).at(anchor::kCenter),
                             BIND(text_NewEquip, label()).centered(), way(ON(ClickOn_ExitNewEquipMessage)))
                 .named("UI_WS_AvailableNewEquip"));
}

// Dropping the older button first keeps one button per kind at most. The new one is appended, so a
// renewed notice joins the end of the column instead of taking its former place.
void Notifications::CreateLeftScreenButtons(NotificationKind kind) {
    removeButton(kind);
    // The button keeps its place in the column while its face falls into it.
    Box& face = medallionFace(LS_IconsSprites[kind], kButtonSize, isWarning(kind));
    Button& added = makeNode<Button>(ON(ClickOn_LeftScreenButton, kind)).with(face);
    UI_LeftScreen->append(added);
    added.add<LeftScreenButtonAnimation>(ui, face);
    LSbuttonsReferences[kind] = added;
}

void Notifications::removeButton(NotificationKind kind) {
    // The stored reference is cleared before the node is destroyed, so no stale button is left
    // behind. A kind without a button returns early, which lets EmptyLeftScreen run over all
    // kinds.
    const Ref<Node> old = std::exchange(LSbuttonsReferences[kind], nullptr);
    if (!old) return;
    old->setActive(false);
    old->destroy();
}

void Notifications::EmptyLeftScreen() {
    for (NotificationKind kind : LSbuttonsReferences.codes()) removeButton(kind);
}

void Notifications::ClickOn_LeftScreenButton(NotificationKind kind) {
    // currentMessage is the panel on show; hiding it first keeps two messages from overlapping.
    // The button itself stays in the column until close removes it.
    if (currentMessage) currentMessage->setActive(false);
    if (kind == NotificationKind::Convoys) ui.convoyMessage->ShowConvoysMessage();
    if (kind == NotificationKind::Desertion) play("hornDesertion");
    ui.HideUI();
    currentMessage = panels_[kind];
    currentMessage->setActive(true);
}

void Notifications::close(NotificationKind kind) {
    panels_[kind]->setActive(false);
    removeButton(kind);
    play("SelectSmallUI");
    currentMessage = nullptr;
    ui.ShowUI();
}

void Notifications::PrepareDesertionWarning(int soldiers, int disbandedUnits) {
    textManager.desertedTroops = std::to_string(soldiers);
    textManager.disbandedUnits = std::to_string(disbandedUnits);
    // The counts must be in textManager before this call, and the message is read from it
    // afterwards.
    textManager.UpdateDesertionMessage(toInt(interfaceLanguage()));
    text_Desertion_Message->setText(textManager.text_Desertion_Message);
    CreateLeftScreenButtons(NotificationKind::Desertion);
}

void Notifications::CallRegionsWarningsCheck() {
    const std::string issues = describeIssue(&RegionWarning::compliance, TextManager::text_WS_RegionsIssues_compliance,
                                             TextManager::text_WS_RegionsIssues_complCons) +
                               describeIssue(&RegionWarning::bandits, TextManager::text_WS_RegionsIssues_bandits,
                                             TextManager::text_WS_RegionsIssues_banditsCons);
    // Both parts are empty when no region has an issue, and then no button is added. Otherwise the
    // advice is appended once, after the paragraphs of both issues.
    if (issues.empty()) return;
    text_RegionsIssues->setText(issues + TextManager::text_WS_RegionsIssues_solution);
    CreateLeftScreenButtons(NotificationKind::RegionsIssues);
}

void Notifications::Event_Message(StoryMoment whenMessage) {
    const CampaignIconsInteractions& here = currentSettlement();
    // Any moment other than Arrival takes the later text. A negative index means there is no story
    // to tell, so neither the panel nor the column changes.
    const int index = whenMessage == StoryMoment::Arrival ? here.eventMessageBefore : here.eventMessageAfter;
    if (index < 0) return;
    storyPlace->setText(here.iconName);
    eventMessageText->setText(TextManager::text_event[index]);
    CreateLeftScreenButtons(NotificationKind::Story);
}

void Notifications::UnlockNewEquipment(EquipmentSlot whatType, int whatEquip) {
    // The unlock is recorded at once, whether or not the message is ever opened. One panel serves
    // every piece, so a later unlock replaces the picture and caption of an earlier one.
    record<ArmySkills>().unlockedEquipment[whatType][whatEquip] = true;
    image_NewEquip->sprite = equipmentPicture(whatType, whatEquip);
    text_NewEquip->setText(TextManager::text_WS_newEquip + TextManager::string_EquipmentNames[whatType][whatEquip]);
    CreateLeftScreenButtons(NotificationKind::NewEquipment);
}

}  // namespace velmora
