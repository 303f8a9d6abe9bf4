#include "campaign/world/camera_script.h"
#include "driver/tap_through.h"
#include "platform/device.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/texture.h"
#include "platform/scenes.h"
#include "support/game_fixture.h"

#include <thread>

namespace velmora {
namespace {

/// What a phone's browser lets a page hold before it may close it in the background.
constexpr double kMostMegabytes = 200;

/// The whole game as the window runs it: loads decode in the background and every frame is drawn.
class PictureMemory : public testing::Test {
protected:
    PictureMemory() {
        game.afterFrame = [this] {
            DrawList list;
            game.application().draw(list);
            peak_ = std::max(peak_, textureBytesHeld());
            // Pictures decode in real time, which the frames would otherwise outrun.
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        };
        passFirstStart(game);
    }

    /// Fails if the pictures held, at their most while the scene is looked at on a tall and a wide screen, pass the
    /// limit.
    void expectWithinLimit(
        const std::string& scene, const std::function<void()>& look = [] {}) {
        for (const Vec2& screen : {Vec2{1080, 1920}, Vec2{1920, 1080}}) {
            game.application().resize(screen);
            game.wait(0.5f);
            peak_ = 0;
            look();
            game.wait(3);
            const double megabytes = double(peak_) / 1e6;
            std::printf("%s at %gx%g: %.1f MB\n", scene.c_str(), screen.x, screen.y, megabytes);
            EXPECT_LE(megabytes, kMostMegabytes) << scene << " at " << screen.x << "x" << screen.y;
        }
    }

    static float cameraSize() { return findFirst<CameraScript>()->cam->orthographicSize; }

    /// Pinches until the map view's camera stops at its limit.
    void pinchToLimit(float spread) {
        for (float before = 0; before != cameraSize();) {
            before = cameraSize();
            game.pinch(spread);
        }
    }

    Driver game{{.buildScene = buildScene, .decodeInBackground = true}};
    std::size_t peak_ = 0;
};

TEST_F(PictureMemory, StaysWithinAPhonesLimitInTheMenuAndOnTheCampaignMap) {
    expectWithinLimit("menu");

    tapThrough(game, {"ClickOn_PlayCampaign", "ClickOn_ChooseDifficulty", "ClickOn_Difficulty:0"});
    game.until("ClickOn_LeftScreenButton:2");
    expectWithinLimit("campaign");

    tapThrough(game, {"ClickOn_WarFog"});
    game.until("ClickOn_ReturnFromMinimap");
    expectWithinLimit("map view");
    expectWithinLimit("map view, nearest", [&] {
        pinchToLimit(400);
        EXPECT_EQ(cameraSize(), CameraScript::zoomOutMin);
        game.dragScreen(screenSize() * 0.8f, screenSize() * 0.2f);
    });
    expectWithinLimit("map view, farthest", [&] {
        pinchToLimit(-400);
        EXPECT_EQ(cameraSize(), CameraScript::zoomOutMax);
    });
}

TEST_F(PictureMemory, StaysWithinAPhonesLimitOnTheLargestBattleMap) {
    tapThrough(game, {"ClickOn_PlayBattles", "ClickOn_HistoricalBattleScreen", "ClickOn_CustomBattle:3",
                      "ClickOn_DifficultyCB:1"});
    game.until("ClickOn_StartBattle");
    expectWithinLimit("deployment");
    tapThrough(game, {"ClickOn_StartBattle"});
    expectWithinLimit("battle", [&] {
        game.pinch(-2000);
        game.dragScreen(screenSize() * 0.8f, screenSize() * 0.2f);
    });
}

}  // namespace
}  // namespace velmora
