/*
 * Governs the regions from their screen and checks the figures that follow from the upkeep slider
 * and the governor. The fixture loads the campaign scene itself, and the tests write straight into
 * the shared RegionsManager record before opening the screen, then read back both the texts and
 * the record. The last test follows the regions' income into the logistics screen.
 */
#include "campaign/screens/regions_screen.h"

#include "campaign/world/army_resources.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "platform/scenes.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using enum Region;

class GovernmentTest : public EmptySceneTest {
protected:
    GovernmentTest() {
        loadScene(toInt(SceneIndex::Campaign));
        game.until("ClickOn_RegionsList");
    }

    /// The effects on tribute, compliance and bandits.
    std::string effects() const {
        return game.textOf("UI_LO_RL_tributeGrowth") + " " + game.textOf("UI_LO_RL_complianceGrowth") + " " +
               game.textOf("UI_LO_RL_banditsGrowth");
    }
    void appoint(int candidate) {
        game.tap("ClickOn_GeneralsListScreen");
        game.tap("ClickOn_General:" + std::to_string(candidate));
    }

    // Member initialisers run before the constructor's body, so this reference is bound before the
    // scene is loaded and relies on the record outliving that load.
    RegionsManager& regions = record<RegionsManager>();
};

TEST_F(GovernmentTest, TheSliderAndTheGovernorSetTributeAndGrowth) {
    regions.totalGold[Iberia] = 200;
    game.tap("ClickOn_RegionsList");
    EXPECT_EQ(effects(), "-25% +0% 0%");
    game.slide("slider_upkeed", 1);
    EXPECT_EQ(effects(), "+0% -20% +10%");
    EXPECT_EQ(game.textOf("UI_LO_RL_goldInc"), "92");

    game.slide("slider_upkeed", 0.5f);
    appoint(17);
    EXPECT_EQ(effects(), "-45% +10% -20%");
    EXPECT_EQ(regions.complianceGroth[Iberia], 10);
    EXPECT_EQ(regions.banditGrowth[Iberia], -20);
    // A full slider gave 92 with no loss of tribute; 45% less is 50.6, kept as 51.
    EXPECT_EQ(regions.goldInc[Iberia], 51);
}

TEST_F(GovernmentTest, PagesCycleThroughTheRegionsReachedAndKeepTheirOwnSettings) {
    regions.AssignCurrentRegion(Gaul);
    game.tap("ClickOn_RegionsList");
    game.slide("slider_upkeed", 0.9f);
    // Only Iberia and Gaul take part in the cycle, so going on from Gaul wraps round to Iberia.
    game.tap("ClickOn_NextRegion");
    EXPECT_EQ(game.textOf("UI_LO_RL_regionName"), "Iberia");
    EXPECT_EQ(game.textOf("UI_LO_RL_timeX"), "2 months");
    game.tap("ClickOn_PreviousRegion");
    EXPECT_EQ(regions.totalUpkeep, (PerRegion<float>{0.75f, 0.9f, 0.75f, 0.75f}));
    // Tribute is down by the tenth that the slider lacks. 0.9 lies three fifths of the way from
    // 0.75, where growth is zero, to 1, where it is -20% and +10%; three fifths of those are -12%
    // and +6%.
    EXPECT_EQ(effects(), "-10% -12% +6%");
}

TEST_F(GovernmentTest, OnlyMenWithoutAPostCanBeNamed) {
    // Gives candidate 0 a post in the army, which must keep him off the list of possible
    // governors.
    record<LocalCampaignSave>().selectedOfficer[OfficerPost::Cavalry] = 0;
    game.tap("ClickOn_RegionsList");
    appoint(1);
    appoint(2);
    game.tap("ClickOn_GeneralsListScreen");
    EXPECT_FALSE(game.find("ClickOn_General:0"));
    EXPECT_TRUE(game.find("ClickOn_General:1")) << "a governor who is replaced is free again";
    EXPECT_FALSE(game.find("ClickOn_General:2"));
}

TEST_F(GovernmentTest, LogisticsAddSupplyLinesToTheTotalOnly) {
    regions.goldInc = {60, 40, 0, 0};
    record<ArmySkills>().armySkillsModifiers[ArmySkill::SupplyLines] = 1.05f;
    game.tap("ClickOn_Logistics");
    EXPECT_EQ(game.textOf("Lo_Inc_Gold_Region:1"), "40");
    // 60 + 40 is 100, and the skill's 1.05 makes it 105; the region's own row above still shows
    // its plain 40.
    EXPECT_EQ(game.textOf("Lo_Inc_Gold_Total"), "105");
    EXPECT_EQ(game.textOf("Lo_Bal_Gold"), std::to_string(105 - findFirst<ArmyResources>()->goldExpense));
}

}  // namespace
}  // namespace velmora
