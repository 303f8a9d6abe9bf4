/*
 * Follows dealings with the Senate: gold given for support, support spent on reinforcements, and
 * the convoy that brings them. Gifts and requests are first picked and take effect only when
 * accepted. A request creates the campaign's single convoy, which has to come due through
 * MoveRFTConvoy() before the army's return from battle can show its arrival.
 */
#include "campaign/screens/senate_screen.h"

#include "campaign/screens/battle_bridge.h"
#include "campaign/screens/reinforcements.h"
#include "campaign/world/followers.h"
#include "shell/state/units_sprites_references.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

using SenateTest = CampaignTest;

TEST_F(SenateTest, AGiftIsBoundedByTheGoldAndItsSupportByAHundred) {
    startNew();
    treasury().gold = 250;
    campaign().senateSupport = 90;
    record<ArmySkills>().armySkillsModifiers[ArmySkill::FutureOfVelmora] = 1.2f;
    const auto picture = [&] { return static_cast<Image*>(game.find("image_senateSupport"))->sprite.address(); };
    game.tap("ClickOn_Senate");
    EXPECT_EQ(picture(), "friezes/ss_6");
    // 250 gold pays for two gifts of 100, so the third tap changes nothing. Two gifts bring 20
    // support, and the skill's 1.2 makes it 24; 90 + 24 is then cut to 100.
    for (int taps = 0; taps < 3; ++taps) game.tap("ClickOn_GiftGoldtAdd");
    EXPECT_EQ(game.textOf("text_GiftSupportX"), "+24");
    game.tap("ClickOn_GiftAceept");
    EXPECT_EQ(treasury().gold, 50);
    EXPECT_EQ(game.textOf("Se_SupportNumber"), "100/100");
    EXPECT_EQ(picture(), "friezes/ss_7");
}

TEST_F(SenateTest, RequestsStayWithinTheSupportAndOneConvoyTravelsAtATime) {
    startNew();
    campaign().senateSupport = 60;
    game.tap("ClickOn_Senate");
    const auto* frame = static_cast<Image*>(game.find("SE_troopsSpriteBackground:1"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->color, record<UnitsSpritesReferences>().playerColor);
    // Nothing has been picked yet, so accepting must not send an empty convoy.
    game.tap("ClickOn_AskAccept");
    EXPECT_FALSE(campaign()._RFTconvoy);
    // Infantry and cavalry use up the whole 60, so the supplies are refused; the convoy checked at
    // the end carries none.
    for (const char* request : {"Infantry", "Cavalry", "Supplies"}) game.tap(std::string("ClickOn_Ask") + request);
    EXPECT_EQ(game.textOf("text_AskSupportX"), "-60");
    // On a tall screen, where the panel has room to grow.
    game.application().resize({1080, 2400});
    game.frame();
    // Measured before the convoy exists, to show that its travel time appears without pushing the
    // way out aside.
    const Rect wayOut = game.find("ClickOn_ReturnFromSenate")->screenRect();
    game.tap("ClickOn_AskAccept");
    EXPECT_EQ(campaign().senateSupport, 0);
    EXPECT_EQ(game.textOf("objectWithText_timeRFT"), "2 months");
    EXPECT_EQ(game.find("ClickOn_ReturnFromSenate")->screenRect(), wayOut) << "the convoy's line had its room";

    campaign().senateSupport = 18;
    // With a convoy already on the road, this request meets a warning, costs no support and leaves
    // the load of the first one as it was.
    game.tap("ClickOn_AskEquipment");
    game.tap("ClickOn_AskAccept");
    game.tap("ClickOn_ExitSenateConvoyWarning");
    EXPECT_EQ(campaign().senateSupport, 18);
    const RFTconvoy sent = *campaign()._RFTconvoy;
    EXPECT_EQ((std::array{sent.supplies, sent.equipment, sent.HI, sent.HC}), (std::array{0, 0, 1, 1}));
}

TEST_F(SenateTest, ADueConvoyArrivesOnceByLandOrSeaThoughAskedForTwice) {
    for (bool bySea : {false, true}) {
        const auto& places = record<MapData>().settlements;
        // Skips the first entry of the table and takes the first settlement whose convoys come the
        // wanted way.
        const auto place =
            std::find_if(places.begin() + 1, places.end(), [=](auto& at) { return at.RFT_sea == bySea; });
        start(before(place->iconNumber));
        // One month is left, so the first check finds nothing due; MoveRFTConvoy() below uses up
        // that month.
        campaign()._RFTconvoy = RFTconvoy{1, 1000, 500, 1, 1};
        ui().reinforcements->CheckIfRFT();
        EXPECT_TRUE(game.find("ClickOn_Senate")) << "it is not due yet";

        campaign().MoveRFTConvoy();
        ui().battleBridge->StartBattleTransition();
        awaitBattle();
        returnVictorious();
        game.tap("ClickOn_AcceptCapturedRegion");
        EXPECT_FALSE(game.find("ClickOn_Senate"));
        EXPECT_EQ(findAll<Trirreme_Campaign>().size(), bySea ? 4u : 0u);
        // Read after the battle and the capture, so that the difference below is the convoy's load
        // alone.
        const int supplies = treasury().supplies;
        game.until("UI_WS_RFT", 3);
        auditEveryLanguage();
        game.tap("ClickOn_AddRFTtroops");
        game.wait(5);
        EXPECT_TRUE(game.canTap("ClickOn_Senate"));
        EXPECT_EQ(treasury().supplies, supplies + 1000);
        // The convoy's two battalions have joined once; a second delivery would show here and in
        // the supplies.
        EXPECT_EQ(ui().roster->units().size(), 10u);
        EXPECT_FALSE(campaign()._RFTconvoy);
    }
}

}  // namespace
}  // namespace velmora
