/*
 * Runs the campaign clock and the monthly accounts on the world fixture, whose host records month
 * ends, tributes and desertions instead of showing screens. Time runs between starting and ending
 * it, and a month that ends meanwhile stays pending until it is checked for. The remaining tests
 * call the convoy, upkeep and desertion steps directly, so each call stands for one month.
 */
#include "campaign/world/traffic.h"
#include "campaign/world/world_fixture.h"

namespace velmora {
namespace {

using enum Region;
using TreasuryTest = WorldTest;

TEST_F(TreasuryTest, MonthsHaveTheirLengthsAndYearsCountDown) {
    treasury.year = 219;
    for (int lastDay : {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}) {
        const int month = treasury.month;
        treasury.dayFloat = float(lastDay);
        treasury.StartTime(1);
        // At one day a second the last day still shows after 0.8 seconds, and the remaining 0.2
        // bring the first of the next month.
        game.wait(0.8f);
        EXPECT_EQ(treasury.day, lastDay) << "month " << month;
        game.wait(0.2f);
        EXPECT_EQ(treasury.day, 1) << "month " << month;
    }
    EXPECT_EQ(treasury.month, 1);
    EXPECT_EQ(treasury.year, 218);
}

TEST_F(TreasuryTest, MonthsThatEndOnTheMarchAreSettledOnceAfterIt) {
    campaign.senateSupport = 50;
    campaign._RFTconvoy = RFTconvoy{.time = 2};
    treasury.month = 3;
    treasury.StartTime(10);
    // Seven seconds at ten days each make 70 days, more than the 31 + 30 of months 3 and 4, so two
    // month ends pass before anything is settled.
    game.wait(7);
    EXPECT_EQ(treasury.month, 5);
    EXPECT_EQ(host.monthEnds, 0);

    treasury.EndTime();
    treasury.CheckIfEndMonthPending();
    // The repeated check must find nothing pending: support falls by 15 once, and the convoy loses
    // one month, not two.
    treasury.CheckIfEndMonthPending();
    EXPECT_EQ(host.monthEnds, 1);
    EXPECT_EQ(campaign.senateSupport, 35);
    EXPECT_EQ(campaign._RFTconvoy->time, 1);

    // A modifier of 1.2 takes a fifth off the loss: 15 becomes 12, and 35 - 12 = 23.
    modifier(ArmySkill::SenateFavors) = 1.2f;
    treasury.EndMonth();
    EXPECT_EQ(campaign.senateSupport, 23);
}

TEST_F(TreasuryTest, TimeStartedAgainInTheSameFrameDoesNotRunDouble) {
    treasury.StartTime(1);
    treasury.EndTime();
    treasury.StartTime(1);
    game.wait(3);
    // Three seconds from day 1 give day 4. A first clock still running beside the second would
    // give 7.
    EXPECT_NEAR(treasury.dayFloat, 4, 0.1f);
}

TEST_F(TreasuryTest, AConvoyCrossesARegionAMonthAndPaysWhatIsLeft) {
    regions.bandits.fill(0);
    regions.AssignCurrentRegion(CisalpineGaul);
    regions.convoysList = {{3, Iberia, Iberia, 85, 37, 200, 0}};
    treasury.BanditsAndConvoys();
    treasury.BanditsAndConvoys();
    EXPECT_TRUE(host.tributes.empty());
    EXPECT_EQ(findFirst<ConvoyPrefActions>(), nullptr);

    treasury.BanditsAndConvoys();
    // The convoy has 85 percent left, so 37 gold pays 31 (31.45 rounded) and 200 supplies pay 170.
    EXPECT_EQ(host.tributes, (std::vector<Resources>{{31, 170, 0}}));
    EXPECT_EQ(treasury.gold, 31);
    EXPECT_TRUE(regions.convoysList.empty());
    EXPECT_NE(findFirst<ConvoyPrefActions>(), nullptr);
    EXPECT_TRUE(game.runUntil([] { return !findFirst<ConvoyPrefActions>(); }, 10));
}

TEST_F(TreasuryTest, ADestroyedConvoyTravelsOnAndArrivesEmpty) {
    regions.bandits.fill(100);
    regions.AssignCurrentRegion(Gaul);
    regions.convoysList = {{2, Iberia, Iberia, 100, 50, 50, 50}};
    treasury.BanditsAndConvoys();
    treasury.BanditsAndConvoys();
    ASSERT_EQ(regions.convoysArrived.size(), 1u);
    EXPECT_EQ(regions.convoysArrived[0].encounteredBandits, (std::vector<std::string>{"Iberia", "Gaul"}));
    // One tribute of zeros is expected, not an empty list: the arrival is still reported.
    EXPECT_EQ(host.tributes, std::vector<Resources>(1));
}

TEST_F(TreasuryTest, UpkeepIsChargedAsTheBalanceForetells) {
    // The unit is sized so that its supplies cost about 1001 before the modifier. A fifth off
    // leaves 800.8, charged as 801.
    enlist(UnitType::HI, 1, 1001 / templateOf(UnitType::HI).supplies_time);
    modifier(ArmySkill::ArmyMaintenance) = 1.2f;
    treasury.CalculateResourcesBalance();
    EXPECT_EQ(treasury.suppliesExpense, 801);
    const int wages = treasury.goldExpense;
    EXPECT_GT(wages, 0);

    treasury.BanditsAndConvoys();
    EXPECT_EQ(treasury.supplies, -801);
    EXPECT_EQ(treasury.gold, -wages);
}

TEST_F(TreasuryTest, DesertionGrowsWithEachMonthInTheRedAndSparesTheGeneral) {
    enlist(UnitType::HQ);
    enlist(UnitType::LI, 1, 100);
    enlist(UnitType::HI);
    treasury.gold = -1;
    treasury.CheckDesertion();
    EXPECT_EQ(record<CampaignStatistics>().troopsDeserted, 243);
    // Debt in either resource counts, and the level carries over from gold to supplies. The first
    // month takes all 100 LI and 143 of the HI, 243 in total; the second takes 286 more, leaving
    // 1000 - 143 - 286 = 571. The third check, with nothing in the red, resets the level and
    // reports no desertion.
    treasury.gold = 0, treasury.supplies = -1;
    treasury.CheckDesertion();
    treasury.supplies = 0;
    treasury.CheckDesertion();

    EXPECT_EQ(host.desertions, (std::vector<std::pair<int, int>>{{286, 1}, {286, 0}}));
    EXPECT_EQ(treasury.desertionLevel, 0);
    ASSERT_EQ(treasury.playerArmy.size(), 2u);
    EXPECT_EQ(treasury.playerArmy[0]->soldiers, 1000);
    EXPECT_EQ(treasury.playerArmy[1]->soldiers, 571);
}

TEST_F(TreasuryTest, TheArmyIsOverCapacityOnlyBeyondIt) {
    enlist(UnitType::LI, 15);
    EXPECT_FALSE(treasury.CheckArmyCapacity2());
    enlist(UnitType::LI);
    EXPECT_TRUE(treasury.CheckArmyCapacity2());
}

}  // namespace
}  // namespace velmora
