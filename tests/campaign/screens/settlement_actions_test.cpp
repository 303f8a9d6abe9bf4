/*
 * Plays the raid, capture, battle and prisoner decisions of a settlement through the buttons a
 * player taps, and checks the resulting numbers on screen and in the campaign state. The fixture
 * puts the army before or in a chosen settlement, and each test then drives the running game and
 * waits for a screen or a battle. A raid cuts the yields of the settlement, so a capture after it
 * pays from the smaller figures; the tests depend on that order. The prisoner rewards are also
 * checked directly, without a game.
 */
#include "campaign/screens/settlement_actions.h"

#include "shell/state/assign_scene_to_load.h"
#include "shell/state/scout_manager.h"
#include "support/campaign_fixture.h"

namespace velmora {
namespace {

using SettlementActionsTest = CampaignTest;

// The rows pin both sides of each change: 10000 prisoners sell for 200 gold and 10001 for 201,
// while 90000 bring the same 400 as 20000.
TEST(PrisonersReward, GrowsWithTheirNumberUpToTwentyThousand) {
    const struct {
        int prisoners, compliance, gold, support;
    } cases[] = {{1, 1, 1, 1},        {100, 1, 3, 1},      {10000, 4, 200, 20},
                 {10001, 4, 201, 21}, {20000, 7, 400, 40}, {90000, 7, 400, 40}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.prisoners);
        EXPECT_EQ(prisonersReward(PrisonersFate::Execute, expected.prisoners), expected.compliance);
        EXPECT_EQ(prisonersReward(PrisonersFate::Sell, expected.prisoners), expected.gold);
        EXPECT_EQ(prisonersReward(PrisonersFate::SendHome, expected.prisoners), expected.support);
    }
}

TEST_F(SettlementActionsTest, RaidThenCaptureTakeFourDaysEachAndPayFromTheCutYields) {
    start(before(3));
    here().defaultLocalGold = 100, here().defaultLocalSupplies = 200, here().defaultLocalEquipment = 40;
    // The equipment loot comes from this field, not from the local yield: 30 is shown, whereas
    // gold and supplies pay three times their yields, 100 to 300 and 200 to 600.
    here().raidableEquipment = 30;
    EXPECT_FALSE(game.find("nextIcon"));

    game.tap("ClickOn_RaidRegion");
    game.until("UI_RaidResults");
    EXPECT_EQ(game.textOf("RR_goldNumber"), "300");
    EXPECT_EQ(game.textOf("RR_suppliesNumber"), "600");
    EXPECT_EQ(game.textOf("RR_equipmentNumber"), "30");
    EXPECT_NEAR(treasury().dayFloat, 5.2f, 0.1f);
    EXPECT_EQ(regions().bandits[Region::Iberia], 28 + 5);
    game.tap("ClickOn_RaidResultsAccept");
    EXPECT_FALSE(game.find("ClickOn_RaidRegion"));

    game.tap("ClickOn_CaptureRegion_QM");
    game.until("UI_CaptureRegionInfo");
    EXPECT_FALSE(game.find("UI_PrisonersParent"));
    game.tap("ClickOn_AcceptCapturedRegion");
    EXPECT_NEAR(treasury().dayFloat, 9.4f, 0.2f);
    // The raid adds its 300, then the capture adds a quarter of the cut yield: 100 falls to 60,
    // and a quarter of 60 is 15. An uncut yield would have paid 25.
    EXPECT_EQ(treasury().gold, 1425 + 300 + 15);
    EXPECT_EQ(campaign().senateSupport, 50 + 4);
    EXPECT_FALSE(game.find("ClickOn_CaptureRegion_QM"));
    EXPECT_TRUE(game.find("nextIcon"));
}

TEST_F(SettlementActionsTest, ArrivalDecidesTheKindOfBattle) {
    const struct {
        int settlement;
        bool scouted;
        BattleType type;
        bool enemyAttacks;
    } cases[] = {{10, false, BattleType::PlayerAmbushed, false},
                 {10, true, BattleType::Normal, false},
                 {37, false, BattleType::PlayerAmbushes, false},
                 {7, false, BattleType::Normal, true},
                 {16, false, BattleType::Normal, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.settlement);
        GameData data = holding(expected.settlement - 1);
        // Settlement 10 appears twice to isolate scouting: the ambush becomes a normal battle once
        // the enemy has been found. The mark goes in the slot for the next settlement because the
        // army still stands one short of it.
        if (expected.scouted) data.infoStatus[ScoutManager::kNext] = ScoutInfo::EnemyFound;
        start(data);
        march();
        awaitBattle();
        EXPECT_EQ(record<AssignSceneToLoad>().sceneToLoad, SceneIndex::Battle);
        EXPECT_EQ(campaign().playerIconPosition, expected.settlement);
        EXPECT_EQ(campaign().battleType, expected.type);
        EXPECT_EQ(campaign().isEnemyAttacking, expected.enemyAttacks);
        // Each row needs a fresh game, since the last one has already left for the battle scene.
        game.restart();
    }
}

TEST_F(SettlementActionsTest, VictoryAfterARaidBringsBackTheSurvivorsAndTheRaidedSettlement) {
    start(before(14));
    // Must be read before the raid, which overwrites the same field with the cut yield.
    const int fullYield = here().defaultLocalGold;
    here().localAgressivity_raiding = 10;
    game.tap("ClickOn_RaidRegion");
    game.until("UI_RaidResults");
    const int cutYield = here().defaultLocalGold;
    ASSERT_LT(cutYield, fullYield);
    game.tap("ClickOn_RaidResultsAccept");
    awaitBattle();
    EXPECT_TRUE(campaign().isEnemyAttacking);

    Army& survivors = campaign().LCS_list_PlayerArmy;
    // The braced list is built before the assignment replaces the army, so index 3 still means the
    // old fourth unit. Afterwards that unit is at index 1.
    survivors = {survivors[0], survivors[3]};
    survivors[1]->soldiers = 420;
    survivors[1]->isFlanking = true;
    campaign().gold = 5000;
    campaign().capturedPrisoners = 10000;
    returnVictorious();

    const Army& army = ui().roster->units();
    ASSERT_EQ(army.size(), 2u);
    EXPECT_EQ(army[1]->soldiers, 420);
    EXPECT_EQ(army[1]->unitFaction, Faction::Iberia);
    // The flanking flag belongs to the battle and must not come home with the unit, unlike its 420
    // soldiers.
    EXPECT_FALSE(army[1]->isFlanking);
    EXPECT_EQ(regions().totalGold[Region::Gaul], cutYield);
    EXPECT_EQ(treasury().day, 5);
    EXPECT_EQ(campaign().senateSupport, 50 + 12);
    EXPECT_EQ(record<ArmySkills>().aSkills_points, 2);
    EXPECT_TRUE(record<ArmySkills>().unlockedEquipment[EquipmentSlot::Shield][toInt(ShieldItem::GaulishShield)]);

    // The capture cannot be accepted until the fate of the prisoners is decided. Choice 1 sells
    // them, and 10000 prisoners give the 200 gold expected below.
    EXPECT_FALSE(game.find("ClickOn_AcceptCapturedRegion"));
    audit();
    game.tap("ClickOn_PrisonersDecision:1");
    EXPECT_EQ(treasury().gold, 5000 + roundHalfEven(0.25f * float(cutYield)) + 200);
    game.tap("ClickOn_AcceptCapturedRegion");
    EXPECT_FALSE(game.find("ClickOn_CaptureRegion_QM"));
    game.wait(2);
    game.tap("ClickOn_LeftScreenButton:6");
    EXPECT_TRUE(game.textOf("text_NewEquip").ends_with(": Gaulish Shield"));
}

}  // namespace
}  // namespace velmora
