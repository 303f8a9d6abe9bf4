/*
 * Measures polygons, smooths and widens lines, cuts gaps into rings and drops needless corners. A
 * ring does not repeat its first corner, so code that treats an outline as closed also visits the
 * side from the last corner to the first. cutRing works with stations, the distance travelled
 * round the ring from corner 0: stationOf turns points into stations, and stretchOf turns stations
 * back into points.
 */
#include "battle/maps/outline.h"

#include <glm/common.hpp>
#include <limits>

namespace velmora {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// How far round a ring its nearest place to a point lies.
float stationOf(const Outline& ring, Vec2 point) {
    float nearest = kFar;
    float station = 0;
    float travelled = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 next = ring[(i + 1) % ring.size()];
        const Vec2 foot = nearestOnSegment(ring[i], next, point);
        // The strict comparison lets the first of equally near sides win, so a point at corner 0
        // gets station 0 and not a full lap. On a square with corners (0, 0), (10, 0), (10, 10),
        // (0, 10), the point (12, 4) gets 10 + 4 = 14.
        if (distance(foot, point) < nearest) {
            nearest = distance(foot, point);
            station = travelled + distance(ring[i], foot);
        }
        travelled += distance(ring[i], next);
    }
    return station;
}

/// The stretch of a ring between two stations, which may run on into a second lap.
Outline stretchOf(const Outline& ring, float start, float end) {
    Outline stretch;
    float travelled = 0;
    // The index counts on past the last corner and wraps only on access. On a 10 by 10 square from
    // (0, 0) through (10, 0), stations 35 to 53 give (0, 5), (0, 0), (10, 0), (10, 3).
    for (std::size_t i = 0; travelled < end; ++i) {
        const Vec2 from = ring[i % ring.size()];
        const Vec2 to = ring[(i + 1) % ring.size()];
        const float reached = travelled + distance(from, to);
        if (reached > start) {
            if (stretch.empty()) stretch.push_back(moveTowards(from, to, start - travelled));
            stretch.push_back(moveTowards(from, to, end - travelled));
        }
        travelled = reached;
    }
    return stretch;
}

/// Douglas-Peucker: appends the corners after `first`, up to and including `last`, that cannot be left out.
void keepCorners(const Outline& polygon, std::size_t first, std::size_t last, float tolerance, const Rect& focus,
                 Outline& kept) {
    // Quarters the error of corners outside the focus: with a tolerance of 0.1, they may be off by
    // up to 0.4.
    constexpr float kWeightOutOfFocus = 0.25f;
    const Vec2 end = polygon[last % polygon.size()];
    std::size_t worst = first;
    float worstError = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float weight = focus.contains(polygon[i]) ? 1 : kWeightOutOfFocus;
        const float error = weight * distance(polygon[i], nearestOnSegment(polygon[first], end, polygon[i]));
        if (error > worstError) {
            worst = i;
            worstError = error;
        }
    }
    if (worst == first) {
        kept.push_back(end);
        return;
    }
    // This order keeps the corners in sequence. The first call ends by adding the worst corner,
    // and the second starts from it without adding it again.
    keepCorners(polygon, first, worst, tolerance, focus, kept);
    keepCorners(polygon, worst, last, tolerance, focus, kept);
}

}  // namespace

Rect boundsOf(const Outline& outline, float angle) {
    Rect bounds{Vec2{kFar}, Vec2{-kFar}};
    for (const Vec2& corner : outline) {
        const Vec2 point = rotated(corner, -angle);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool encloses(const Outline& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vec2 a = polygon[previous];
        const Vec2 b = polygon[i];
        // Counts the crossings of a ray towards greater x. The first test must come first: it
        // rules out level sides, for which the division would be by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

float signedDistance(const Outline& polygon, Vec2 point) {
    float nearest = kFar;
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        nearest = std::min(nearest, distance(point, nearestOnSegment(polygon[previous], polygon[i], point)));
    }
    return encloses(polygon, point) ? -nearest : nearest;
}

Outline curveThrough(const Outline& points, bool closed, float step) {
    const int count = int(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // A tangent no longer than the shorter of its two sides cannot throw a loop.
    const auto tangent = [&](int i) {
        const Vec2 in = at(i) - at(i - 1);
        const Vec2 out = at(i + 1) - at(i);
        return normalized(normalized(in) + normalized(out)) * std::min(length(in), length(out));
    };
    Outline curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const int pieces = int(distance(at(i), at(i + 1)) / step) + 1;
        // Stops before t reaches 1, because the next side begins with that point. An open line has
        // no next side after its last, so its end point is added separately.
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = float(piece) / float(pieces);
            curve.push_back(at(i) + (at(i + 1) - at(i)) * (t * t * (3 - 2 * t)) +
                            (tangent(i) * (1 - t) - tangent(i + 1) * t) * (t * (1 - t)));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

Outline ribbonAlong(const Outline& line, float width) {
    const std::size_t count = line.size();
    Outline polygon(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = normalized(i > 0 ? line[i] - line[i - 1] : line[1] - line[0]);
        const Vec2 out = i + 1 < count ? normalized(line[i + 1] - line[i]) : in;
        // The divisor makes up for the change in length of in + out. Straight on, the offset is
        // width / 2; at a right angle it is 1.414 times that, which keeps both sides of the bend
        // at full width.
        const Vec2 mitre = leftOf(in + out) * (width / 2 / (1 + dot(in, out)));
        polygon[i] = line[i] - mitre;
        polygon[2 * count - 1 - i] = line[i] + mitre;
    }
    return polygon;
}

std::vector<Outline> cutRing(const Outline& ring, const Outline& gaps, float gapWidth) {
    std::vector<float> stations;
    for (const Vec2& gap : gaps) stations.push_back(stationOf(ring, gap));
    if (stations.empty()) return {};
    std::sort(stations.begin(), stations.end());
    float lap = distance(ring.back(), ring.front());
    for (std::size_t i = 1; i < ring.size(); ++i) lap += distance(ring[i - 1], ring[i]);
    // Repeats the first gap one lap later to close the last piece. With a lap of 40, gaps at 14
    // and 34 and a gap width of 2, the pieces run from 15 to 33 and from 35 to 53.
    stations.push_back(stations.front() + lap);

    std::vector<Outline> pieces;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        pieces.push_back(stretchOf(ring, stations[i - 1] + gapWidth / 2, stations[i] - gapWidth / 2));
    }
    return pieces;
}

Outline simplified(const Outline& polygon, float tolerance, const Rect& focus) {
    Outline kept;
    const std::size_t half = polygon.size() / 2;
    // Corners 0 and half are kept whatever the tolerance. With 8 corners the runs are 0 to 4 and 4
    // to 8, where 8 means corner 0, so the result ends with that corner.
    keepCorners(polygon, 0, half, tolerance, focus, kept);
    keepCorners(polygon, half, polygon.size(), tolerance, focus, kept);
    return kept;
}

}  // namespace velmora
