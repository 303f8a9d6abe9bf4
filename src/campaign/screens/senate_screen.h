#pragma once

#include "campaign/screens/bar_screen.h"

namespace velmora {

/// Gifts to the senate, and requests for its help.
class SenateScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    virtual void ClickOn_Senate();
};

}  // namespace velmora
