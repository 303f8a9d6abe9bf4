/*
 * Moves the campaign camera through its glides, the battle zoom, the map view and the cinematic
 * keys, and compares position and size after a wait. Glides and the map view are routines that the
 * host runs, so nothing moves until frames pass. The map view lasts until its flag is cleared,
 * then glides home and calls back.
 */
#include "campaign/world/world_fixture.h"
#include "platform/ui/canvas.h"

namespace velmora {
namespace {

class CampaignCameraTest : public WorldTest {
protected:
    Vec2 position() const { return camera.object().position(); }
    float size() const { return camera.cam->orthographicSize; }
    void openMapView() {
        host.startRoutine(camera.MapMovement([this] { ++closings; }));
        game.wait(2.1f);
    }

    int closings = 0;
};

TEST_F(CampaignCameraTest, GlidesAheadAndBack) {
    const Vec2 home = position(), ahead = home + Vec2{0.5f, 1};
    camera.AssignSettlementsPositions(ahead);
    for (bool toNext : {true, false}) {
        host.startRoutine(camera.NextAndCurrentSettCamera(toNext));
        game.wait(0.7f);
        EXPECT_EQ(camera.isOnNextSett, toNext);
        EXPECT_LT(distance(position(), toNext ? ahead : home), 0.02f);
    }
}

TEST_F(CampaignCameraTest, ZoomsOntoTheArmyAndThenAsksForTheBattle) {
    camera.StartZoomingToBattle();
    game.wait(3.5f);
    EXPECT_EQ(host.battleLoads, 0);
    game.wait(1);
    EXPECT_EQ(host.battleLoads, 1);
    EXPECT_EQ(position(), token.object().position());
}

TEST_F(CampaignCameraTest, TheMapViewStaysOnTheMapAndReturnsToTheArmy) {
    standAt(24);
    const Vec2 home = position();
    openMapView();
    EXPECT_EQ(size(), 16);
    EXPECT_EQ(position(), Vec2(home.x, -11));

    game.dragScreen({500, 900}, {750, 1400});
    // The camera moves against the drag, one unit for 125 pixels: 250 across gives -2, and 500 up
    // takes -11 to -15.
    EXPECT_LT(distance(position(), Vec2(home.x - 2, -15)), 0.01f);
    game.pinch(300);
    EXPECT_NEAR(size(), 13, 0.01f);
    // A pinch changes the size by one for each 100 pixels, so five of these would reach 13 + 15 =
    // 28, but the size stops at 26.
    for (int i = 0; i < 5; ++i) game.pinch(-300);
    EXPECT_EQ(size(), 26);

    // Clearing this flag is what ends the map view routine. The closing callback must then come
    // exactly once.
    camera.isOnMapMovement = false;
    game.wait(2.2f);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(size(), 4);
    EXPECT_EQ(position(), home);
}

TEST_F(CampaignCameraTest, AViewWiderThanTheMapRestsOnItsMiddle) {
    game.application().resize({1920, 1080});
    openMapView();
    camera.cam->orthographicSize = 26;
    // The second frame proves that the middle is a resting point and that the camera does not
    // swing between the limits of the two map edges.
    for (int frame = 0; frame < 2; ++frame) {
        game.frame();
        EXPECT_EQ(position().x, 31.5f);
    }
}

TEST_F(CampaignCameraTest, TheCinematicKeysHideTheInterfaceAndMoveOnceSwitchedOn) {
    const Canvas& canvas = createCanvas("Screens");
    game.key(Key::Space);
    EXPECT_EQ(canvas.alpha, 0);
    game.key(Key::Space);
    EXPECT_EQ(canvas.alpha, 1);

    const Vec2 home = position();
    // This key does nothing until Backspace has switched the movement on, whereas Space hides and
    // shows the interface without it.
    game.key(Key::D, 1);
    EXPECT_EQ(position(), home);
    game.key(Key::Backspace);
    game.key(Key::D, 2);
    EXPECT_NEAR(position().x - home.x, 0.2f, 0.03f);
    game.key(Key::Plus, 2);
    EXPECT_NEAR(size(), 3.8f, 0.03f);
}

}  // namespace
}  // namespace velmora
