#pragma once

#include "campaign/screens/bar_screen.h"

namespace velmora {

/// The three trees of army skills.
class SkillsScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    virtual void ClickOn_ArmySkills();
};

}  // namespace velmora
