/*
 * Reads the text of a battle map into a MapDescription. parseMapDescription joins continuation
 * lines into statements, and readStatement either sets a property of the map or passes a shape
 * word to addShape, which turns points and options into an outline. Statements take effect in
 * order, which matters for a wall, since it is cut at the gates of a siege named earlier. Faults
 * are thrown from wherever they are found and leave with their statement attached.
 */
#include "battle/maps/map_description.h"

#include <sstream>
#include <stdexcept>

#include "battle/maps/map_positions.h"
#include "battle/maps/noise.h"

namespace velmora {
namespace {

constexpr float kCurveStep = 0.25f;

struct ShapeWord {
    std::string_view word;
    ShapeKind kind;
    /// How far the outline strays from the smooth curve through its points.
    float raggedness;
};

constexpr ShapeWord kShapeWords[]{
    {"forest", ShapeKind::Forest, 0.3f},  {"marsh", ShapeKind::Marsh, 0.45f}, {"ford", ShapeKind::Ford, 0.26f},
    {"deep", ShapeKind::DeepWater, 0.2f}, {"rocks", ShapeKind::Rocks, 0.35f}, {"wall", ShapeKind::Wall, 0},
    {"hill", ShapeKind::Hill, 0.4f},      {"fields", ShapeKind::Fields, 0},   {"vineyard", ShapeKind::Vineyard, 0},
    {"orchard", ShapeKind::Orchard, 0},   {"town", ShapeKind::Town, 0},       {"road", ShapeKind::Road, 0},
    {"sand", ShapeKind::Sand, 0.4f},      {"snow", ShapeKind::Snow, 0.5f},    {"scrub", ShapeKind::Scrub, 0.4f},
    {"temple", ShapeKind::Temple, 0},     {"ship", ShapeKind::Ship, 0},
};

// Throws if the next word is absent or cannot be read as a T.
template <class T>
T read(std::istream& words) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("a value is missing");
    return value;
}

Color readColor(std::istream& words) {
    // The stream stays in hexadecimal afterwards, so a decimal number read later from the same
    // statement would be misread. Each statement has a stream of its own, which keeps this from
    // spreading.
    return Color::hex(read<std::uint32_t>(words >> std::hex));
}

/// Reads a shape's options into it and returns its points.
Outline readOptionsAndPoints(std::istream& words, MapShape& shape) {
    Outline points;
    for (std::string word; words >> word;) {
        // The first mark decides: "-12.5,3" is a point and "width=0.8" an option. Options and
        // points may be mixed in any order.
        const std::size_t mark = word.find_first_of("=,");
        if (mark == std::string::npos) throw std::runtime_error("'" + word + "' is neither an option nor a point");
        const std::string key = word.substr(0, mark);
        const std::string value = word.substr(mark + 1);
        if (word[mark] == ',') {
            points.push_back({std::stof(key), std::stof(value)});
        } else if (key == "style") {
            shape.style = value;
        } else if (key == "width") {
            shape.width = std::stof(value);
        } else if (key == "height") {
            shape.height = std::stof(value);
        } else if (key == "angle") {
            shape.angle = std::stof(value);
        } else {
            throw std::runtime_error("unknown option '" + key + "'");
        }
    }
    return points;
}

/// All shapes are bent by the same noise, so a beach follows its shore and a channel its river.
void roughen(Outline& outline, float raggedness) {
    constexpr float kBendsPerUnit = 0.5f;
    // Sampling the second noise elsewhere keeps the two shifts independent; with equal ones each
    // point could move along one diagonal only.
    constexpr Vec2 kElsewhere{31, 47};
    for (Vec2& point : outline) {
        const Vec2 at = point * kBendsPerUnit;
        point += Vec2{fractalNoise(at, 2), fractalNoise(at + kElsewhere, 2)} * raggedness;
    }
}

void addWalls(MapDescription& map, const Outline& ring, const std::string& style) {
    Outline gates;
    for (const MapPoint& gate : dic_siegeGates(map.siegeNumber)) gates.push_back(gate.position());
    if (gates.empty()) throw std::runtime_error("a wall needs a siege before it");
    // The inside covers the whole ring, gateways included; the cuts below affect the wall itself.
    map.shapes.push_back({ShapeKind::InsideWalls, ring});
    for (const Outline& stretch : cutRing(ring, gates, kGateWidth)) {
        // Of the options a wall keeps its style alone, and its thickness is fixed. It is neither
        // curved nor roughened, so its corners stay where the text puts them.
        map.shapes.push_back({ShapeKind::Wall, ribbonAlong(stretch, kWallThickness), stretch, style, kWallThickness});
    }
}

void addShape(MapDescription& map, const ShapeWord& word, std::istream& words) {
    MapShape shape{word.kind};
    const Outline points = readOptionsAndPoints(words, shape);
    const bool isLandmark = word.kind == ShapeKind::Temple || word.kind == ShapeKind::Ship;
    // A landmark or a band with a width can be made from two points, while an area needs three to
    // enclose anything.
    if (points.size() < (isLandmark || shape.width > 0 ? 2u : 3u)) throw std::runtime_error("too few points");

    if (word.kind == ShapeKind::Wall) return addWalls(map, points, shape.style);
    if (isLandmark) {
        shape.line = points;
        // The two points are the back and the front, and the breadth is half the distance between
        // them: a temple 4 long is 2 wide.
        shape.outline = ribbonAlong(points, distance(points[0], points[1]) / 2);
    } else if (shape.width > 0) {
        // With a width, the points mark the middle line of a band such as a road; without one,
        // they run round the edge of an area.
        shape.line = curveThrough(points, false, kCurveStep);
        shape.outline = ribbonAlong(shape.line, shape.width);
    } else {
        shape.outline = curveThrough(points, true, kCurveStep);
    }
    // Roughening comes last and spares the middle line, which stays smooth. A raggedness of 0
    // changes nothing.
    roughen(shape.outline, word.raggedness);
    map.shapes.push_back(std::move(shape));
}

void readStatement(MapDescription& map, const std::string& statement) {
    std::istringstream words(statement);
    std::string first;
    // Blank statements and those that begin with # are passed over, along with any continuation
    // lines already joined to them.
    if (!(words >> first) || first[0] == '#') return;
    for (const ShapeWord& word : kShapeWords) {
        if (word.word == first) return addShape(map, word, words);
    }
    if (first == "name") {
        // Takes the rest of the statement, so that a name may hold several words.
        std::getline(words >> std::ws, map.name);
    } else if (first == "ground") {
        for (Color* color : {&map.grass, &map.dryGrass, &map.earth}) *color = readColor(words);
    } else if (first == "water") {
        for (Color* color : {&map.shallowWater, &map.deepWater}) *color = readColor(words);
    } else if (first == "trees") {
        map.loneTreeSpecies = read<std::string>(words);
        map.loneTrees = read<int>(words);
    } else if (first == "siege") {
        map.siegeNumber = read<int>(words);
    } else {
        throw std::runtime_error("unknown word");
    }
}

}  // namespace

bool MapDescription::touches(ShapeKind kind, Vec2 point, float margin) const {
    return std::any_of(shapes.begin(), shapes.end(), [&](const MapShape& shape) {
        // The distance is negative inside an outline, so a margin of 0 accepts points inside it or
        // on its edge.
        return shape.kind == kind && signedDistance(shape.outline, point) <= margin;
    });
}

MapDescription parseMapDescription(std::string_view text) {
    MapDescription map;
    std::istringstream lines{std::string(text)};
    for (std::string statement; std::getline(lines, statement);) {
        // A line that begins with a space continues the one before, and that space keeps the words
        // apart: "forest 1,2" and " 3,4" become "forest 1,2 3,4". At the end of the text peek
        // returns no space, which ends the loop.
        for (std::string more; lines.peek() == ' ' && std::getline(lines, more);) statement += more;
        try {
            readStatement(map, statement);
        } catch (const std::exception& fault) {
            throw std::runtime_error("battle map line \"" + statement + "\": " + fault.what());
        }
    }
    return map;
}

}  // namespace velmora
