/*
 * Checks line and circle queries, trigger contacts and impulses against small hand-placed shapes.
 * A Walker writes + on entering a trigger, - on leaving and ! on a solid collision, so a whole
 * contact history is one string. Queries are asked directly after a move, whereas contacts need
 * frames to run before they are read.
 */
#include "platform/physics.h"

#include "platform/behaviour.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using Physics = EmptySceneTest;

struct Walker : Behaviour {
    std::string contacts;

    void onTriggerEnter(Collider&) override { contacts += '+'; }
    void onTriggerExit(Collider&) override { contacts += '-'; }
    void onCollisionEnter(const Collision&) override { contacts += '!'; }
};

Object& makeWalker(Vec2 position, int layer = 0) {
    Object& walker = createObject("walker", position);
    walker.layer = layer;
    // Scale applies to the collider: radius 0.5 becomes 0.3 in the world.
    walker.setLocalScale(0.6f);
    walker.add<Body>();
    walker.add<Collider>(0.5f);
    walker.add<Walker>();
    return walker;
}

/// A U that opens upwards, with arms from x 0 to 1 and from 3 to 4.
Collider& makeConcaveArea() {
    return createObject("area")
        .add<Collider>(Outline{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}})
        .asTrigger();
}

TEST_F(Physics, QueriesCountTheirStartKeepToLayersAndSeeMovesAtOnce) {
    Object& charger = makeWalker({0, 0}, 6);
    Object& target = makeWalker({5, 5}, 7);
    // The line starts inside the charger, which still counts as a hit, while the target is far off
    // at (5, 5).
    EXPECT_EQ(lineCastAll({0, 0}, {0, 3}).size(), 1u);

    target.setPosition({0.25f, 2});
    const auto hits = lineCastAll({0, 0}, {0, 3});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].collider->object(), &charger);
    // The mask for layer 7 passes over the charger on layer 6, although it is nearer.
    EXPECT_EQ(&lineCast({0, 0}, {0, 3}, layerMask(7)).collider->object(), &target);

    target.setPosition({0.35f, 2});  // Its radius is 0.3 in the world.
    EXPECT_FALSE(lineCast({0, 0}, {0, 3}, layerMask(7)));
    target.setActive(false);
    // The charger, about 2.03 away with radius 0.3, is out of reach of this circle, so null shows
    // that the inactive target is ignored.
    EXPECT_EQ(overlapCircle({0.35f, 2}, 1), nullptr);
}

TEST_F(Physics, AKinematicBodyEntersAndLeavesAConcaveAreaOnce) {
    const Collider& area = makeConcaveArea();
    Object& walker = makeWalker({2, 3});
    walker.get<Body>()->isKinematic = true;
    // The path starts in the gap of the U, runs down one arm, along the base and up the other, and
    // returns to the gap. Passing from one part of the outline to another must not count as
    // leaving.
    for (const Vec2& stop :
         {Vec2{2, 3}, Vec2{0.5f, 3}, Vec2{0.5f, 0.5f}, Vec2{3.5f, 0.5f}, Vec2{3.5f, 3}, Vec2{2, 3}}) {
        walker.setPosition(stop);
        game.frame();
    }
    EXPECT_EQ(walker.get<Walker>()->contacts, "+-");
    // The right arm is 0.5 away, the left arm 1.5 and the base 2.
    EXPECT_EQ(area.closestPoint({2.5f, 3}), Vec2(3, 3));
}

TEST_F(Physics, AnAreaThatIsSwitchedOffOrDestroyedIsLeft) {
    Collider& area = makeConcaveArea();
    const Walker& walker = *makeWalker({0.5f, 0.5f}).get<Walker>();
    for (const bool enabled : {true, false, true}) {
        area.setEnabled(enabled);
        game.frame();
    }
    area.object().destroy();
    game.wait(0.1f);
    // Switching on, off and on again gives +-+, and destroying the area adds the last exit.
    EXPECT_EQ(walker.contacts, "+-+-");
}

TEST_F(Physics, AnAreaHearsADestroyedBodyLeave) {
    // Here the area carries the listener too, so it is the surviving side that must be told.
    const Walker& area = makeConcaveArea().object().add<Walker>();
    Object& walker = makeWalker({0.5f, 0.5f});
    game.frame();
    walker.destroy();
    game.wait(0.1f);
    EXPECT_EQ(area.contacts, "+-");
}

TEST_F(Physics, AnImpulseMovesByTheMassGivenUntilASolidStopsIt) {
    createObject("edge").add<Collider>(Rect{{2, -5}, {4, 5}});
    Object& walker = makeWalker({0, 0});
    Body& body = *walker.get<Body>();
    body.mass = 4;
    // Resizing after the mass is set must leave the mass at 4, or the speed below would differ.
    walker.get<Collider>()->setRadius(1);
    body.addImpulse({4, 0});
    game.wait(1);
    // An impulse of 4 on a mass of 4 gives a speed of 1, hence one unit after one second.
    EXPECT_NEAR(walker.position().x, 1, 0.03f);
    game.wait(1);
    // The radius is now 1 times 0.6, so the centre halts at 2 - 0.6 = 1.4.
    EXPECT_NEAR(walker.position().x, 1.4f, 0.03f);
    EXPECT_EQ(walker.get<Walker>()->contacts, "!");
}

}  // namespace
}  // namespace velmora
