/*
 * Builds the settlements, roads and traffic routes of both campaign maps from two JSON files when
 * a MapData is constructed. Each settlement's entry becomes a SettlementData in settlementOf,
 * which calls on small readers for points, sizes and local forces. The constructor then names it
 * and links it to its predecessor, so entries must stand in road order within each map. An
 * unreadable file or an unknown size or encounter name throws.
 */
#include "campaign/world/map_data.h"

#include <stdexcept>

#include "platform/files.h"
#include "platform/json.h"

namespace velmora {
namespace {

// In the order of SettlementSize. The same words are matched against the JSON and built into
// picture addresses, so changing one affects both.
constexpr EnumArray<SettlementSize, std::string_view> kSizeNames{"village", "town", "city", "capital"};

/// Below every number that can be drawn against it.
constexpr float kNever = -1;
// The highest number that can be drawn; it still passes because the test is "at most".
constexpr float kAlways = 10;

/// How a local force behaves.
struct Encounter {
    std::string_view name;
    float onArrival;
    float afterRaid;
    bool ambushPlayer = false;
    bool enemyIsAmbushed = false;
};

// The two numbers are onArrival and afterRaid. With "field", a draw of 5 means no attack on
// arrival, as 5 is above 4, but an attack after a raid, as it is within 6.
constexpr Encounter kEncounters[] = {
    {"field", 4, 6},
    {"blocking", kAlways, 8},
    {"siege", kNever, 3},
    {"ambushPlayer", kAlways, 8, true, false},
    {"enemyIsAmbushed", kAlways, 8, false, true},
};

/// All other places go by their ancient names in every language.
constexpr Localized kTranslatedNames[] = {
    {"Graian Alps", "Alpes Grayos", "Alpes grées", "Alpes Graios", "Alpi Graie"},
    {"Trasimene", "Trasimeno", "Trasimène", "Trasimeno", "Trasimeno"},
    {"Rome", "Roma", "Rome", "Roma", "Roma"},
};

Json readContent(const std::string& name) {
    std::optional<Json> json = parseJson(readAssetText("data/campaign/" + name));
    if (!json) throw std::runtime_error("the campaign's " + name + " cannot be read");
    return std::move(*json);
}

Vec2 pointOf(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

// Reads exactly Count points and ignores further ones in the list.
template <std::size_t Count>
std::array<Vec2, Count> pointsOf(const Json& json) {
    std::array<Vec2, Count> points;
    for (std::size_t i = 0; i < Count; ++i) points[i] = pointOf(json.at(i));
    return points;
}

std::vector<Route> routesOf(const Json& json) {
    std::vector<Route> routes;
    for (const Json& points : json) {
        Route& route = routes.emplace_back();
        for (const Json& point : points) route.push_back(pointOf(point));
    }
    return routes;
}

SettlementSize sizeNamed(const std::string& name) {
    for (SettlementSize size : kSizeNames.codes())
        if (kSizeNames[size] == name) return size;
    throw std::runtime_error("no size of settlement is called " + name);
}

const Encounter& encounterNamed(const std::string& name) {
    for (const Encounter& encounter : kEncounters)
        if (encounter.name == name) return encounter;
    throw std::runtime_error("no encounter is called " + name);
}

void readLocalForce(const Json& json, SettlementData& settlement) {
    const Encounter& encounter = encounterNamed(json.at("encounter"));
    settlement.hasLocalBattle = true;
    settlement.ambushPlayer = encounter.ambushPlayer;
    settlement.enemyIsAmbushed = encounter.enemyIsAmbushed;
    settlement.localAgressivity_default = encounter.onArrival;
    settlement.localAgressivity_raiding = encounter.afterRaid;
    settlement.terrainTriggerNumber = json.at("terrainTriggerNumber");
    // The JSON list has to follow the order of UnitType, since position is the only link between a
    // number and its type.
    for (std::size_t type = 0; type < settlement.enemyArmyNumbers.size(); ++type)
        settlement.enemyArmyNumbers[type] = json.at("enemyArmyNumbers").at(type);
}

SettlementData settlementOf(const Json& json) {
    // Designated initialisers must keep the order in which SettlementData declares its fields.
    SettlementData settlement{
        .iconNumber = json.at("iconNumber"),
        .iconRegionNumber = json.at("iconRegionNumber"),
        .owner = json.at("owner"),
        .convoyDensity = json.at("convoyDensity"),
        .availableMerc_LI = json.at("mercenaries").at("LI"),
        .availableMerc_LC = json.at("mercenaries").at("LC"),
        .availableMerc_S = json.at("mercenaries").at("S"),
        .defaultLocalGold = json.at("gold"),
        .defaultLocalSupplies = json.at("supplies"),
        .defaultLocalEquipment = json.at("equipment"),
        .raidableEquipment = json.at("raidableEquipment"),
        .RFT_sea = json.contains("seaPath"),
        .eventMessageBefore = json.at("eventMessageBefore"),
        .eventMessageAfter = json.at("eventMessageAfter"),
        .path_P1 = pointsOf<7>(json.at("road")),
        .raidSpots = pointsOf<5>(json.at("raidSpots")),
        .haltingPlace = pointOf(json.at("position")),
        .town = pointOf(json.at("town")),
        .namePlate = pointOf(json.at("namePlate")),
        .people = json.at("people"),
        .size = sizeNamed(json.at("size")),
        .banner = json.at("banner"),
    };
    // Stands until a following settlement replaces it, so the last one on a road keeps seven equal
    // points.
    settlement.path_N1.fill(settlement.haltingPlace);
    if (json.contains("encounter")) readLocalForce(json, settlement);
    if (settlement.RFT_sea) {
        const auto points = pointsOf<3>(json.at("seaPath"));
        settlement.RFT_seaPath = {points[0], points[1], points[2]};
    }
    return settlement;
}

}  // namespace

std::string SettlementData::townPicture() const {
    return "settlements/" + people + "_" + std::string(kSizeNames[size]);
}

// A name without translations is stored in names_, because Localized only points to its text. A
// deque does not move its elements when it grows at the end, so pointers handed out earlier stay
// valid; a growing vector could move short strings and break them.
Localized MapData::keepName(std::string english) {
    for (const Localized& name : kTranslatedNames)
        if (name.in(Language::English) == english) return name;
    return Localized::same(names_.emplace_back(std::move(english)).c_str());
}

MapData::MapData() {
    for (const Json& json : readContent("settlements.json")) {
        SettlementData settlement = settlementOf(json);
        settlement.iconName = keepName(json.at("iconName"));
        auto& road = settlement.iconNumber < kFirstTutorialSettlement ? settlements : tutorialSettlements;
        // The road into this settlement is also the road out of the one before. This must come
        // before push_back, after which back() would be this settlement itself. The two maps use
        // separate lists, so the last campaign settlement is not joined to the first of the
        // tutorial.
        if (!road.empty()) road.back().path_N1 = settlement.path_P1;
        road.push_back(std::move(settlement));
    }

    const Json traffic = readContent("traffic.json");
    for (const Json& routes : traffic.at("convoysBySettlement")) ambienceConvoyPaths.push_back(routesOf(routes));
    for (const Json& routes : traffic.at("shipsByBand")) ambienceShipsPaths.push_back(routesOf(routes));
    ambienceConvoyPathsTutorial = routesOf(traffic.at("tutorialConvoys"));
}

}  // namespace velmora
