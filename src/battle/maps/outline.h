#pragma once

#include <vector>

#include "platform/math.h"

namespace velmora {

/// The corners of a polygon, or the points of a line.
using Outline = std::vector<Vec2>;

inline Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

inline Vec2 nearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 span = to - from;
    return from + span * clamp01(dot(point - from, span) / std::max(dot(span, span), 1e-12f));
}

/// Measured along axes that are turned by `angle`.
Rect boundsOf(const Outline& outline, float angle = 0);
bool encloses(const Outline& polygon, Vec2 point);
/// The distance to a polygon's boundary, negative inside it.
float signedDistance(const Outline& polygon, Vec2 point);

/// A smooth curve through the points, as corners about `step` apart.
Outline curveThrough(const Outline& points, bool closed, float step);
/// The polygon that covers a line drawn `width` wide.
Outline ribbonAlong(const Outline& line, float width);
/// The pieces that are left of a ring when a gap is cut at the place nearest to each of the given points.
std::vector<Outline> cutRing(const Outline& ring, const Outline& gaps, float gapWidth);
/// A polygon with fewer corners, which stays within `tolerance` of the given one inside `focus` and is rough elsewhere.
Outline simplified(const Outline& polygon, float tolerance, const Rect& focus);

}  // namespace velmora
