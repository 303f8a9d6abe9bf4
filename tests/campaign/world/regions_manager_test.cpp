/*
 * Checks the arithmetic of the regions: incomes, monthly changes, warnings, saving and captures.
 * Income is the yield of the held settlements times the tribute rate times compliance, and is
 * stored, so a changed yield shows only after a call that recomputes it. Month ends first move
 * compliance and bandits, then send the convoys, which the treasury and the save data read back.
 * Many inputs land on a half to pin the rounding to the even neighbour.
 */
#include "campaign/world/world_fixture.h"

namespace velmora {
namespace {

using enum Region;
using RegionsTest = WorldTest;

TEST_F(RegionsTest, IncomeIsTributeTimesYieldTimesCompliance) {
    regions.AssignResources(Iberia, 200, 30, 0);
    EXPECT_EQ(regions.GetTotalGoldIncome(), 0) << "not until the incomes are next computed";
    regions.AssignUpkeep(Iberia, 0.75f);
    // At 46 percent compliance, 200 x 0.75 x 0.46 = 69 gold, and 30 supplies give 10.35, stored as
    // 10.
    EXPECT_EQ(regions.goldInc[Iberia], 69);
    EXPECT_EQ(regions.suppliesInc[Iberia], 10);

    regions.AssignResources(Gaul, 12, 4, 0);
    // The call takes a change, not a target, hence the subtraction to land on 50. The products are
    // then 4.5 and 1.5, which round to the even 4 and 2.
    regions.AssignCompliance(Gaul, 50 - regions.compliance[Gaul]);
    EXPECT_EQ(regions.goldInc[Gaul], 4);
    EXPECT_EQ(regions.suppliesInc[Gaul], 2);
    EXPECT_EQ(regions.GetTotalGoldIncome(), 73);

    regions.AssignGeneral(Iberia, 1, -2, 2, "Governor");
    regions.AssignUpkeep(Iberia, 0.75f);
    EXPECT_EQ(regions.goldInc[Iberia], 74);
    EXPECT_EQ(regions.complianceMod[Iberia], -10);
    EXPECT_EQ(regions.banditMod[Iberia], -10);
}

TEST_F(RegionsTest, AMonthMovesTheHeldRegionsAndEachSendsAConvoy) {
    regions.capturedSettlements = {11, 15, 1, 0};
    regions.AssignCurrentRegion(CisalpineGaul);
    regions.AssignResources(Iberia, 400, 0, 0);
    regions.compliance = {98, 50, 50, 50};
    regions.complianceGroth = {4.6f, -2.5f, 0, 9};
    regions.bandits = {3, 10, 10, 10};
    regions.banditGrowth = {-7.5f, 2.5f, 3.5f, 9};
    modifier(ArmySkill::SupplyLines) = 1.05f;
    regions.EndMonthChanges();

    // 98 + 4.6 stops at 100, and 3 - 7.5 bandits stop at 0. Halves go to the even side: 47.5 to
    // 48, 12.5 to 12 and 13.5 to 14. The last region holds no settlement and keeps its values
    // despite a growth of 9.
    EXPECT_EQ(regions.compliance, (PerRegion<int>{100, 48, 50, 50}));
    EXPECT_EQ(regions.bandits, (PerRegion<int>{0, 12, 14, 10}));
    regions.SaveConvoysToData();
    // The months on the road fall from 3 to 1 as the regions get nearer to the current one. Iberia
    // sends 400 x 0.75 x 1.05 = 315 at the new compliance of 100; the old 98 would give 309.
    const std::vector<ConvoyRecord> sent{{3, 0, 0, 100, 315, 0, 0}, {2, 1, 1, 100, 0, 0, 0}, {1, 2, 2, 100, 0, 0, 0}};
    EXPECT_EQ(regions.convoysListData, sent);
    treasury.CalculateResourcesBalance();
    EXPECT_EQ(treasury.goldIncome, 315) << "the convoy carries what the logistics screen promises";
}

TEST_F(RegionsTest, WarnsOnlyOfHeldRegionsThatAreBadAndNotMending) {
    const struct {
        int compliance;
        float complianceGrowth;
        int bandits;
        float banditGrowth;
        RegionWarning expected;
    } cases[] = {{24, 0, 75, 10, {true, false}}, {25, -10, 76, 0.1f, {false, true}}, {10, 0.5f, 90, 0, {}}};
    for (const auto& each : cases) {
        regions.compliance.fill(each.compliance);
        regions.complianceGroth.fill(each.complianceGrowth);
        regions.bandits.fill(each.bandits);
        regions.banditGrowth.fill(each.banditGrowth);
        EXPECT_EQ(regions.CheckWarningRegionStats(), (PerRegion<RegionWarning>{each.expected, {}, {}, {}}));
    }
}

TEST_F(RegionsTest, LoadingRestoresTheConvoysAndForgetsTheLastGame) {
    regions.convoysList = {{3, Iberia, Gaul, 72, 10, 20, 30, {"Iberia"}}, {2, Gaul, Gaul, -5, 4, 5, 6}};
    GameData saved, savedAgain;
    regions.saveTo(saved);

    // These changes come after the save, so loading has to undo them. The second save then shows
    // whether the convoys came back unchanged, even the one at -5.
    regions.convoysList.resize(5);
    regions.endMonthPending = true;
    campaign.capturedPrisoners = 900;
    regions.loadFrom(saved);
    token.LoadData(saved);
    regions.LoadCampaignStats();

    regions.saveTo(savedAgain);
    const std::vector<ConvoyRecord> convoys{{3, 0, 1, 72, 10, 20, 30}, {2, 1, 1, -5, 4, 5, 6}};
    EXPECT_EQ(savedAgain.convoysListData, convoys);
    EXPECT_FALSE(regions.endMonthPending);
    EXPECT_EQ(campaign.capturedPrisoners, 0);
}

TEST_F(RegionsTest, ACaptureJoinsTheRegionAndCostsMoreAfterARaid) {
    const auto prepared = [&](int number) -> CampaignIconsInteractions& {
        CampaignIconsInteractions& place = *map.settlement(number);
        place.defaultLocalGold = 100, place.defaultLocalSupplies = 40, place.defaultLocalEquipment = 10;
        return place;
    };
    CampaignIconsInteractions& leukanto = prepared(2);
    // A capture pays a quarter of each yield: 100 gives 25, 40 gives 10, and 10 gives 2.5, rounded
    // to the even 2.
    EXPECT_EQ(leukanto.RegionIsCaptured(6), (Resources{25, 10, 2}));
    EXPECT_EQ(leukanto.owner, SettlementOwner::Player);
    EXPECT_EQ(leukanto.iconFlag->sprite, leukanto.playerFlag);
    EXPECT_FALSE(leukanto.hasLocalBattle);
    EXPECT_EQ(campaign.senateSupport, 6);
    EXPECT_EQ(regions.captured[Iberia], 18);
    EXPECT_EQ(regions.compliance[Iberia], 46);

    CampaignIconsInteractions& raided = prepared(3);
    raided.alreadyRaided = true;
    // The cut has to come before the capture: yields of 100, 40 and 10 drop to 60, 24 and 6, and a
    // quarter of these is 15, 6 and 1.5, rounded to 2. The region also gains only the 60, so its
    // total is 100 + 60 = 160.
    raided.RaidEffectsOnRegionWealth();
    EXPECT_EQ(raided.RegionIsCaptured(4), (Resources{15, 6, 2}));
    EXPECT_EQ(regions.totalGold[Iberia], 160);
    EXPECT_EQ(regions.compliance[Iberia], 36);
    // 160 x 0.75 x 0.36 = 43.2, so the lower compliance after the raid is already in the income.
    EXPECT_EQ(treasury.goldIncome, 43);
}

}  // namespace
}  // namespace velmora
