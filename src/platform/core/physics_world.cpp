/*
 * Mirrors the game's bodies and colliders in a Box2D world. Each Body becomes a moving solid with
 * at most one circle, and each blocking Collider on an object without a Body becomes a static
 * obstacle. A step copies the game's state into Box2D, lets it run, copies positions and
 * velocities back and then tests the trigger areas. Contacts from both sources collect in one
 * list, which is delivered last, so no behaviour is called while Box2D is stepping.
 */
#include "platform/core/physics_world.h"

#include <box2d/box2d.h>

#include <chrono>

#include "platform/behaviour.h"
#include "platform/core/runtime.h"

namespace velmora {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.05f;

b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

// Box2D clones the shape, so the caller may pass a local one. The density stays at 0, so a fixture
// adds no mass and prepare() has to set the body's mass itself.
b2Fixture* addFixture(b2Body& body, const b2Shape& shape, Collider& collider) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = kFriction;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body.CreateFixture(&definition);
}

Collider* colliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

// Zero for a point within the box. For a box from (0, 0) to (2, 2) and the point (5, 6), the
// clamped point is (2, 2) and the result is 5.
float distanceOutside(const Rect& box, Vec2 point) {
    return distance(point, Vec2{std::clamp(point.x, box.min.x, box.max.x), std::clamp(point.y, box.min.y, box.max.y)});
}

}  // namespace

class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(std::vector<Contact>& contacts) : contacts_(contacts) {}

    // Box2D calls this from within Step(), while the world is locked and no body may be made or
    // destroyed. The contact is therefore only queued here.
    void BeginContact(b2Contact* contact) override {
        // At least one side is a mover's circle, and a circle touches in a single point, so
        // points[0] is all there is.
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        contacts_.push_back({Contact::Kind::Collision, colliderOf(*contact->GetFixtureA()),
                             colliderOf(*contact->GetFixtureB()), fromBox(manifold.points[0])});
    }

private:
    std::vector<Contact>& contacts_;
};

PhysicsWorld::PhysicsWorld() : listener_(std::make_unique<Listener>(contacts_)) {
    clear();
}

PhysicsWorld::~PhysicsWorld() = default;

// Replacing the world frees its bodies and fixtures, so the movers and obstacles that point to
// them must be dropped with it.
void PhysicsWorld::clear() {
    movers_.clear();
    obstacles_.clear();
    areas_.clear();
    world_ = std::make_unique<b2World>(b2Vec2_zero);
    world_->SetAllowSleeping(false);
    world_->SetContactListener(listener_.get());
}

void PhysicsWorld::add(Body& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    // Taking the rotation now gives endStep() a valid starting angle even for a body that is added
    // after beginStep().
    movers_.push_back(
        {.body = body, .solid = world_->CreateBody(&definition), .stepRotation = body.object().rotation()});
    sorted_ = false;
}

void PhysicsWorld::add(Collider& collider) {
    colliders_.push_back(&collider);
    sorted_ = false;
}

// Tells the other side of each overlap at once. A queued Exit would be lost, because
// deliverContacts() drops a contact when one side has gone.
void PhysicsWorld::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    areas_.clear();
    sorted_ = false;
    if (runtime().scene.isClosing()) return;
    // By position, since the callbacks may make bodies.
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        if (movers_[i].collider == &collider) {
            for (Collider* area : std::exchange(movers_[i].areas, {}))
                if (area) tell({Contact::Kind::Exit}, *area, collider);
        } else if (std::erase(movers_[i].areas, &collider) > 0 && movers_[i].collider) {
            tell({Contact::Kind::Exit}, *movers_[i].collider, collider);
        }
    }
}

void PhysicsWorld::beginStep() {
    for (Mover& mover : movers_)
        if (mover.body) mover.stepRotation = mover.body->object().rotation();
}

void PhysicsWorld::endStep() {
    for (Mover& mover : movers_)
        if (mover.body) mover.body->lastTurn_ = deltaAngle(mover.stepRotation, mover.body->object().rotation());
}

void PhysicsWorld::step() {
    // Bodies have no remove() of their own: a mover whose Body has gone is dropped here together
    // with its solid. This must come first, since the code below uses mover.body unchecked.
    std::erase_if(movers_, [this](const Mover& mover) {
        if (!mover.body) world_->DestroyBody(mover.solid);
        return !mover.body;
    });
    if (movers_.empty()) return;
    // Objects are sorted only when a step needs it, so a batch of additions costs a single pass.
    if (!std::exchange(sorted_, true)) {
        standing_.clear();
        for (Collider* collider : colliders_)
            if (!collider->object().get<Body>()) standing_.push_back(collider);
        for (Mover& mover : movers_) mover.collider = mover.body->object().get<Collider>();
    }
    prepareObstacles();
    for (Mover& mover : movers_) prepare(mover);

    const auto before = std::chrono::steady_clock::now();
    world_->Step(kFixedStep, kVelocityIterations, kPositionIterations);
    secondsInLibrary_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();

    const bool areasChanged = gatherAreas();
    for (Mover& mover : movers_) {
        Body& body = *mover.body;
        if (body.isLive()) {
            const Vec2 position = fromBox(mover.solid->GetPosition());
            body.velocity = fromBox(mover.solid->GetLinearVelocity());
            // stepPosition was taken in prepare(), so this is the move that Box2D made, without
            // what the game did beforehand.
            body.lastMove_ = position - mover.stepPosition;
            if (position != mover.stepPosition) body.object().setPosition(position);
        }
        testAreas(mover, areasChanged);
    }
    // Delivery waits until the loop is over, since a callback may add bodies and so reallocate
    // movers_.
    deliverContacts();
}

/// Tells Box2D whatever the game has changed since the last step.
void PhysicsWorld::prepare(Mover& mover) {
    const Body& body = *mover.body;
    b2Body& solid = *mover.solid;
    if (solid.IsEnabled() != body.isLive()) solid.SetEnabled(body.isLive());
    if (!body.isLive()) return;

    mover.stepPosition = body.object().position();
    if (fromBox(solid.GetPosition()) != mover.stepPosition) solid.SetTransform(toBox(mover.stepPosition), 0);

    const bool isSolid = mover.collider && mover.collider->isLive() && !mover.collider->isTrigger;
    if (isSolid) {
        // An existing circle is overwritten in place. A new fixture in each step would lose its
        // contacts and report lasting collisions again and again. The centre is relative to the
        // solid, whose angle is held at 0.
        b2CircleShape circle;
        circle.m_radius = mover.collider->placed().radius;
        circle.m_p = toBox(mover.collider->placed().centre - mover.stepPosition);
        if (mover.fixture)
            *static_cast<b2CircleShape*>(mover.fixture->GetShape()) = circle;
        else
            mover.fixture = addFixture(solid, circle, *mover.collider);
    } else if (mover.fixture) {
        solid.DestroyFixture(std::exchange(mover.fixture, nullptr));
    }

    // The order matters: Box2D recomputes the mass when a fixture is destroyed or the type
    // changes, and accepts SetMassData() only for a dynamic body.
    solid.SetType(body.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    if (!body.isKinematic && solid.GetMass() != body.mass) {
        const b2MassData mass{body.mass, b2Vec2_zero, 0};
        solid.SetMassData(&mass);
    }
    solid.SetLinearDamping(body.linearDamping);
    // A kinematic solid stands still during the step, and step() then writes that zero back to
    // body.velocity.
    solid.SetLinearVelocity(body.isKinematic ? b2Vec2_zero : toBox(body.velocity));
}

void PhysicsWorld::prepareObstacles() {
    const auto blocks = [](const Collider* collider) { return collider && collider->isLive() && !collider->isTrigger; };
    // A static body is never moved. If its collider's placement version has changed, it is
    // destroyed here and built anew by the loop below.
    std::erase_if(obstacles_, [&](const Obstacle& obstacle) {
        if (blocks(obstacle.collider) && obstacle.version == obstacle.collider->object().placementVersion())
            return false;
        world_->DestroyBody(obstacle.solid);
        return true;
    });
    for (Collider* collider : standing_) {
        const auto isIt = [collider](const Obstacle& obstacle) { return obstacle.collider == collider; };
        if (!blocks(collider) || std::any_of(obstacles_.begin(), obstacles_.end(), isIt)) continue;
        const Collider::Placed& placed = collider->placed();
        // The default definition is a static body at the origin, so the shapes can use world
        // coordinates directly.
        const b2BodyDef definition;
        b2Body* solid = world_->CreateBody(&definition);
        if (collider->isCircle()) {
            b2CircleShape circle;
            circle.m_p = toBox(placed.centre);
            circle.m_radius = placed.radius;
            addFixture(*solid, circle, *collider);
        } else {
            std::vector<b2Vec2> corners;
            for (const Vec2& corner : placed.outline) corners.push_back(toBox(corner));
            b2PolygonShape polygon;
            polygon.Set(corners.data(), int(corners.size()));
            addFixture(*solid, polygon, *collider);
        }
        obstacles_.push_back({collider, solid, placed.version});
    }
}

/// Lists the live trigger areas. True if one has come, gone or changed.
bool PhysicsWorld::gatherAreas() {
    bool changed = false;
    std::size_t count = 0;
    for (Collider* collider : standing_) {
        if (!collider->isTrigger || !collider->isLive()) continue;
        // This has to be read before placed() is called below. A version of 0 counts as a change
        // even if placed() then returns the version already listed.
        const bool reshaped = collider->placed_.version == 0;
        const std::pair entry{collider, collider->placed().version};
        if (count == areas_.size()) areas_.emplace_back();
        changed |= std::exchange(areas_[count++], entry) != entry || reshaped;
    }
    changed |= count != areas_.size();
    areas_.resize(count);
    return changed;
}

// Queues Enter, Stay or Exit for each area that concerns this mover. While the areas and the
// radius are unchanged and the centre has moved less than `clearance`, the last result still holds
// and only Stay is repeated.
void PhysicsWorld::testAreas(Mover& mover, bool areasChanged) {
    Collider* collider = mover.collider;
    const auto report = [&](Contact::Kind kind, const Ref<Collider>& area) {
        contacts_.push_back({kind, collider, area});
    };
    if (!collider || !collider->isLive()) {
        for (const auto& area : std::exchange(mover.areas, {})) report(Contact::Kind::Exit, area);
        // No distance is below -1, so the next step with a live collider makes a full test.
        mover.clearance = -1;
        return;
    }

    const Collider::Placed& placed = collider->placed();
    if (!areasChanged && placed.radius == mover.testedRadius &&
        distance(placed.centre, mover.testedAt) < mover.clearance) {
        for (const auto& area : mover.areas) report(Contact::Kind::Stay, area);
        return;
    }

    mover.testedAt = placed.centre;
    mover.testedRadius = placed.radius;
    mover.clearance = std::numeric_limits<float>::max();
    std::vector<Ref<Collider>> touched;
    for (const auto& [area, version] : areas_) {
        // The bounds are at most as far away as the shape, so far off they will do. With a radius
        // of 0.5 and a centre 3 outside the bounds, the gap is 2.5 and signedDistance() is spared.
        // At 0.8 the gap is 0.3, less than the radius, so the exact distance is taken.
        float gap = distanceOutside(area->placed().bounds, placed.centre) - placed.radius;
        if (gap < placed.radius) gap = area->signedDistance(placed.centre) - placed.radius;
        if (gap < 0) touched.emplace_back(area);
        // This works on both sides of an edge: a gap of 2.5 leaves that much room before entering,
        // and one of -2.5 that much before leaving.
        mover.clearance = std::min(mover.clearance, std::abs(gap));
    }
    const auto holds = [](const auto& list, Collider* area) { return std::count(list.begin(), list.end(), area) > 0; };
    // Exits are queued before entries, so a mover that passes straight from one area into another
    // leaves the first before it enters the second.
    for (const auto& area : mover.areas)
        if (!holds(touched, area)) report(Contact::Kind::Exit, area);
    for (const auto& area : touched)
        report(holds(mover.areas, area) ? Contact::Kind::Stay : Contact::Kind::Enter, area);
    mover.areas = std::move(touched);
}

void PhysicsWorld::deliverContacts() {
    for (const Contact& contact : contacts_) {
        // A side may have gone since the contact was queued, and testAreas() queues a null one
        // when the mover has lost its collider.
        if (!contact.a || !contact.b) continue;
        tell(contact, *contact.a, *contact.b);
        tell(contact, *contact.b, *contact.a);
    }
    contacts_.clear();
}

void PhysicsWorld::tell(const Contact& contact, Collider& listener, Collider& other) {
    const auto& components = listener.object().components();
    // The size is read again in each round, since a callback may add components to this object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Behaviour* behaviour = components[i]->asBehaviour();
        if (!behaviour || !behaviour->isLive()) continue;
        switch (contact.kind) {
            case Contact::Kind::Enter: behaviour->onTriggerEnter(other); break;
            case Contact::Kind::Stay: behaviour->onTriggerStay(other); break;
            case Contact::Kind::Exit: behaviour->onTriggerExit(other); break;
            case Contact::Kind::Collision: behaviour->onCollisionEnter({other, contact.point}); break;
        }
    }
}

// Measures to each collider's centre, not to its edge. Of two at the same distance the one added
// earlier wins, triggers count too, and the result is null if nothing overlaps.
Collider* PhysicsWorld::nearestOverlap(Vec2 centre, float radius, LayerMask layers, bool bodiesOnly) const {
    Collider* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Collider* collider : colliders_) {
        if (!isOn(*collider, layers) || !collider->overlapsCircle(centre, radius)) continue;
        const float gap = distance(centre, collider->placed().centre);
        if (gap >= least || (bodiesOnly && !collider->object().get<Body>())) continue;
        least = gap;
        nearest = collider;
    }
    return nearest;
}

std::vector<Collider*> PhysicsWorld::overlaps(Vec2 centre, float radius, LayerMask layers) const {
    std::vector<Collider*> found;
    for (Collider* collider : colliders_)
        if (isOn(*collider, layers) && collider->overlapsCircle(centre, radius)) found.push_back(collider);
    return found;
}

std::vector<LineHit> PhysicsWorld::hitsAlong(Vec2 from, Vec2 to, LayerMask layers) const {
    std::vector<LineHit> hits;
    for (Collider* collider : colliders_) {
        if (!isOn(*collider, layers)) continue;
        // firstMeeting() gives a share of the way, and a share above 1 is no hit. From (0, 0) to
        // (8, 0), a share of 0.25 means the point (2, 0).
        if (const float share = collider->firstMeeting(from, to); share <= 1)
            hits.push_back({collider, from + (to - from) * share});
    }
    std::stable_sort(hits.begin(), hits.end(), [from](const LineHit& a, const LineHit& b) {
        return distance(from, a.point) < distance(from, b.point);
    });
    return hits;
}

}  // namespace velmora
