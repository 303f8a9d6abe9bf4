/*
 * Cuts the map into grid cells and works out which of them each stretch of the campaign needs. The
 * road is followed from stop to stop, and the cells in the camera's view at each of its points are
 * gathered by name. Those names become manifest entries, whose areas come from the same
 * `areaOfPiece` that sets the canvas when a piece is painted, so picture and placement agree.
 */
#include "bake/campaign_map/pieces.h"

#include <fmt/format.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "campaign/world/map_data.h"

namespace velmora::bake {
namespace {

using nlohmann::ordered_json;

constexpr float kPieceSize = 5;
constexpr float kOverlap = 0.025f;
/// What the camera shows round the army on the widest screen.
const Rect kView{{-7.2f, -5.1f}, {7.2f, 3.2f}};

constexpr int kWholeMapOrder = -110;
constexpr int kPieceOrder = -100;

void addPiecesSeenFrom(Vec2 point, std::set<std::string>& pieces) {
    // A point 12 units from the west edge sees columns int(4.8 / 5) = 0 to int(19.2 / 5) = 3. The
    // cut goes towards zero, so a view less than one piece past the west or south edge still
    // starts at 0. The set drops cells seen more than once.
    const Vec2 first = (point + kView.min - kCampaignMapBounds.min) / kPieceSize;
    const Vec2 last = (point + kView.max - kCampaignMapBounds.min) / kPieceSize;
    for (int column = int(first.x); column <= int(last.x); ++column)
        for (int row = int(first.y); row <= int(last.y); ++row) pieces.insert(fmt::format("piece_{}_{}", column, row));
}

ordered_json entryOf(const std::string& name, const Rect& area, int order, bool reduced) {
    ordered_json entry{{"sprite", "campaign_map/" + name}, {"x", area.centre().x},    {"y", area.centre().y},
                       {"width", area.size().x},           {"height", area.size().y}, {"order", order}};
    if (reduced)
        for (const char* ending : kReducedNames) entry["coarser"].push_back("campaign_map/" + name + ending);
    return entry;
}

}  // namespace

Rect areaOfPiece(const std::string& name) {
    int column = 0, row = 0;
    // Both numbers must be there. piece_2_1 starts 10 units east and 5 north of the map's corner,
    // before the overlap is added.
    if (std::sscanf(name.c_str(), "piece_%d_%d", &column, &row) != 2) throw std::runtime_error("no piece: " + name);
    const Vec2 corner = kCampaignMapBounds.min + Vec2(column, row) * kPieceSize;
    return Rect{corner, corner + kPieceSize}.grown(kOverlap);
}

std::string manifestOf(const Country& country, const std::vector<std::string>& baked) {
    ordered_json manifest{{"*", {entryOf("whole", kCampaignMapBounds, kWholeMapOrder, false)}}};
    const std::vector<Stop>& stops = country.stops;
    for (auto start = stops.begin(); start != stops.end(); ++start) {
        // A stretch starts at the first stop or at a battle. With battles at the third and fifth
        // of six stops, the stretches run from the first to the third, the third to the fifth, and
        // the fifth to the end.
        if (start != stops.begin() && !start->hasBattle) continue;
        std::set<std::string> pieces;
        addPiecesSeenFrom(start->haltingPlace, pieces);
        for (auto stop = start + 1; stop != stops.end(); ++stop) {
            for (Vec2 point : stop->road) addPiecesSeenFrom(point, pieces);
            // The road to the next battle is included before the loop ends, since the army walks
            // it under the present key.
            if (stop->hasBattle) break;
        }
        const std::string key = std::to_string(start->hasBattle ? start->number : 0);
        for (const std::string& piece : pieces) {
            if (std::find(baked.begin(), baked.end(), piece) == baked.end())
                throw std::runtime_error("the road needs " + piece + ", which is not in the list of pieces");
            manifest[key].push_back(entryOf(piece, areaOfPiece(piece), kPieceOrder, true));
        }
    }
    return manifest.dump();
}

}  // namespace velmora::bake
