/*
 * Taps the marker of the settlement ahead and checks that its menu opens, closes and stays within
 * reach. One test breaks into the camera's glide and measures where it comes to rest. The other
 * audits the closed and then the open menu at each settlement before the last, restarting at each
 * screen size.
 */
#include "campaign/world/camera_script.h"
#include "driver/screen_survey.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

using NextSettlementMarkerTest = CampaignTest;

TEST_F(NextSettlementMarkerTest, ClosingTheMenuInMidGlideBringsTheCameraBack) {
    startNew();
    const Vec2 rest = ui().mainCamera->object().position();
    game.tap("ClickOn_NextSettlementShowMenu");
    // No wait separates this tap from the menu's, so the camera is still under way when the menu
    // closes.
    game.tapScreen({200, 600});
    game.wait(1);
    EXPECT_FALSE(game.find("nextIconButtons"));
    EXPECT_LT(distance(ui().mainCamera->object().position(), rest), 0.03f);
}

TEST_F(NextSettlementMarkerTest, MarkerAndMenuAreClearOfOtherControlsAllAlongTheRoad) {
    for (Vec2 screen : kAuditedScreens) {
        game.restart();
        game.application().resize(screen);
        for (int settlement = 1; settlement < kLastSettlement; ++settlement) {
            SCOPED_TRACE(fmt::format("settlement {} at {} x {}", settlement, screen.x, screen.y));
            start(holding(settlement));
            audit();
            game.tap("ClickOn_NextSettlementShowMenu");
            game.wait(1);
            audit();
            EXPECT_TRUE(game.canTap("ClickOn_NextSettlementMove"));
            EXPECT_TRUE(game.canTap("ClickOn_NextSettlementShowMenu"));
        }
    }
}

}  // namespace
}  // namespace velmora
