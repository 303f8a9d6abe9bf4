#pragma once

#include "campaign/screens/bar_screen.h"

namespace velmora {

/// The current or the next settlement: whose it is, what it yields, and what scouts have found there.
class SettlementScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    void ClickOn_Region();
    void ClickOn_NextSettlementScout();
    bool showsCurrentSettlement() const { return isOpen() && showingCurrentSettlement; }
    const CampaignIconsInteractions& shownSettlement() const { return *selectedSettlement; }

    /// Has scouts who are still out report at once. An order that starts the calendar anew must not overtake them.
    void awaitScouts();

private:
    void onCreate() override;
    Box& buildPortrait();
    Box& buildScouting();
    void openOn(int whatSett);
    void ClickOn_ReturnFromRegion();
    void showScouting();
    int CalculateScoutRisk();
    void ClickOn_SendScouts();
    void SendScouts2();
    void ShowScoutReport(const CampaignIconsInteractions& targetSett);

    bool showingCurrentSettlement = true;
    Ref<CampaignIconsInteractions> selectedSettlement;

    Ref<Box> UI_Region;
    Ref<Image> region_image, Image_Re_Banner1, Image_Re_Banner2;
    Ref<Label> Re_Name, Re_RegionName, Re_OwnerName, Re_ComplianceNumber, Re_GoldNumber, Re_SuppliesNumber;
    Ref<Label> text_scoutRiskX, text_scoutReport;
    Ref<Button> button_sendScouts, button_prepFlank;
};

}  // namespace velmora
