#include "platform/camera.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/texture.h"
#include "platform/renderers.h"
#include "support/game_fixture.h"

#include <thread>

namespace velmora {
namespace {

/// A sharp piece of the campaign map with its two reduced copies, over the coarse whole map, on a tall screen.
class StreamedPictureTest : public EmptySceneTest {
protected:
    StreamedPictureTest() {
        game.application().resize({1080, 1920});
        const std::string piece = "campaign_map/piece_4_4";
        sharp = &createObject(piece, kCentre)
                     .add<StreamedPicture>(
                         std::vector<Sprite>{Sprite(piece), Sprite(piece + "_half"), Sprite(piece + "_quarter")},
                         Vec2(5.05f), -100);
        whole = &createObject("whole", kCentre)
                     .add<StreamedPicture>(std::vector<Sprite>{Sprite("campaign_map/whole")}, Vec2(30), -110);
        whole->coveredBy.push_back(Ref(sharp));
    }

    /// Whether each copy of the piece, then the whole map, holds its pixels: once they are as `wanted`, or after a
    /// second of looking.
    std::string heldAfterLooking(Vec2 at, float size, const std::string& wanted) {
        camera.object().setPosition(kCentre + at);
        camera.orthographicSize = size;
        std::string held;
        for (int frame = 0; frame < 100 && held != wanted; ++frame) {
            DrawList list;
            game.application().draw(list);
            game.frame();
            held.clear();
            for (const Sprite& copy : sharp->copies) held += copy.data()->texture->bytesHeld() > 0 ? '#' : '.';
            held += whole->copies[0].data()->texture->bytesHeld() > 0 ? '#' : '.';
            // Copies are read in the background, in real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return held;
    }

    static constexpr Vec2 kCentre{17.75f, -27.5f};
    Camera& camera = createCamera({}, 1);
    StreamedPicture* sharp = nullptr;
    StreamedPicture* whole = nullptr;
};

TEST_F(StreamedPictureTest, HoldsOnlyTheCopyThatTheViewNeedsAndTheCoverOnlyWhereThereIsAGap) {
    struct Case {
        Vec2 at;
        float size;
        const char* held;
    };
    const Case cases[]{
        {{0, 0}, 1.5f, "#..."},     // close and inside the piece: sharp, and the whole map hidden
        {{0, 0}, 20, ".#.#"},       // far: the half copy, and the whole map round it
        {{0, 0}, 40, "..##"},       // farther: the quarter copy
        {{0, 0}, 1.5f, "#..."},     // close again: the coarse copies and the whole map let go
        {{40, 0}, 2, "...."},       // looking elsewhere: nothing
        {{2.2f, 0}, 1.5f, "#..#"},  // at the piece's edge: the whole map fills the gap beside it
    };
    for (const Case& test : cases)
        EXPECT_EQ(heldAfterLooking(test.at, test.size, test.held), test.held) << test.at.x << " " << test.size;
}

TEST_F(StreamedPictureTest, IsDrawnSharpFromTheFirstFrame) {
    camera.object().setPosition(kCentre);
    camera.orthographicSize = 2;
    DrawList list;
    game.application().draw(list);
    ASSERT_FALSE(list.batches.empty());
    EXPECT_EQ(list.batches.front().texture, sharp->copies[0].data()->texture.get());
}

TEST_F(StreamedPictureTest, DropsAReadingThatTheViewNoLongerWants) {
    ASSERT_EQ(heldAfterLooking({0, 0}, 40, "..##"), "..##");
    // A single frame close by starts the sharp copy in the background, while the quarter copy stands in.
    camera.orthographicSize = 1.5f;
    DrawList close;
    game.application().draw(close);
    Texture& sharpest = *sharp->copies[0].data()->texture;
    ASSERT_TRUE(sharpest.isReading());
    EXPECT_EQ(heldAfterLooking({0, 0}, 40, "..##"), "..##");
    for (int frame = 0; frame < 100 && sharpest.isReading(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        DrawList list;
        game.application().draw(list);
    }
    EXPECT_FALSE(sharpest.isReading());
    EXPECT_EQ(sharpest.bytesHeld(), 0u);
}

TEST_F(StreamedPictureTest, StandsInWithASharperCopyForOneThatIsNotAtHand) {
    // As in a browser while the reduced copies are still on their way, or where one is missing.
    const Vec2 elsewhere = kCentre + Vec2(100, 0);
    const Sprite piece("campaign_map/piece_4_4");
    auto& lacking =
        createObject("lacking", elsewhere)
            .add<StreamedPicture>(std::vector<Sprite>{piece, Sprite("campaign_map/piece_4_4_lost")}, Vec2(5.05f));
    camera.object().setPosition(elsewhere);
    for (const float size : {2.0f, 20.0f}) {
        camera.orthographicSize = size;
        DrawList list;
        game.application().draw(list);
        ASSERT_EQ(list.batches.size(), 1u) << size;
        EXPECT_EQ(list.batches.front().texture, lacking.copies[0].data()->texture.get()) << size;
    }
}

}  // namespace
}  // namespace velmora
