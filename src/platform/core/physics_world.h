#pragma once

#include <memory>
#include <vector>

#include "platform/physics.h"

class b2Body;
class b2Fixture;
class b2World;

namespace velmora {

/// Steps the bodies and reports their contacts. Box2D resolves what is solid. Trigger areas and queries are tested
/// against the colliders' own shapes, which keeps a concave area whole and sees every move at once.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void add(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void clear();

    void beginStep();
    /// Moves the bodies, then delivers the contacts.
    void step();
    void endStep();
    double secondsInLibrary() const { return secondsInLibrary_; }

    Collider* nearestOverlap(Vec2 centre, float radius, LayerMask layers, bool bodiesOnly) const;
    std::vector<Collider*> overlaps(Vec2 centre, float radius, LayerMask layers) const;
    std::vector<LineHit> hitsAlong(Vec2 from, Vec2 to, LayerMask layers) const;

private:
    class Listener;

    struct Mover {
        Ref<Body> body;
        Ref<Collider> collider;
        b2Body* solid = nullptr;
        b2Fixture* fixture = nullptr;
        Vec2 stepPosition;
        float stepRotation = 0;
        std::vector<Ref<Collider>> areas;
        /// While it stays within `clearance` of where its areas were last tested, it can have crossed no edge.
        Vec2 testedAt;
        float testedRadius = 0;
        float clearance = -1;
    };

    struct Obstacle {
        Ref<Collider> collider;
        b2Body* solid;
        unsigned version;
    };

    struct Contact {
        enum class Kind { Enter, Stay, Exit, Collision } kind;
        Ref<Collider> a;
        Ref<Collider> b;
        Vec2 point;
    };

    static bool isOn(const Collider& collider, LayerMask layers) {
        return collider.isLive() && (layers >> collider.object().layer & 1) != 0;
    }
    static void tell(const Contact& contact, Collider& listener, Collider& other);
    void prepare(Mover& mover);
    void prepareObstacles();
    bool gatherAreas();
    void testAreas(Mover& mover, bool areasChanged);
    void deliverContacts();

    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> standing_;  ///< Those on objects without a body.
    bool sorted_ = true;
    std::vector<Mover> movers_;
    std::vector<Obstacle> obstacles_;
    std::vector<std::pair<Collider*, unsigned>> areas_;
    std::vector<Contact> contacts_;
    double secondsInLibrary_ = 0;
};

}  // namespace velmora
