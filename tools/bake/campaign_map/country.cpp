/*
 * Loads the country of the campaign or of the tutorial from several JSON files into one Country.
 * The tutorial flag chooses the geography file, the settlements that are kept and the source of
 * the byways. A file that cannot be opened, or a required key that is absent, throws, so the
 * caller never receives a half-filled country.
 */
#include "bake/campaign_map/country.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake/campaign_map/drainage.h"
#include "shell/units/codes.h"

namespace velmora::bake {
namespace {

using nlohmann::json;

json readJson(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return json::parse(file);
}

Vec2 pointOf(const json& point) {
    return {point.at(0).get<float>(), point.at(1).get<float>()};
}

Line lineOf(const json& points) {
    Line line;
    for (const json& point : points) line.push_back(pointOf(point));
    return line;
}

void addLines(std::vector<Line>& lines, const json& list) {
    for (const json& points : list) lines.push_back(lineOf(points));
}

}  // namespace

Line farmSites(const Country& country) {
    Line sites;
    // Points shared by several byways are kept as repeats. Each byway needs at least one point, as
    // front and back are read unchecked.
    for (const Stop& stop : country.stops) sites.insert(sites.end(), stop.farms.begin(), stop.farms.end());
    for (const Line& byway : country.byways) sites.insert(sites.end(), {byway.front(), byway.back()});
    return sites;
}

Country readCountry(const std::string& folder, bool tutorial) {
    Country country;
    const json geography = readJson(folder + (tutorial ? "/tutorial_geography.json" : "/geography.json"));
    addLines(country.land, geography.at("land"));
    addLines(country.rivers, geography.at("rivers"));
    addLines(country.lakes, geography.value("lakes", json::array()));
    // This needs the rivers, land and lakes already filled in. The result runs parallel to
    // country.rivers, so a later change to the rivers would put the two out of step.
    country.riverDrainage = measureDrainage(country.rivers, country.land, country.lakes);
    for (const json& range : geography.at("mountains"))
        country.mountains.push_back({lineOf(range.at("ridge")), range.at("halfWidth"), range.at("height")});

    for (const json& settlement : readJson(folder + "/settlements.json")) {
        const int number = settlement.at("iconNumber");
        // One file serves both maps: numbers from kFirstTutorialSettlement upwards belong to the
        // tutorial, lower ones to the campaign.
        if ((number >= kFirstTutorialSettlement) != tutorial) continue;
        // The first raid spot is not kept as a farm, so the list must hold at least one point.
        const Line spots = lineOf(settlement.at("raidSpots"));
        country.stops.push_back({number, settlement.contains("encounter"), pointOf(settlement.at("position")),
                                 pointOf(settlement.at("town")), lineOf(settlement.at("road")),
                                 Line(spots.begin() + 1, spots.end())});
    }

    const json traffic = readJson(folder + "/traffic.json");
    if (tutorial) {
        addLines(country.byways, traffic.at("tutorialConvoys"));
    } else {
        for (const json& routes : traffic.at("convoysBySettlement")) addLines(country.byways, routes);
        addLines(country.regions, readJson(folder + "/regions.json"));
    }
    return country;
}

}  // namespace velmora::bake
