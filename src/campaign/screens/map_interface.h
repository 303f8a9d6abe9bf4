#pragma once

#include <vector>

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

class BarScreen;

/// What frames the map: the treasury and date, the bar of screen buttons and the options button. It also holds the
/// places where the other parts put their panels.
class MapInterface : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    /// The whole screen, for controls that follow places on the map.
    Ref<Box> mapLayer;
    /// Under the open screen, for the notification column.
    Ref<Box> cornerLayer;
    /// All the room above the bar, for the screens that it opens.
    Ref<Box> screenArea;
    Ref<Box> UI_QuickMenu;
    /// The bar with the treasury under it, and the bar alone.
    Ref<Box> UI_DownScreen;
    Ref<Box> UI_DownButtons;
    Ref<Button> UI_Options;
    Ref<Box> UI_MessageScreenParent;

    /// Shows a hidden modal message over everything when it is made active: `addMessage(Frieze::Raid, heading(...))`.
    template <class... Nodes>
    Box& addMessage(Frieze picture, Nodes&... content) {
        return addMessage(panel(frieze(picture), content...));
    }
    Box& addMessage(Box& frame);

    void addScreen(BarScreen& screen);
    /// Puts away every screen of the bar but `kept`, without a sound.
    void dismissScreens(const BarScreen* kept = nullptr);

    void showResources();
    void showDate();
    void showSettlementName();

private:
    void onCreate() override;
    void onLateUpdate() override;
    Box& buildSettlementRow();
    Box& buildScreenButtons();
    Box& buildTreasury();

    std::vector<Ref<BarScreen>> screens_;
    Ref<Box> settlementRow;
    Ref<Image> currentBanner;
    Ref<Label> currentIconName;
    Ref<Button> button_ArmyInfo, button_Recruitment, button_Skills, button_Regions, button_Logistics, button_Senate;
    Ref<Button> button_RegionInfo, button_MiniMap, button_Help;
    Ref<Label> showGold, showSupplies, showEquipment;
    Ref<Label> text_day, text_month, text_year;
};

}  // namespace velmora
