/*
 * Maps points through two axes and an origin, so that placements can be nested by multiplication
 * and undone by inverse().
 */
#pragma once

#include "platform/math.h"

namespace velmora {

/// A placement in the plane: where the two axes point, and where the origin lies.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = rotated({1, 0}, degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 point(Vec2 p) const { return origin + vector(p); }
    // The inner placement applies first: (a * b).point(p) is a.point(b.point(p)).
    Affine operator*(const Affine& inner) const { return {vector(inner.x), vector(inner.y), point(inner.origin)}; }

    Affine inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        // Parallel or zero axes cannot be undone; the identity is returned instead.
        if (determinant == 0) return {};
        Affine result{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        // Uses the axes just inverted: with axes of length 2 and origin (3, 4) it gives (-1.5,
        // -2).
        result.origin = -result.vector(origin);
        return result;
    }
};

}  // namespace velmora
