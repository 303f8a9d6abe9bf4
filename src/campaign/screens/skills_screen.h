#pragma once

#include "campaign/screens/bar_screen.h"
#include "campaign/screens/skill_trees.h"

namespace velmora {

/// Where skill points are spent. The trees need the whole screen, so the bar gives way to them.
class SkillsScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    void ClickOn_ArmySkills();
    void dismiss() override;

private:
    void onCreate() override;
    Box& buildInfo();
    void showTrees();
    void ClickOn_ExitArmySkills();
    void ClickOn_OpenSkillsInfoScreen(ArmySkill index);
    void ClickOn_ExitSkillsInfoScreen();
    void ClickOn_AcceptArmySkill();

    ArmySkill skillSelected{};

    SkillTrees trees_;
    SkillEmblem shownEmblem_;
    Ref<Box> UI_ArmySkills, UI_SkillInfo;
    Ref<Button> Button_SkillInfo_Accept;
    Ref<Label> Text_SkillInfo_Title, Text_SkillInfo_Description, Text_SkillInfo_CurrentLevel, Text_SkillInfo_NextLevel;
    Ref<Label> Text_SkillInfo_AvailablePointsX;
};

}  // namespace velmora
