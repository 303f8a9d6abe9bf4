#pragma once

#include "campaign/screens/bar_screen.h"

namespace velmora {

/// Each region's tribute, compliance, bandits and governor.
class RegionsScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    virtual void ClickOn_RegionsList();
};

}  // namespace velmora
