/*
 * Checks how the campaign's news reaches the player as buttons in the left column, and what each
 * opened message says. The tests set up a saved state or convoy records, let a month end or a
 * march post the news, then open it by its kind and dismiss it. A button goes once its message is
 * closed, so the buttons left over show which news is still waiting.
 */
#include "campaign/screens/notifications.h"

#include "campaign/screens/convoy_message.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

class NotificationsTest : public CampaignTest {
protected:
    // Lists the names in the order of the column's children, so comparing the result checks order
    // and duplicates as well as presence.
    static std::vector<std::string> buttons() {
        std::vector<std::string> names;
        for (const Node* button : ui().notifications->UI_LeftScreen->activeChildren()) names.push_back(button->name);
        return names;
    }

    void open(NotificationKind kind) {
        // Gives the buttons time to finish falling before one is tapped.
        game.wait(2);
        game.tap(fmt::format("ClickOn_LeftScreenButton:{}", toInt(kind)));
    }
};

TEST_F(NotificationsTest, ABadMonthEndPostsConvoysDesertionAndUnrestOnceEach) {
    GameData data = holding(13);
    data.gold = -5000;
    // The 11 and 2 add up to the 13 settlements held, and put them in the two regions that the
    // unrest message must name.
    data.capturedSettlements = {11, 2, 0, 0};
    data.compliance = {24, 10, 0, 0};
    start(data);
    treasury().EndMonth();
    // The second month's end meets the same troubles again and must not add a second button for
    // news still unread.
    treasury().EndMonth();
    EXPECT_EQ(buttons(), (std::vector<std::string>{"ClickOn_LeftScreenButton:0", "ClickOn_LeftScreenButton:1",
                                                   "ClickOn_LeftScreenButton:4"}));

    open(NotificationKind::RegionsIssues);
    EXPECT_EQ(game.textOf("text_RegionsIssues"), TextManager::text_WS_RegionsIssues_compliance.str() + "Iberia, Gaul." +
                                                     TextManager::text_WS_RegionsIssues_complCons +
                                                     TextManager::text_WS_RegionsIssues_solution);
    auditEveryLanguage();
    game.tap("ClickOn_ExitRegionsWS");
    open(NotificationKind::Desertion);
    EXPECT_NE(game.textOf("text_Desertion_Message").find("2002 soldiers"), std::string::npos);
    auditEveryLanguage();
    game.tap("ClickOn_ExitDesertion");

    // Only the convoys' news, which was never opened, remains; the march then clears it.
    EXPECT_EQ(buttons().size(), 1u);
    ahead().localAgressivity_default = 10;
    march();
    EXPECT_TRUE(buttons().empty());
}

TEST_F(NotificationsTest, ConvoyDetailsTellEachFate) {
    start(holding(36));
    regions().convoysArrived = {
        {4, Region::Iberia, Region::Italy, -20, 50, 60, 70, {"Iberia", "Gaul", "Italy"}},
        {3, Region::Gaul, Region::Italy, 85, 37, 0, 0, {"Gaul", "Italy"}},
        {2, Region::CisalpineGaul, Region::Italy, 100, 9, 9, 9, {}},
        {1, Region::Italy, Region::Italy, 100, 37, 0, 0, {}},
    };
    // The total is what the four convoys above deliver of the first good: 0 from the destroyed
    // one, 31 of 37 from Gaul, then 9 and 37, which makes 77.
    ui().convoyMessage->announce({77, 9, 9});
    open(NotificationKind::Convoys);
    EXPECT_EQ(game.textOf("totalTribute:0"), "77");
    EXPECT_FALSE(game.find("detailedConvoyInfo"));

    game.tap("ClickOn_Convoy:1");
    EXPECT_EQ(game.textOf("convoySpecificMessage:1"), "Convoy from Gaul travelled for 3 months and has brought:");
    EXPECT_EQ(game.textOf("convoySpecificMessage:2"), "It encountered bandits in Gaul and Italy and lost some goods:");
    // 85 per cent of 37 is 31.45, shown as 31; the 6 lost make up the rest, so the two figures
    // still add up to 37.
    EXPECT_EQ(game.textOf("convoyTribute:0"), "31");
    EXPECT_EQ(game.textOf("convoyLostTribute:0"), "6");
    auditEveryLanguage();

    // A share below zero marks a convoy that was destroyed: its whole load is listed as lost, the
    // 70 being the third good.
    game.tap("ClickOn_Convoy:0");
    EXPECT_NE(game.textOf("convoySpecificMessage:0").find("in Iberia, Gaul, Italy."), std::string::npos);
    EXPECT_EQ(game.textOf("convoyDestroyedTribute:2"), "70");
    EXPECT_FALSE(game.find("convoySpecificMessage:2"));

    game.tap("ClickOn_Convoy:3");
    EXPECT_TRUE(game.find("convoySpecificMessage:3"));
    game.tap("ClickOn_ExitConvoyMessage");
    EXPECT_TRUE(buttons().empty());
}

// The march hides the column; the news of the arrival itself is what brings it back.
TEST_F(NotificationsTest, AnArrivalShowsItsNewsAndThatOfTheMonthsEndOnTheWay) {
    GameData data = holding(11);
    // Starting late on day 31 lets the month end during the march, and the negative gold makes
    // that month's end post a desertion.
    data.dayFloat = 31.5f, data.day = 31;
    data.gold = -5000;
    start(data);
    march();
    ASSERT_EQ(campaign().playerIconPosition, 12);
    game.wait(2);
    for (NotificationKind kind : {NotificationKind::Story, NotificationKind::Desertion})
        EXPECT_TRUE(game.canTap(fmt::format("ClickOn_LeftScreenButton:{}", toInt(kind)))) << toInt(kind);
}

TEST_F(NotificationsTest, AButtonLandsEvenIfTheColumnIsHiddenAsItFalls) {
    startNew();
    // Long enough for the button to appear but not to land, so hiding the column catches it in
    // mid-fall.
    game.wait(0.3f);
    ui().HideUI();
    game.wait(1);
    ui().ShowUI();
    game.wait(2);
    EXPECT_EQ(game.find("ClickOn_LeftScreenButton:2")->children().front()->localPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace velmora
