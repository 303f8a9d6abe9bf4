#pragma once

#include "campaign/screens/army_look.h"
#include "campaign/screens/campaign_part.h"
#include "platform/enum_array.h"

namespace velmora {

/// The army screen's page of the three officers' posts, and the list of those who could fill one.
class OfficersScreen : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    Ref<Box> UI_Officers;

    void showPosts();

private:
    void onCreate() override;
    Button& buildPost(OfficerPost post);
    Button& buildCandidate(int candidate);
    void ClickOn_OpenOfficersList(OfficerPost whatPosition);
    void ClickOn_ExitOfficersList();
    void ClickOn_SelectNewOfficer(int whatOfficer);

    OfficerPost whatOfficerPosition = OfficerPost::Infantry;

    Ref<Box> UI_OfficersList;
    Ref<Scroll> officersInList;
    EnumArray<OfficerPost, Ref<Image>> image_OfficerPortrait;
    EnumArray<OfficerPost, Ref<Label>> text_officerName, text_officerInfo;
    /// The types under the posts, post after post: LI, HI, LC, HC, EL and S.
    std::array<TypeCounter, 6> image_OfficerAffectedUnits;
};

}  // namespace velmora
