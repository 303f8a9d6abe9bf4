/*
 * Buys army skills through the screens until no more are offered, and checks that both a closed
 * skill and an empty purse of points stop the sale. The helper opens one skill, buys while the
 * accept button exists and returns the number bought, so the order of its calls matters: supply
 * lines have to be bought before army maintenance opens.
 */
#include "campaign/screens/skills_screen.h"

#include "campaign/screens/notifications.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

using SkillsScreenTest = CampaignTest;

TEST_F(SkillsScreenTest, OnlyOpenSkillsAreSoldAndOnlyForPoints) {
    startNew();
    record<ArmySkills>().aSkills_points = 4;
    ui().notifications->CreateLeftScreenButtons(NotificationKind::SkillPoints);
    const auto buyAllOf = [&](ArmySkill skill) {
        int bought = 0;
        game.tap("ClickOn_OpenSkillsInfoScreen:" + std::to_string(toInt(skill)));
        const Rect wayOut = game.find("ClickOn_ExitSkillsInfoScreen")->screenRect();
        for (; game.find("ClickOn_AcceptArmySkill"); ++bought) {
            game.tap("ClickOn_AcceptArmySkill");
            EXPECT_EQ(game.find("ClickOn_ExitSkillsInfoScreen")->screenRect(), wayOut) << "the box keeps its size";
        }
        game.tap("ClickOn_ExitSkillsInfoScreen");
        return bought;
    };
    game.tap("ClickOn_ArmySkills");
    // The same skill sells nothing here and once after three levels of supply lines, which
    // together use up the 4 points: 3 + 1.
    EXPECT_EQ(buyAllOf(ArmySkill::ArmyMaintenance), 0);
    EXPECT_EQ(buyAllOf(ArmySkill::SupplyLines), 3);
    EXPECT_EQ(buyAllOf(ArmySkill::ArmyMaintenance), 1);
    EXPECT_EQ(game.textOf("Text_SkillInfo_AvailablePointsX"), "0");

    game.tap("ClickOn_ExitArmySkills");
    EXPECT_TRUE(game.canTap("ClickOn_ArmyStats"));
    // Spending the last point removes button 5, while button 2 has to stay.
    EXPECT_FALSE(game.find("ClickOn_LeftScreenButton:5"));
    EXPECT_TRUE(game.find("ClickOn_LeftScreenButton:2"));
}

}  // namespace
}  // namespace velmora
