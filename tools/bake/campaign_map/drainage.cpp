/*
 * Works out how much length of river lies upstream of each river point. The rivers are first
 * joined into one undirected network, and each connected system is given one or more mouths. A
 * walk from the mouths then fixes which way the water runs, and the lengths are summed in the
 * opposite order. The result has one list for each river and one value for each of its points, in
 * the order given.
 */
#include "bake/campaign_map/drainage.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace velmora::bake {
namespace {

/// Points closer than this are one point of the network.
constexpr float kSamePoint = 0.005f;
/// A river's end that stops this close to another river flows into it.
constexpr float kJoinReach = 0.15f;
/// An end this close to the sea, or to the edge of the map, is a mouth.
constexpr float kMouthReach = 0.1f;

struct Network {
    std::vector<Vec2> points;
    // Runs parallel to points, as pairs of neighbour and length. A link is stored at both of its
    // ends, so the network itself has no direction.
    std::vector<std::vector<std::pair<int, float>>> links;
    /// The network's point for each point of each river.
    std::vector<std::vector<int>> pointsOf;

    // Returns the first point within reach or adds a new one, so rivers that share a point come to
    // share its index. Points and links must grow together.
    int pointAt(Vec2 where) {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (distance(points[i], where) < kSamePoint) return int(i);
        points.push_back(where);
        links.emplace_back();
        return int(points.size()) - 1;
    }
    void link(int a, int b) {
        // Neighbouring river points may have merged into one. Linking it to itself would raise its
        // count of links, and an end is recognised by having exactly one.
        if (a == b) return;
        const float span = distance(points[a], points[b]);
        links[a].push_back({b, span});
        links[b].push_back({a, span});
    }
};

Network joinRivers(const std::vector<Line>& rivers) {
    Network network;
    for (const Line& river : rivers) {
        std::vector<int>& ids = network.pointsOf.emplace_back();
        for (const Vec2& point : river) ids.push_back(network.pointAt(point));
    }
    // An end that meets no other river is drawn onto the nearest point of one close by.
    for (std::size_t r = 0; r < rivers.size(); ++r) {
        // Each river needs at least one point, because size() - 1 would wrap round on an empty
        // one.
        for (const std::size_t end : {std::size_t(0), rivers[r].size() - 1}) {
            // A reference into pointsOf, so assigning to it reroutes the river itself, and ends
            // examined later see the change.
            int& id = network.pointsOf[r][end];
            const bool isShared = std::any_of(network.pointsOf.begin(), network.pointsOf.end(), [&](const auto& ids) {
                return &ids != &network.pointsOf[r] && std::find(ids.begin(), ids.end(), id) != ids.end();
            });
            if (isShared) continue;
            float nearest = kJoinReach;
            for (std::size_t other = 0; other < rivers.size(); ++other) {
                if (other == r) continue;
                for (const int candidate : network.pointsOf[other]) {
                    const float gap = distance(network.points[candidate], network.points[id]);
                    if (gap < nearest) nearest = gap, id = candidate;
                }
            }
        }
    }
    // Linking waits until the ends have been moved, so that a last segment is measured to the
    // point it now joins. An end that was moved away from stays in points without links and forms
    // a system of its own.
    for (const std::vector<int>& ids : network.pointsOf)
        for (std::size_t i = 1; i < ids.size(); ++i) network.link(ids[i - 1], ids[i]);
    return network;
}

float segmentDistance(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float span = dot(along, along);
    // The clamp keeps the nearest place within the segment, and a segment of no length counts as
    // the point a.
    const float t = span > 0 ? clamp01(dot(point - a, along) / span) : 0;
    return distance(point, a + along * t);
}

/// Distances to the true coast, leaving out the sides of the land that are only the map's frame.
class Coastline {
public:
    explicit Coastline(const std::vector<Line>& land) : land_(land) {
        for (const Line& outline : land)
            for (const Vec2& point : outline) frame_ = {glm::min(frame_.min, point), glm::max(frame_.max, point)};
    }

    float toSea(Vec2 point) const {
        float nearest = std::numeric_limits<float>::max();
        for (const Line& outline : land_) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
                // If no side is true coast, the result stays at the largest float, which is why
                // mouthsOf caps it at 1000.
                if (!isFrame(a, b)) nearest = std::min(nearest, segmentDistance(point, a, b));
            }
        }
        return nearest;
    }
    float toFrame(Vec2 point) const {
        // Negative for a point outside the land's bounds, which therefore also counts as close to
        // the frame.
        const Vec2 low = point - frame_.min, high = frame_.max - point;
        return std::min({low.x, low.y, high.x, high.y});
    }

private:
    bool isFrame(Vec2 a, Vec2 b) const {
        const auto along = [](float p, float q, float edge) {
            return std::abs(p - edge) < kSamePoint && std::abs(q - edge) < kSamePoint;
        };
        // Both ends must lie on the same edge. A side that runs from the left edge to the top one
        // cuts a corner and is true coast.
        return along(a.x, b.x, frame_.min.x) || along(a.x, b.x, frame_.max.x) || along(a.y, b.y, frame_.min.y) ||
               along(a.y, b.y, frame_.max.y);
    }

    const std::vector<Line>& land_;
    // Starts inside out, so that the first point of the land sets both corners.
    Rect frame_{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
};

float toLake(Vec2 point, const std::vector<Line>& lakes) {
    float nearest = std::numeric_limits<float>::max();
    for (const Line& lake : lakes)
        for (std::size_t i = 0; i < lake.size(); ++i)
            nearest = std::min(nearest, segmentDistance(point, lake[i], lake[(i + 1) % lake.size()]));
    return nearest;
}

/// The mouths of one connected system: every end on the coast, or else the end in a lake, or else the end that
/// leaves the map, or else the end nearest the sea.
std::vector<int> mouthsOf(const Network& network, const std::vector<int>& system, const Coastline& coast,
                          const std::vector<Line>& lakes) {
    constexpr float kLakeReach = 0.2f;
    std::vector<int> mouths;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (const int id : system) {
        if (network.links[id].size() != 1) continue;
        const Vec2 end = network.points[id];
        const float toSea = coast.toSea(end);
        if (toSea < kMouthReach) mouths.push_back(id);
        const float intoLake = toLake(end, lakes);
        // The bands keep the kinds apart: a lake scores below 0.2, the frame at most 2000 and
        // anything else 3000 or more. An end on the frame 5 from the sea scores 1005 and beats an
        // inland one at 0.5, which scores 3000.5.
        const float score = intoLake < kLakeReach              ? intoLake
                            : coast.toFrame(end) < kMouthReach ? 1000 + std::min(toSea, 1000.0f)
                                                               : 3000 + std::min(toSea, 1000.0f);
        if (score < bestScore) bestScore = score, best = id;
    }
    // A closed ring or a point without links has no end at all, so its first member serves as the
    // mouth.
    if (mouths.empty()) mouths.push_back(best >= 0 ? best : system.front());
    return mouths;
}

}  // namespace

std::vector<std::vector<float>> measureDrainage(const std::vector<Line>& rivers, const std::vector<Line>& land,
                                                const std::vector<Line>& lakes) {
    const Network network = joinRivers(rivers);
    const Coastline coast(land);
    const std::size_t count = network.points.size();
    std::vector<float> drainage(count, 0);
    std::vector<int> system(count, -1);
    for (std::size_t start = 0; start < count; ++start) {
        if (system[start] >= 0) continue;
        // Find the whole system, then walk it upstream from its mouths.
        std::vector<int> members{int(start)};
        system[start] = int(start);
        // The list grows while it is walked, which is why the loop goes by index: push_back may
        // move the elements.
        for (std::size_t i = 0; i < members.size(); ++i)
            for (const auto& [next, span] : network.links[members[i]])
                if (system[next] < 0) system[next] = int(start), members.push_back(next);

        std::vector<int> downstream(count, -1), order;
        std::vector<float> spanDown(count, 0);
        std::vector<bool> reached(count, false);
        std::deque<int> queue;
        // All the mouths enter the queue before the walk begins, so each point drains to the mouth
        // that is the fewest links away.
        for (const int mouth : mouthsOf(network, members, coast, lakes)) reached[mouth] = true, queue.push_back(mouth);
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            order.push_back(at);
            for (const auto& [next, span] : network.links[at]) {
                // In a loop of rivers, the link that closes it is passed over here and adds
                // nothing to the drainage.
                if (reached[next]) continue;
                reached[next] = true;
                downstream[next] = at;
                spanDown[next] = span;
                queue.push_back(next);
            }
        }
        // Going backwards handles each point before the one it flows into, so its sum is complete
        // when passed on. Branches of 2 and 3 that meet 4 above the mouth give 5 at the meeting
        // and 9 at the mouth.
        for (auto at = order.rbegin(); at != order.rend(); ++at)
            if (downstream[*at] >= 0) drainage[downstream[*at]] += drainage[*at] + spanDown[*at];
    }

    std::vector<std::vector<float>> result;
    for (const std::vector<int>& ids : network.pointsOf) {
        std::vector<float>& values = result.emplace_back();
        // Rivers that meet read the same value at the shared point, so a tributary's last value
        // includes the water of the river it joins.
        for (const int id : ids) values.push_back(drainage[id]);
    }
    return result;
}

}  // namespace velmora::bake
