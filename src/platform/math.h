#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace velmora {

using Vec2 = glm::vec2;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesPerRadian = 180.0f / kPi;

/// The nearest integer, halves to even: the rounding of every game value. Saturates at the range of int.
inline int roundHalfEven(float value) {
    constexpr float kLimit = 2147483520.0f;
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `from` at t = 0 to `to` at t = 1; t is clamped. Works for numbers, points and colours.
template <class T>
constexpr T lerpClamped(T from, T to, float t) {
    return from + (to - from) * clamp01(t);
}

/// The vector scaled to length 1, or zero if it is too short to have a direction.
inline Vec2 normalized(Vec2 vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vec2{};
}

inline float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}

inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    const float gap = distance(from, to);
    return gap <= step || gap == 0 ? to : from + (to - from) / gap * step;
}

// Angles are degrees, anticlockwise. Something at angle 0 faces +y, and at 90 it faces -x.

inline Vec2 rotated(Vec2 vector, float degrees) {
    if (degrees == 0) return vector;
    const float sine = std::sin(degrees / kDegreesPerRadian);
    const float cosine = std::cos(degrees / kDegreesPerRadian);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

inline Vec2 directionOf(float degrees) {
    return rotated({0, 1}, degrees);
}

inline float angleOf(Vec2 direction) {
    return -std::atan2(direction.x, direction.y) * kDegreesPerRadian;
}

/// The shortest turn from one angle to another, in (-180, 180].
inline float deltaAngle(float from, float to) {
    const float turn = to - from - 360.0f * std::floor((to - from) / 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

/// Turns the short way round by at most `step` degrees.
inline float turnTowards(float from, float to, float step) {
    const float turn = deltaAngle(from, to);
    return std::abs(turn) <= step ? to : from + std::copysign(step, turn);
}

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    static Rect between(Vec2 a, Vec2 b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and opacity from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace velmora
