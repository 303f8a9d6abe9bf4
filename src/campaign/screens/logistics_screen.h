#pragma once

#include "campaign/screens/bar_screen.h"
#include "shell/saves/game_data.h"

namespace velmora {

/// The month's expected income and expenses.
class LogisticsScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    void ClickOn_Logistics();
    /// Takes the figures of the treasury's last balance.
    void ShowLogisticStats();

private:
    void onCreate() override;
    void ClickOn_ReturnFromLogistics() { close(); }

    Ref<Box> UI_Logistics;
    PerRegion<ResourceLabels> Lo_Inc_Region;
    ResourceLabels Lo_Inc_Total;
    ResourceLabels Lo_Exp_Army;
    ResourceLabels Lo_Bal;
};

}  // namespace velmora
