/*
 * Works out where colliders lie in the world and what touches them. A collider caches its world
 * shape in placed_, and placed() rebuilds it through place() when the object's placement version
 * differs, so the shape tests see current coordinates. An empty outline means a circle, which the
 * tests treat apart from polygons. The free functions pass their searches to the runtime's physics
 * world, where bodies and colliders register when attached.
 */
#include "platform/physics.h"

#include <glm/common.hpp>

#include "platform/camera.h"
#include "platform/core/runtime.h"
#include "platform/device.h"

namespace velmora {
namespace {

constexpr float kFingertip = 66;  // Screen points from its middle: 22 points of a phone 360 points wide.
constexpr float kMissed = 2;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float squared(Vec2 v) {
    return dot(v, v);
}

}  // namespace

void Body::attach() {
    runtime().physics.add(*this);
}

// A share of 1 gives the present placement and 0 the one before the last step: after a move of
// 0.4, a share of 0.25 puts the body 0.3 behind. A kinematic body is not set back.
Affine Body::interpolatedPlacement(float shareOfStep) const {
    const float back = isKinematic ? 0 : 1 - shareOfStep;
    const Object& self = object();
    return Affine::of(self.localPosition() - lastMove_ * back, self.localRotation() - lastTurn_ * back,
                      self.localScale());
}

Collider::Collider(Rect box) : outline_{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}} {}

void Collider::attach() {
    runtime().physics.add(*this);
}

void Collider::onDestroy() {
    runtime().physics.remove(*this);
}

void Collider::setRadius(float radius) {
    radius_ = radius;
    // Object versions start at 1, so 0 makes the next placed() rebuild the shape.
    placed_.version = 0;
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    placed_.version = 0;
}

void Collider::place() const {
    const Affine& placement = object().placement();
    placed_.version = object().placementVersion();
    if (isCircle()) {
        // From the scales rather than the turned axes, whose length wavers in the last digit.
        float scale = 1;
        // The larger axis counts at each level, so a circle stays round under uneven scale: (1, 2)
        // under a parent at (3, 3) gives 6.
        for (const Object* level = &object(); level; level = level->parent())
            scale *= std::max(std::abs(level->localScale().x), std::abs(level->localScale().y));
        placed_.centre = placement.point(offset_);
        placed_.radius = radius_ * scale;
        placed_.bounds = Rect::around(placed_.centre, Vec2(2 * placed_.radius));
        return;
    }
    placed_.outline.clear();
    for (const Vec2& corner : outline_) placed_.outline.push_back(placement.point(corner + offset_));
    placed_.bounds = {placed_.outline[0], placed_.outline[0]};
    for (const Vec2& corner : placed_.outline)
        placed_.bounds = {glm::min(placed_.bounds.min, corner), glm::max(placed_.bounds.max, corner)};
    placed_.centre = placed_.bounds.centre();
}

bool Collider::contains(Vec2 point) const {
    const Placed& shape = placed();
    if (!shape.bounds.contains(point)) return false;
    if (isCircle()) return squared(point - shape.centre) <= shape.radius * shape.radius;
    bool inside = false;
    Vec2 a = shape.outline.back();
    for (const Vec2& b : shape.outline) {
        // Counts the edges that a ray towards +x crosses; an odd count means inside, also for
        // concave outlines. The first test keeps a corner level with the point from counting
        // twice, and rules out flat edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
        a = b;
    }
    return inside;
}

Vec2 Collider::closestEdgePoint(Vec2 point) const {
    const Placed& shape = placed();
    if (isCircle()) return shape.centre + normalized(point - shape.centre) * shape.radius;
    Vec2 a = shape.outline.back();
    Vec2 nearest = a;
    for (const Vec2& b : shape.outline) {
        // Projects the point onto the edge and clamps to its ends: on the edge from (0, 0) to (4,
        // 0), the point (5, 1) gives 20 / 16, held at the far end. Equal corners are caught first
        // because their squared length is 0.
        const Vec2 candidate = a == b ? a : lerpClamped(a, b, dot(point - a, b - a) / squared(b - a));
        if (squared(point - candidate) < squared(point - nearest)) nearest = candidate;
        a = b;
    }
    return nearest;
}

Vec2 Collider::closestPoint(Vec2 point) const {
    return contains(point) ? point : closestEdgePoint(point);
}

float Collider::signedDistance(Vec2 point) const {
    if (isCircle()) return distance(point, placed().centre) - placed().radius;
    return distance(point, closestEdgePoint(point)) * (contains(point) ? -1.0f : 1.0f);
}

bool Collider::overlapsCircle(Vec2 centre, float radius) const {
    const Placed& shape = placed();
    if (isCircle()) return squared(centre - shape.centre) <= (radius + shape.radius) * (radius + shape.radius);
    // The grown bounds are a cheap first test. The distance is negative inside, so a centre within
    // the shape passes even at radius 0.
    return shape.bounds.grown(radius).contains(centre) && signedDistance(centre) <= radius;
}

float Collider::firstMeeting(Vec2 from, Vec2 to) const {
    if (contains(from)) return 0;
    const Placed& shape = placed();
    const Vec2 line = to - from;
    if (isCircle()) {
        const float towards = dot(shape.centre - from, line);
        const float discriminant =
            towards * towards - squared(line) * (squared(shape.centre - from) - shape.radius * shape.radius);
        // The nearer root of the circle's quadratic. A line of no length has towards 0 and leaves
        // before the division. From (0, 0) to (10, 0), with radius 1 at (5, 0), towards is 50, the
        // discriminant 100 and the result 0.4.
        return towards <= 0 || discriminant < 0 ? kMissed : (towards - std::sqrt(discriminant)) / squared(line);
    }
    float first = kMissed;
    Vec2 a = shape.outline.back();
    for (const Vec2& b : shape.outline) {
        // A slant of 0 means a parallel edge, which has no single crossing. alongLine is not held
        // to 1, since a value above it counts as a miss, like kMissed.
        if (const float slant = cross(line, b - a); slant != 0) {
            const float alongLine = cross(a - from, b - a) / slant;
            const float alongEdge = cross(a - from, line) / slant;
            if (alongLine >= 0 && alongEdge >= 0 && alongEdge <= 1) first = std::min(first, alongLine);
        }
        a = b;
    }
    return first;
}

Collider* overlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return runtime().physics.nearestOverlap(centre, radius, layers, false);
}

std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, LayerMask layers) {
    return runtime().physics.overlaps(centre, radius, layers);
}

LineHit lineCast(Vec2 from, Vec2 to, LayerMask layers) {
    const auto hits = lineCastAll(from, to, layers);
    return hits.empty() ? LineHit{} : hits.front();
}

std::vector<LineHit> lineCastAll(Vec2 from, Vec2 to, LayerMask layers) {
    return runtime().physics.hitsAlong(from, to, layers);
}

Collider* pickAt(Vec2 worldPoint, LayerMask layers) {
    const PhysicsWorld& physics = runtime().physics;
    // The body under the finger, else the nearest that the fingertip touches: so a moving one can be caught.
    if (Collider* under = physics.nearestOverlap(worldPoint, 0, layers, true)) return under;
    const Camera* camera = mainCamera();
    // The fingertip in world units: with orthographicSize 5 and a screen 1000 points high, 66 * 10
    // / 1000 gives 0.66.
    const float fingertip = camera ? kFingertip * 2 * camera->orthographicSize / screenSize().y : 0;
    if (Collider* near = physics.nearestOverlap(worldPoint, fingertip, layers, true)) return near;
    return overlapCircle(worldPoint, 0, layers);
}

}  // namespace velmora
