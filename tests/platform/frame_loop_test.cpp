/*
 * Checks in what order a frame runs its phases, routines and delayed calls, and what pausing,
 * deactivation, destruction and a scene change do to them. A Diarist appends one letter for each
 * thing that happens to it, so a whole sequence is compared as a single string. Tests start
 * routines or calls on it, advance the game by frames or seconds, and filter the diary where other
 * letters would be noise.
 */
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/scenes.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using FrameLoop = EmptySceneTest;

/// Writes a letter for everything that happens to it.
struct Diarist : Behaviour {
    std::string diary;
    RoutineHandle routine;

    void onCreate() override { diary += 'C'; }
    void onStart() override { diary += 'S'; }
    void onFixedUpdate() override { diary += 'F'; }
    void onUpdate() override { diary += 'U'; }
    void onLateUpdate() override { diary += 'L'; }
    void call() { diary += 'c'; }
    void otherCall() { diary += 'o'; }

    // Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
    Routine after(Wait wait, char letter) {
        co_await wait;
        diary += letter;
    }
    // Needs its own handle stored in routine before it first resumes. Stopping takes hold at the
    // next co_await, so '2' is still written and '3' is not.
    Routine stopsItself() {
        co_await after(nextFrame(), '1');
        stopRoutine(routine);
        diary += '2';
        co_await nextFrame();
        diary += '3';
    }
    std::string only(std::string_view letters) const {
        std::string kept = diary;
        std::erase_if(kept, [&](char letter) { return letters.find(letter) == std::string_view::npos; });
        return kept;
    }
};

Diarist& makeDiarist() {
    return createObject("diarist").add<Diarist>();
}

TEST_F(FrameLoop, RunsItsPhasesInOrder) {
    Diarist& diarist = makeDiarist();
    game.frame();
    // The first frame brings no fixed step, hence no F.
    EXPECT_EQ(diarist.diary, "CSUL");

    diarist.diary.clear();
    diarist.startRoutine(diarist.after(endOfFrame(), 'e'));
    diarist.startRoutine(diarist.after(nextFrame(), 'r'));
    diarist.startRoutine(diarist.after(nextFixedStep(), 'f'));
    diarist.callAfter(0, &Diarist::call);
    game.frame();
    // This frame holds two fixed steps, and f lands between them because its routine resumes after
    // the first. The call with no delay and the next-frame routine follow the update, and e comes
    // after the late update.
    EXPECT_EQ(diarist.diary, "FfFUcrLe");
}

TEST_F(FrameLoop, ARoutineStoppedFromInsideEndsAtItsNextWait) {
    Diarist& diarist = makeDiarist();
    diarist.routine = diarist.startRoutine(diarist.stopsItself());
    game.wait(1);
    EXPECT_EQ(diarist.only("123"), "12");
    EXPECT_FALSE(diarist.routine.running());
}

TEST_F(FrameLoop, APauseHoldsGameTimeButNotFrames) {
    Diarist& diarist = makeDiarist();
    setTimeScale(0);
    diarist.startRoutine(diarist.after(seconds(0.5f), 's'));
    diarist.startRoutine(diarist.after(nextFrame(), 'r'));
    diarist.callAfter(0.1f, &Diarist::call);
    game.wait(2);
    EXPECT_EQ(diarist.only("Fsrc"), "r");

    setTimeScale(2);
    game.wait(0.3f);
    // The clock of wait runs on during a pause, but game time does not. At double speed 0.3
    // seconds give 0.6 of game time, enough for the call due at 0.1 and then the routine due at
    // 0.5.
    EXPECT_EQ(diarist.only("src"), "rcs");
}

TEST_F(FrameLoop, CallsRepeatUntilTheyAreCancelledByName) {
    Diarist& diarist = makeDiarist();
    diarist.callRepeating(0.5f, 1, &Diarist::call);
    diarist.callAfter(4, &Diarist::otherCall);
    game.wait(3);
    diarist.cancelCall(&Diarist::call);
    game.wait(3);
    // Calls fall at 0.5, 1.5 and 2.5 seconds, and the cancellation at 3 comes before the one at
    // 3.5. The other call, due at 4, is untouched.
    EXPECT_EQ(diarist.only("co"), "ccco");
}

TEST_F(FrameLoop, DeactivationEndsRoutinesButNotCalls) {
    Diarist& diarist = makeDiarist();
    diarist.startRoutine(diarist.after(seconds(1), 'r'));
    diarist.callAfter(1, &Diarist::call);
    diarist.object().setActive(false);
    // An inactive object refuses new routines and returns an empty handle.
    EXPECT_FALSE(diarist.startRoutine(diarist.after(nextFrame(), 'x')));
    diarist.object().setActive(true);
    game.wait(2);
    // Reactivation does not revive the ended routine, while the call still arrives at its second.
    EXPECT_EQ(diarist.only("rcx"), "c");
}

TEST_F(FrameLoop, AStallDoesNotUseUpASoundThatHasJustBegun) {
    auto& source = createObject("speaker").add<AudioSource>();
    source.clip = AudioClip("sounds/GoldSound");
    source.play();
    // One frame longer than the entire clip stands for the stall; the ordinary frame after it must
    // still find the sound playing.
    game.application().frame(source.clip.length() + 1);
    game.frame();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(FrameLoop, HandlesGoNullWithTheirObjectAndWithTheScene) {
    Object& parent = createObject("parent");
    const Ref<Diarist> child = parent.createChild("child").add<Diarist>();
    const Ref<Object> bystander = createObject("bystander");
    bool called = false;
    child->callAfter(1, [&] { called = true; });

    parent.destroy();
    // Destruction is deferred: the handle stays valid right after destroy() and goes null once
    // frames have run. The call due at one second is dropped with its object.
    EXPECT_TRUE(child);
    game.wait(2);
    EXPECT_FALSE(child);
    EXPECT_FALSE(called);
    EXPECT_TRUE(bystander);

    loadScene(0);
    game.frame();
    EXPECT_FALSE(bystander);
}

}  // namespace
}  // namespace velmora
