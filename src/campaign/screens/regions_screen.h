#pragma once

#include "campaign/screens/bar_screen.h"

namespace velmora {

/// Each region's tribute, compliance, bandits and governor.
class RegionsScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    void ClickOn_RegionsList();
    /// Sends that share of the shown region's yields to the army, and leaves the rest to keep order there.
    void SetRegionalArmyUpkpeek(float v);
    void dismiss() override;

private:
    /// A percentage with the arrow and the figure of its monthly change.
    struct Trend {
        Ref<Label> level;
        Ref<Image> arrow;
        Ref<Label> growth;

        void show(float change, bool rising, bool good, float largeChange) const;
    };

    void onCreate() override;
    Box& buildState();
    Box& buildRegionalArmy();
    void buildGeneralsList();

    void DisplayRegionsList(Region region);
    void turnPage(int step);
    void ClickOn_PreviousRegion() { turnPage(-1); }
    void ClickOn_NextRegion() { turnPage(1); }
    void ClickOn_ExitRegionsList() { close(); }
    void ClickOn_GeneralsListScreen();
    void ClickOn_General(int candidate);
    void ClickOn_ExitGeneralsListScreen();

    Region displayedRegion = Region::Iberia;

    Ref<Box> UI_LO_regionsList;
    Ref<Label> UI_LO_RL_regionName, UI_LO_RL_captureX, UI_LO_RL_timeX, UI_LO_RL_generalName, UI_LO_RL_tributeGrowth;
    ResourceLabels income_;
    Trend compliance_, bandits_;
    Ref<Image> portrait_;
    Ref<Slider> slider_upkeed;
    Ref<Box> UI_GeneralsList;
    std::array<Ref<Button>, kOfficerCount> button_general;
};

}  // namespace velmora
