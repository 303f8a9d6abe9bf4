/*
 * Plays marathon levels through the real screens and battles, and checks the points, what is
 * saved, the fit of the screens and the scripts of the five boss levels. A boss script waits
 * behind a message that stops the game's time, so the tests wait for the message, accept it and
 * then measure what happens by the clock. The parameterised tests repeat each script for several
 * places and paces of the player's army, because the enemy answers to where the player stands.
 */
#include "battle/scenarios/marathon/boss_events.h"
#include "battle/scenarios/marathon_fixture.h"
#include "driver/screen_survey.h"
#include "platform/camera.h"
#include "platform/ui/node.h"

namespace velmora {
namespace {

using enum UnitType;

class MarathonSceneSlow : public MarathonSceneTest {
protected:
    // The message comes some time into the fight, hence the long limit. Time stands still until it
    // is accepted.
    void acceptBossMessage() {
        game.until("bossMsgObj", 75);
        game.tap("ClickOn_AcceptBossMessage");
    }

    // Only the units that carry the boss mark; the level's ordinary army is left out.
    static UnitGroup horde() { return enemyUnits().where(&UnitMovement::isBoss); }

    // An empty group fails. Without that check a group whose units have all fallen would satisfy
    // every test, as 0 equals 0.
    static bool all(const UnitGroup& group, const UnitGroup::Test& test) {
        return !group.standing().empty() && group.standing().where(test).size() == group.standing().size();
    }
    static bool any(const UnitGroup& group, const UnitGroup::Test& test) { return !group.where(test).empty(); }
};

TEST_F(MarathonSceneSlow, AVictoryIsCountedUpOnTheNextLevelAndOutlastsARestart) {
    // Healing the LI from 400 soldiers costs 2 of the 5 points, which leaves 3.
    openLevel(0, {{HQ, 1000, 0}, {LI, 400, 0}}, 5);
    game.tap("ClickOn_Me#2");
    game.tap("ClickOn_HealSingleUnit");
    EXPECT_EQ(game.textOf("text_availablePoints"), "3");
    startFight();
    destroyAll(game, registry.enemyUnitsList);
    game.tap("ClickOn_V_NextBattle");

    game.until("marathonMainScreen");
    EXPECT_EQ(game.textOf("text_nextLevel"), "Level 2");
    // The sum is counted up before the player's eyes: it has gone from 3 to 4 when first read and
    // needs the next seconds to reach its end.
    EXPECT_EQ(game.textOf("text_availablePoints"), "4");
    game.wait(3);
    // Sixteen for the level, five for losing nobody and three for an untouched camp.
    EXPECT_EQ(game.textOf("text_availablePoints"), "27");

    // Neither what is bought now nor the defeat is saved.
    game.tap("ClickOn_RecruitNewUnits:0");
    startFight();
    destroyAll(game, registry.playerUnitsList);
    game.tap("ClickOn_D_SeeMarathonStats");
    EXPECT_EQ(game.textOf("_marStatsTexts:0"), "2");
    EXPECT_EQ(game.textOf("_marStatsTexts:4"), "1");
    game.tap("ClickOn_D_MainMenu");

    game.restart();
    game.until("ClickOn_AcceptStyle");
    // Fetched again after the restart, since the fixture's reference was taken before it.
    const auto& loaded = record<LocalCampaignSave>();
    const MarathonStats& stats = loaded.marathonStats[Faction::Velmora];
    // The 27 points from before the recruit was paid for, and level 1, which the screen showed as
    // "Level 2".
    EXPECT_EQ(stats[MarathonStat::SavedPoints], 27);
    EXPECT_EQ(stats[MarathonStat::SavedLevel], 1);
    EXPECT_EQ(loaded.list_MarathonArmy[Faction::Velmora], (std::vector<UnitData>{{HQ, 1000, 0}, {LI, 1000, 0}}));
    EXPECT_EQ(loaded._mar_hasData, (PerPlayableFaction<bool>{true}));
}

TEST_F(MarathonSceneSlow, ItsScreensFitAFullArmyAtEverySizeAndInEveryLanguage) {
    const auto audit = [this] {
        // Counts down so that each audit leaves the interface in language 0 for the steps that
        // follow.
        for (int language = kLanguageCount - 1; language >= 0; --language) {
            setInterfaceLanguage(static_cast<Language>(language));
            for (const Vec2& size : kAuditedScreens) {
                game.application().resize(size);
                // Lets a frame pass so that the screen is laid out for the new language and size
                // before it is audited.
                game.frame();
                EXPECT_EQ(game.audit(), std::vector<std::string>{}) << language << " at " << size.x << "x" << size.y;
            }
        }
    };
    // With the HQ these are 29 units, so a single recruit fills the army and its button
    // disappears.
    std::vector army(28, UnitData(EL, 300, 5001));
    army.emplace_back(HQ, 1000, 0);
    openLevel(24, army, 250);
    game.tap("ClickOn_Me");
    audit();
    // Measured after the audit, at the same size and in the same language as the second reading,
    // so only the missing recruit button can shift it.
    const Rect battleButton = game.find("ClickOn_StartMarathonBattle")->screenRect();
    game.tap("ClickOn_RecruitNewUnits:4");
    EXPECT_FALSE(game.find("ClickOn_RecruitNewUnits:4"));
    EXPECT_NEAR(game.find("ClickOn_StartMarathonBattle")->screenRect().min.y, battleButton.min.y, 10);
    audit();

    startFight();
    game.until("bossMsgObj");
    audit();
    acceptBossMessage();
    destroyAll(game, registry.playerUnitsList);
    audit();
    game.tap("ClickOn_D_SeeMarathonStats");
    audit();
}

TEST_F(MarathonSceneSlow, ClosingTheOptionsDoesNotEndABossMessagesPause) {
    openLevel(4);
    startFight();
    game.until("bossMsgObj", 75);
    game.tap("ClickOn_Options");
    game.tap("ClickOn_O_Resume");
    // Once the message is accepted a horde is there within a second or two, so five seconds
    // without one show that the script is still waiting.
    game.wait(5);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(horde().empty());
}

TEST_F(MarathonSceneSlow, NoHordeFollowsAnEarlyVictory) {
    openLevel(9);
    startFight();
    // Short enough that the enemy falls before the boss's message is due; the minute after it
    // gives the script ample time to start by mistake.
    game.wait(2);
    destroyAll(game, registry.enemyUnitsList);
    game.wait(60);
    EXPECT_FALSE(game.find("bossMsgObj"));
    EXPECT_TRUE(registry.enemyUnitsList.empty());
}

/// The player's army stands to the left, in the middle or to the right, and holds or advances.
class BossScriptSlow : public MarathonSceneSlow, public testing::WithParamInterface<std::tuple<int, MoveMode>> {
protected:
    void meet(int level) {
        // Very experienced veterans, so that the player's side lasts through the longest scripts.
        openLevel(level, veterans(181000));
        startFight(3.5f * static_cast<float>(side), std::get<1>(GetParam()));
        game.until("bossMsgObj", 75);
        game.wait(1);
        EXPECT_EQ(timeScale(), 0);
        EXPECT_TRUE(horde().empty());
        // Taken while the horde is still absent, so this group holds the level's own army and none
        // of the units the script brings in.
        army = enemyUnits();
        acceptBossMessage();
    }

    /// The wing on the player's side withdraws behind the lines.
    void expectSwing(const UnitGroup& left, const UnitGroup& right) {
        // Both heights are read before the wait, as the groups give their present centre at each
        // call. Withdrawing means a growing y. With the player in the middle neither wing may fall
        // back by more than 1.
        const float leftY = left.centre().y, rightY = right.centre().y;
        game.wait(side == 0 ? 3 : 9);
        EXPECT_EQ(left.centre().y > leftY + 1, side < 0);
        EXPECT_EQ(right.centre().y > rightY + 1, side > 0);
    }

    const int side = std::get<0>(GetParam());
    UnitGroup army;
};

TEST_P(BossScriptSlow, TheGaulsArriveInViewAndThenTheirCampEmpties) {
    meet(4);
    game.wait(1.5f);
    EXPECT_EQ(horde().ofType(LI).size(), 17u);
    // The level's 8 units and the 17 that arrive, at 1000 soldiers each.
    EXPECT_EQ(registry.enemySoldierBB, 25000);
    EXPECT_LT(distance(mainCamera()->object().position(), horde().centre()), 2);
    EXPECT_TRUE(any(army, &UnitMovement::defendsCamp));
    game.wait(27);
    EXPECT_FALSE(any(army, &UnitMovement::defendsCamp));
}

TEST_P(BossScriptSlow, TheIberiansComeInTwoWavesAndThenAllRun) {
    meet(9);
    game.wait(2);
    EXPECT_EQ(horde().size(), 6u);
    EXPECT_LT(distance(mainCamera()->object().position(), horde().centre()), 2);
    game.wait(4);
    // Six seconds after the message the second wave is in: 8 units of the level and 18 of the
    // horde make the 26000 soldiers.
    EXPECT_EQ(horde().ofType(HI).size(), 12u);
    EXPECT_EQ(registry.enemySoldierBB, 26000);
    game.wait(10.5f);
    EXPECT_TRUE(all(enemyUnits(), [](auto& unit) { return unit.moveMode == MoveMode::Run; }));
}

TEST_P(BossScriptSlow, TheMassaliansKeepToTheirWalls) {
    meet(14);
    EXPECT_EQ(timeScale(), 1);
    // Whoever has no post on the walls waits behind them.
    EXPECT_TRUE(all(army, [](auto& unit) { return unit.isSiegeDefender || unit.isReserve; }));
    game.wait(30);
    // The level's own 27 units make this sum, so no horde has joined them.
    EXPECT_EQ(registry.enemySoldierBB, 27000);
    EXPECT_TRUE(any(army, &UnitMovement::isSiegeDefender));
    EXPECT_TRUE(all(army, [](auto& unit) { return unit.position().y > 0; }));
}

TEST_P(BossScriptSlow, TheRomansFeedInOneLineAfterTheOther) {
    meet(19);
    const auto isLeft = [](auto& unit) { return unit.position().x < kFieldCentre.x; };
    const UnitGroup mounted = army.ofType(LC) + army.ofType(HC);
    // Both lines consist of LI and can only be told apart by their depth on the field; the lower y
    // is nearer the player. They are sorted here, before the script moves them.
    const UnitGroup hastati = army.ofType(LI).where([](auto& unit) { return unit.position().y < 4.5f; });
    const UnitGroup principes = army.ofType(LI).where([](auto& unit) { return unit.position().y > 4.5f; });
    expectSwing(mounted.where(isLeft), mounted.where(std::not_fn(isLeft)));

    // Units that vanish must move the script on as surely as units that are worn down.
    game.wait(20);
    army.ofType(S).each([](UnitMovement& unit) { unit.ReceiveDamage(1e6f, false, false); });
    // The waits follow the script's order: the front line falls back, then the second, and by then
    // the HI must be running. An assertion ends the test at the first step that fails to come,
    // instead of waiting out the next limit too.
    ASSERT_TRUE(game.runUntil([&] { return any(hastati, &UnitMovement::isMoveBack); }, 400));
    ASSERT_TRUE(game.runUntil([&] { return any(principes, &UnitMovement::isMoveBack); }, 400));
    EXPECT_TRUE(all(army.ofType(HI), [](auto& unit) { return unit.moveMode == MoveMode::Run; }));
}

TEST_P(BossScriptSlow, VelmoraSendsElephantsAndThenYieldsInTheCentre) {
    meet(24);
    const UnitGroup centre = army.ofType(LI).where([](auto& unit) { return unit.position().y < 5.5f; });
    const UnitGroup elephants = army.ofType(EL);
    // Here each wing has its own type, LC on the left and HC on the right, so no split by x is
    // needed.
    expectSwing(army.ofType(LC), army.ofType(HC));

    // The elephants must first be half a unit ahead of the centre, towards the player, before the
    // centre's retreat is awaited.
    ASSERT_TRUE(game.runUntil([&] { return elephants.centre().y < centre.centre().y - 0.5f; }, 200));
    ASSERT_TRUE(game.runUntil([&] { return all(centre, &UnitMovement::isMoveBack); }, 200));
}

// Three sides times two paces make six runs of each script. A side of -1 moves the army 3.5 to the
// left.
INSTANTIATE_TEST_SUITE_P(Sides, BossScriptSlow,
                         testing::Combine(testing::Values(-1, 0, 1), testing::Values(MoveMode::Hold, MoveMode::Walk)));

}  // namespace
}  // namespace velmora
