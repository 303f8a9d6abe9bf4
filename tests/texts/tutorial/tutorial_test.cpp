/*
 * Plays the tutorial through the real game, from its first message to the battle at its last
 * settlement. The fixtures build on each other: one stops at the opening message, the next goes on
 * to deployment. Progress is read from tutorialStep in the LocalCampaignSave record, while taps on
 * named controls move it on. Fights are skipped by reloading the scene as a return from battle.
 */
#include "campaign/world/unit_campaign.h"
#include "driver/screen_survey.h"
#include "platform/record.h"
#include "platform/scenes.h"
#include "shell/state/assign_scene_to_load.h"
#include "shell/state/local_campaign_save.h"
#include "support/game_fixture.h"
#include "texts/tutorial/marker_behaviour.h"
#include "texts/tutorial/tutorial_steps.h"

namespace velmora {
namespace {

/// Starts at the tutorial's first message.
class TutorialOpeningTest : public GameTest {
protected:
    // The record must say that this is a tutorial before the scene is loaded, because the scene is
    // shared with another mode.
    TutorialOpeningTest() {
        game.until("ClickOn_AcceptStyle");
        record<LocalCampaignSave>().isTutorial = true;
        loadScene(toInt(SceneIndex::MarathonOrTutorial));
        game.until("ClickOn_NextMessage");
    }

    static int step() { return record<LocalCampaignSave>().tutorialStep; }
    void next(int times = 1) {
        while (times-- > 0) game.tap("ClickOn_NextMessage");
    }

    /// Skips the fight, and accepts the capture that follows it.
    void winTheBattle() {
        // A lesson may have stopped the clock, so it is set going again before the scene changes.
        setTimeScale(1);
        record<AssignSceneToLoad>().isReturnFromBattle = true;
        loadScene(toInt(SceneIndex::MarathonOrTutorial));
        game.until("ClickOn_AcceptCapturedRegion");
        EXPECT_FALSE(game.find("message_text")) << "the box makes way for the capture";
        game.tap("ClickOn_AcceptCapturedRegion");
    }

    /// Pages to the lesson's end. Each control must be marked and clear of the box on every screen.
    void readLesson() {
        // Ends at the first step that belongs to no lesson, so the same loop serves for each part
        // of the tutorial. It does nothing if no lesson is in progress.
        for (; lessonAt(step()); next()) {
            for (Vec2 screen : kAuditedScreens) {
                SCOPED_TRACE(fmt::format("step {} at {}x{}", step(), screen.x, screen.y));
                game.application().resize(screen);
                game.frame();
                EXPECT_EQ(game.audit(), std::vector<std::string>{});
                // A page that names no controls has no mark to check, but its layout has been
                // audited by now.
                if (pageAt(step()).controls.empty()) continue;
                const Node* marked = findFirst<MarkerBehaviour>()->target;
                // A failure here leaves readLesson only; the test that called it goes on.
                ASSERT_TRUE(marked);
                EXPECT_TRUE(marked->screenRect().intersection(game.find("message")->screenRect()).empty());
            }
        }
    }
};

/// Goes through the opening to the first message of deployment.
class TutorialTest : public TutorialOpeningTest {
protected:
    TutorialTest() {
        // Two taps finish the opening. The button is then awaited again, as deployment brings its
        // own first message.
        next(2);
        game.until("ClickOn_NextMessage");
    }
};

class TutorialLanguageSlow : public TutorialOpeningTest, public testing::WithParamInterface<int> {};

// Reads the four parts in order: opening, deployment, fight and what follows the capture. No unit
// is selected on the way, in contrast to the French run below, which selects units before reading.
TEST_P(TutorialLanguageSlow, EveryMessageFitsAndMarksAControlWithNothingSelected) {
    setInterfaceLanguage(static_cast<Language>(GetParam()));
    readLesson();
    game.until("ClickOn_NextMessage");
    readLesson();
    game.tap("ClickOn_StartBattle");
    readLesson();
    winTheBattle();
    readLesson();
    EXPECT_EQ(step(), TutorialStep::LessonsOver);
}

// Range leaves out its end, so the parameters run from 0 to kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialLanguageSlow, testing::Range(0, kLanguageCount));

TEST_F(TutorialTest, TheMarkerLeadsFromAUnitToItsMessengers) {
    game.tap("ClickOn_StartBattle");
    next(3);
    game.frame();
    // A reference to the marker's own target, not a copy: after the tap it shows the new target
    // without another search.
    const Ref<Node>& marked = findFirst<MarkerBehaviour>()->target;
    ASSERT_TRUE(marked);
    game.tapScreen(marked->screenRect().centre());
    game.frame();
    EXPECT_EQ(marked->name, "text_availableMessengers");
}

TEST_F(TutorialTest, EveryLessonMarksItsControlsAndLeavesThemClear) {
    setInterfaceLanguage(Language::French);
    // The lesson is read with units selected, so the marks and the box are tested against the
    // controls that a selection brings up.
    game.tap("ClickOn_SelectAll");
    game.tap("ClickOn_CM:0");
    next();
    readLesson();
    game.tap("ClickOn_Deselect");
    game.tap("ClickOn_StartBattle");
    game.tapWorld({-10, -4.9f});
    readLesson();
    winTheBattle();
    readLesson();
    EXPECT_EQ(step(), TutorialStep::LessonsOver);
}

// Ten taps run past the lesson's end and the box disappears. Maximizing brings back step 13; one
// step back gives 12, and closing and reopening the box must keep that 12.
TEST_F(TutorialTest, AFinishedLessonReopensAtItsLastMessage) {
    EXPECT_FALSE(game.canTap("ClickOn_PreviousMessage"));
    next(10);
    EXPECT_FALSE(game.find("message_text"));
    game.tap("ClickOn_MaximizeTutorial");
    EXPECT_EQ(step(), 13);
    game.tap("ClickOn_PreviousMessage");
    game.tap("ClickOn_MinimizeTutorial");
    game.tap("ClickOn_MaximizeTutorial");
    EXPECT_EQ(step(), 12);
}

// Three taps leave the deployment lesson unfinished and the box is minimized. Starting the battle
// must still jump to the Fighting step, reopen the box and stop the clock.
TEST_F(TutorialTest, StartingTheFightEarlyGoesOnToItsLessonInAPause) {
    next(3);
    game.tap("ClickOn_MinimizeTutorial");
    game.tap("ClickOn_StartBattle");
    EXPECT_EQ(step(), TutorialStep::Fighting);
    EXPECT_TRUE(game.find("message_text"));
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(TutorialTest, ASavedTutorialLoadsOnItsOwnMapAndLeadsToTheLastBattle) {
    winTheBattle();
    game.tap("ClickOn_Options");
    game.tap("ClickOn_SaveGame");
    game.restart();
    game.until("ClickOn_AcceptStyle");
    // Tells the loader to read a save instead of starting anew. It is set after the restart, which
    // begins a fresh run, and before the scene that reads it.
    record<AssignSceneToLoad>() = {.isNewGame = false, .loaderId = "0"};
    loadScene(toInt(SceneIndex::Campaign));

    game.until("ClickOn_NextSettlementShowMenu");
    EXPECT_EQ(findFirst<Unit_Campaign>()->playerIconPosition, kFirstTutorialSettlement);
    game.tap("ClickOn_NextSettlementShowMenu");
    game.wait(1);
    game.tap("ClickOn_NextSettlementMove");
    game.until("ClickOn_StartBattle", 60);
    game.tap("ClickOn_StartBattle");
    // The destination is the last settlement, where the tutorial has no more to say: no box
    // appears and the clock runs.
    EXPECT_EQ(record<LocalCampaignSave>().playerIconPosition, kLastTutorialSettlement);
    EXPECT_FALSE(game.find("message_text"));
    EXPECT_EQ(timeScale(), 1);
}

}  // namespace
}  // namespace velmora
