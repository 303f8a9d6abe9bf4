#pragma once

#include "campaign/screens/bar_screen.h"

namespace velmora {

/// The month's expected income and expenses.
class LogisticsScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    virtual void ClickOn_Logistics();
    virtual void ShowLogisticStats();
};

}  // namespace velmora
