/*
 * Plays the campaign from first start to victory or defeat through the controls on screen.
 * advanceToBattle() repeats step() until the battle scene is active, and destroy() then starts the
 * battle and wipes out the side it is given. Destroying the enemy each time leads along the road
 * to the closing statistics; destroying the player's army once leads back to the menu and the
 * autosave. Screens are audited at several sizes along the way.
 */
#include "battle/units/unit_movement.h"
#include "battle/units/units_list_battle.h"

#include "driver/screen_survey.h"
#include "driver/tap_through.h"
#include "platform/scenes.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/campaign_statistics.h"
#include "support/campaign_fixture.h"
#include "widgets/localized.h"

namespace velmora {
namespace {

/// The whole game from its first frame, played by taps in each language. Only the battles' outcomes are fixed, so
/// that no change of balance can break it.
class RoadToRomeSlowTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        passFirstStart(game);
        game.tap("ClickOn_Settings");
        // The parameter is the number of taps on the next language, so 0 keeps the one the game
        // starts with.
        for (int language = 0; language < GetParam(); ++language) game.tap("ClickOn_NextLanguage");
        tapThrough(game, {"ClickOn_SettingsAccept", "ClickOn_PlayCampaign", "ClickOn_ChooseDifficulty",
                          "ClickOn_Difficulty:1"});
        game.until("ClickOn_Options");
    }

    static int settlement() { return record<LocalCampaignSave>().playerIconPosition; }
    static bool inBattle() { return activeSceneIndex() == toInt(SceneIndex::Battle); }

    // Leaves the game at the last size of the list, and play goes on at that size. Faults are
    // added without stopping, so one run reports them for all sizes.
    void auditAtEverySize() {
        for (Vec2 screen : kAuditedScreens) {
            game.application().resize(screen);
            game.frame();
            for (const std::string& fault : game.audit()) ADD_FAILURE() << "at " << settlement() << ": " << fault;
        }
    }

    /// Takes the first step on offer, as one who reads every message, raids and captures would.
    void step() {
        // The order is a priority, as only the first target that can be tapped is used: open
        // messages come before the buttons that open more, and marching comes last. Move stands
        // before ShowMenu because both can be tapped while the menu is open.
        static constexpr const char* kSteps[] = {
            "ClickOn_AddRFTtroops",       "ClickOn_PrisonersDecision:1", "ClickOn_AcceptCapturedRegion",
            "ClickOn_RaidResultsAccept",  "ClickOn_ExitConvoyMessage",   "ClickOn_ExitEventMessage",
            "ClickOn_ExitRegionsWS",      "ClickOn_ExitSkillsWS",        "ClickOn_ExitNewEquipMessage",
            "ClickOn_LeftScreenButton:0", "ClickOn_LeftScreenButton:2",  "ClickOn_LeftScreenButton:4",
            "ClickOn_LeftScreenButton:5", "ClickOn_LeftScreenButton:6",  "ClickOn_RaidRegion",
            "ClickOn_CaptureRegion_QM",   "ClickOn_NextSettlementMove",  "ClickOn_NextSettlementShowMenu"};
        game.wait(2);
        for (const char* target : kSteps) {
            if (!game.canTap(target)) continue;
            if (game.canTap("ClickOn_Convoy:0")) game.tap("ClickOn_Convoy:0");
            auditAtEverySize();
            // Asked again because opening a convoy or resizing the screen may have put the target
            // out of reach; the next step then looks afresh.
            if (game.canTap(target)) game.tap(target);
            return;
        }
    }

    void advanceToBattle() {
        for (int steps = 0; !inBattle(); ++steps) {
            // Ends a run in which no step leads on, which would otherwise loop for ever.
            ASSERT_LT(steps, 400) << "stuck at " << settlement();
            step();
        }
    }

    // The pointer to member chooses whose list is destroyed. An ambush by the player has a
    // deployment to end and then a battle to start, other battles have only the start, and a
    // battle in which the player is ambushed begins with neither tap.
    void destroy(UnitList UnitsListBattle::*side) {
        const BattleType type = record<LocalCampaignSave>().battleType;
        if (type == BattleType::PlayerAmbushes) {
            game.until("ClickOn_EndDeploy");
            game.tap("ClickOn_EndDeploy");
        }
        if (type != BattleType::PlayerAmbushed) {
            game.until("ClickOn_StartBattle", 200);
            game.tap("ClickOn_StartBattle");
        }
        game.wait(2);
        ASSERT_TRUE(game.runUntil(
            [&] {
                // Walks a copy of the list, since a death may change the original during the loop,
                // and skips empty entries. The blow is repeated until the end screen appears, so
                // one round of damage need not finish the battle.
                for (UnitMovement* unit : UnitList(record<UnitsListBattle>().*side))
                    if (unit) unit->ReceiveDamage(1e6f, false, false);
                return game.find("UI_B_EndBattleScreen") != nullptr;
            },
            120))
            << "battle " << settlement();
        game.wait(2);
        auditAtEverySize();
    }
};

TEST_P(RoadToRomeSlowTest, TwentyVictoriesLeadToTheStatisticsAndTheCredits) {
    int battles = 0;
    while (!record<AssignSceneToLoad>().isEndGame) {
        // A fatal failure inside a helper returns only from that helper; this wrapper is what
        // stops the test as well.
        ASSERT_NO_FATAL_FAILURE(advanceToBattle());
        ASSERT_NO_FATAL_FAILURE(destroy(&UnitsListBattle::enemyUnitsList));
        game.tap("ClickOn_ExitCampaignBattle");
        game.wait(0.5f);
        ++battles;
    }
    EXPECT_EQ(battles, 20);
    EXPECT_EQ(settlement(), kLastSettlement);
    // One less than the 11 + 15 + 8 + 20 = 54 settlements held in the four regions.
    EXPECT_EQ(record<CampaignStatistics>().regionsCaptured, 53);
    EXPECT_EQ(record<RegionsManager>().capturedSettlements, (PerRegion<int>{11, 15, 8, 20}));
    auditAtEverySize();
    game.tap("ClickOn_O_MainMenu");
    game.until("text_Credits");
}

TEST_P(RoadToRomeSlowTest, ADefeatLeadsToTheMenuAndTheAutosaveStillLoads) {
    ASSERT_NO_FATAL_FAILURE(advanceToBattle());
    ASSERT_NO_FATAL_FAILURE(destroy(&UnitsListBattle::playerUnitsList));
    game.tap("ClickOn_ShowCampaignStats");
    auditAtEverySize();
    game.tap("ClickOn_O_MainMenu");
    tapThrough(game, {"ClickOn_PlayCampaign", "ClickOn_OpenLoadScreen", "ClickOn_LoadCampaign:1"});
    game.until("ClickOn_NextSettlementShowMenu");
    EXPECT_EQ(settlement(), 1);
    // The army is whole again, so the save loaded here does not carry the losses of the battle.
    EXPECT_EQ(findFirst<ArmyResources>()->playerArmy.size(), 8u);
}

// The range leaves out its upper end, so the parameters run from 0 to kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(Languages, RoadToRomeSlowTest, testing::Range(0, kLanguageCount));

}  // namespace
}  // namespace velmora
