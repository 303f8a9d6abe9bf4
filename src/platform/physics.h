#pragma once

#include <cstdint>
#include <vector>

#include "platform/object.h"

namespace velmora {

/// A set of layers: `layerMask(6, 14)`. Takes numbers or codes.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
template <class... Layers>
constexpr LayerMask layerMask(Layers... layers) {
    return ((1u << static_cast<int>(layers)) | ... | 0u);
}

/// Lets physics move its object, which has one round Collider. There is no gravity, the body never sleeps, and only
/// the game turns it. It is drawn interpolated between steps. Setting the object's position moves the body at once.
class Body : public Component {
public:
    float mass = 1;  ///< Does not follow the collider's size.
    float linearDamping = 0;
    /// A kinematic body is not moved by impulses or contacts, but still enters and leaves trigger areas.
    bool isKinematic = false;

    Vec2 velocity;
    float speed() const { return length(velocity); }
    void addImpulse(Vec2 impulse) {
        if (!isKinematic) velocity += impulse / mass;
    }
    /// An impulse in the object's own axes.
    void addRelativeImpulse(Vec2 impulse) { addImpulse(rotated(impulse, object().rotation())); }

    /// The object's own placement, part of the way back to where the last step found it.
    Affine interpolatedPlacement(float shareOfStep) const;

private:
    friend class PhysicsWorld;
    void attach() final;

    Vec2 lastMove_;
    float lastTurn_ = 0;
};

using Outline = std::vector<Vec2>;

/// A shape that bodies bump into or, as a trigger, pass through and hear of; queries find both kinds. It is given in
/// its object's own space and moves, turns and scales with it. All layers meet each other. Contacts are reported only
/// where one of the two objects has a Body.
class Collider : public Component {
public:
    /// A circle.
    explicit Collider(float radius, Vec2 offset = {}) : radius_(radius), offset_(offset) {}
    /// A box.
    explicit Collider(Rect box);
    /// A polygon. It may be concave if it is a trigger; a solid one is convex, has at most 8 corners and stands still.
    explicit Collider(Outline outline) : outline_(std::move(outline)) {}

    bool isTrigger = false;
    Collider& asTrigger() {
        isTrigger = true;
        return *this;
    }

    float radius() const { return radius_; }
    Vec2 offset() const { return offset_; }
    void setRadius(float radius);
    void setOffset(Vec2 offset);

    bool contains(Vec2 worldPoint) const;
    /// The nearest point of the shape; a point inside it is its own nearest.
    Vec2 closestPoint(Vec2 worldPoint) const;
    /// The nearest point of the shape's edge, also from inside.
    Vec2 closestEdgePoint(Vec2 worldPoint) const;

private:
    friend class PhysicsWorld;

    /// The shape as it lies in the world.
    struct Placed {
        unsigned version = 0;
        Vec2 centre;
        float radius = 0;
        Rect bounds;
        Outline outline;
    };

    void attach() final;
    void onDestroy() final;
    bool isCircle() const { return outline_.empty(); }
    const Placed& placed() const {
        if (placed_.version != object().placementVersion()) place();
        return placed_;
    }
    void place() const;
    bool overlapsCircle(Vec2 centre, float radius) const;
    /// How far the point is from the edge; negative inside.
    float signedDistance(Vec2 point) const;
    /// How far along the line, from 0 to 1, it first meets the shape; above 1 if it does not.
    float firstMeeting(Vec2 from, Vec2 to) const;

    float radius_ = 0;
    Vec2 offset_;
    Outline outline_;
    mutable Placed placed_;
};

struct Collision {
    Collider& other;
    Vec2 point;
};

struct LineHit {
    Collider* collider = nullptr;
    Vec2 point;

    explicit operator bool() const { return collider != nullptr; }
};

// Queries see live colliders, triggers included, where their objects are at this moment.

/// Of the colliders that touch the circle, the one whose centre is nearest, or null.
Collider* overlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);
/// Oldest first.
std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, LayerMask layers = kAllLayers);
/// The first collider on the line. One that contains the line's start counts.
LineHit lineCast(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);
/// Nearest first.
std::vector<LineHit> lineCastAll(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);
/// What a finger at a world point means: the body under it, else the nearest body within a fingertip, else any
/// collider there.
Collider* pickAt(Vec2 worldPoint, LayerMask layers = kAllLayers);

}  // namespace velmora
