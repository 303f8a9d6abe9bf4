/*
 * Builds the campaign's map and the tutorial's together when the object is created, then shows one
 * by switching whole groups of objects on and off. Each country adds its scenery here and its own
 * regions and cities to the shared map view overlays, and these three objects form its group.
 * Settlement markers of both maps go into one table by number, through which other code finds
 * them.
 */
#include "campaign/world/campaign_map.h"

#include <span>

#include "campaign/world/army_resources.h"
#include "campaign/world/map_labels.h"
#include "campaign/world/map_pictures.h"
#include "campaign/world/map_view.h"
#include "platform/record.h"
#include "shell/units/unit_pictures.h"

namespace velmora {
namespace {

constexpr float kTableSize = 130;
/// The side of each size's square picture.
constexpr EnumArray<SettlementSize, float> kTownSizes{0.57f, 0.73f, 0.94f, 1.3f};
constexpr float kFarmSize = 0.22f;
constexpr float kHamletSize = 0.33f;
constexpr float kFlagHeight = 0.38f;

void addPicture(Object& parent, const std::string& address, const Rect& area, int order) {
    addSprite(parent, "Picture", Sprite(address), area.size(), order, area.centre());
}

/// Puts a hamlet where each of the carts' routes ends.
void addHamlets(Object& country, const SettlementData& settlement, const std::vector<Route>& routes) {
    const Sprite picture("settlements/" + settlement.people + "_hamlet");
    // Every route needs at least one point, as the hamlet stands on its last.
    for (const Route& route : routes)
        addSprite(country, "Hamlet", picture, Vec2(kHamletSize), MapOrder::Farms, route.back());
}

}  // namespace

CampaignMap::CampaignMap(ArmyResources& treasury) : treasury_(treasury) {}

void CampaignMap::onCreate() {
    addPicture(object(), "campaign_map/table", Rect::around({22, -25}, Vec2(kTableSize)), MapOrder::Table);

    // The fog and both overlay parents must exist before addCountry, which hangs each country's
    // regions and cities under them.
    warFogParent = object().createChild("warFogParent");
    warFogParent->setActive(false);
    warFogMask = warFogParent->createChild("warFogMask");
    drawFog(*warFogMask);
    UI_MiniMapRegions = warFogParent->createChild("UI_MiniMapRegions");
    UI_MiniMapRegions->setActive(false);
    UI_MiniMapCities = warFogParent->createChild("UI_MiniMapCities");

    const auto& data = record<MapData>();
    addCountry(data.settlements, false);
    addCountry(data.tutorialSettlements, true);
    // Both countries are active once built, so one has to be hidden here; settlement 1 selects the
    // campaign's.
    showMapOf(1);
}

void CampaignMap::addCountry(const std::vector<SettlementData>& road, bool tutorial) {
    const auto& data = record<MapData>();
    Object& country = object().createChild(tutorial ? "TutorialCountry" : "Country");
    for (const SettlementData& settlement : road) addSettlement(country, settlement);
    if (tutorial) {
        addPicture(country, "campaign_map/tutorial", kTutorialMapBounds, MapOrder::TutorialMap);
        // The tutorial has a single list of routes for its whole road, so all its hamlets take the
        // look of the last settlement. The road must not be empty.
        addHamlets(country, road.back(), data.ambienceConvoyPathsTutorial);
    } else {
        // Routes are matched to settlements by place in the list, so the two lists must keep the
        // same order and the routes must not be fewer.
        for (std::size_t i = 0; i < road.size(); ++i) addHamlets(country, road[i], data.ambienceConvoyPaths[i]);
    }

    // Each country gets its own child under the shared overlays. Changing maps therefore leaves
    // alone which overlay the map view has switched on.
    Object& regions = UI_MiniMapRegions->createChild("Regions");
    drawRegions(regions, tutorial);
    Object& cities = UI_MiniMapCities->createChild("Cities");
    drawCities(cities, road);
    (tutorial ? tutorialParts_ : campaignParts_) = {country, regions, cities};
}

void CampaignMap::addSettlement(Object& country, const SettlementData& data) {
    // The marker stands at the halting place, and map positions are turned into offsets by
    // subtracting that point.
    Object& marker = country.createChild("Settlement" + std::to_string(data.iconNumber), data.haltingPlace);
    auto& settlement = marker.add<CampaignIconsInteractions>(data, *treasury_);
    // Numbers must be unique across both roads, or the later settlement would replace the earlier
    // one in the table.
    allSettlementsScripts[data.iconNumber] = settlement;

    const float size = kTownSizes[data.size];
    const Vec2 town = data.town - data.haltingPlace;
    addSprite(marker, "Town", Sprite(data.townPicture()), Vec2(size), MapOrder::Towns, town);
    const Sprite farm("settlements/" + data.people + "_farm");
    // The first raid spot gets no farm. The list must hold at least one spot, since subspan(1) is
    // not defined on an empty one.
    for (const Vec2& spot : std::span(data.raidSpots).subspan(1))
        addSprite(marker, "Farm", farm, Vec2(kFarmSize), MapOrder::Farms, spot - data.haltingPlace);

    // The flag stands on the side away from the army.
    const Vec2 flagFoot = town + Vec2{std::copysign(0.3f, town.x), 0.06f} * size;
    // With a town to the left and a size of 1.3, the foot lies 0.39 further left and 0.078 higher
    // than the town's centre. AssignSettlementFlags later changes the sprite through this
    // reference.
    settlement.iconFlag = addFlag(marker, factionBanner(data.banner), flagFoot, kFlagHeight, MapOrder::Flags);
    addNamePlate(marker, data.iconName, data.namePlate - data.haltingPlace);
}

CampaignIconsInteractions* CampaignMap::settlement(int number) const {
    // A lookup by find leaves the table unchanged when the number is unknown.
    const auto found = allSettlementsScripts.find(number);
    return found == allSettlementsScripts.end() ? nullptr : found->second.get();
}

CampaignIconsInteractions* CampaignMap::settlementAfter(int number) const {
    const std::optional<int> next = nextSettlementOf(number);
    return next ? settlement(*next) : nullptr;
}

void CampaignMap::showMapOf(int number) {
    const bool tutorial = number >= kFirstTutorialSettlement;
    // Both groups are set on every call, so exactly one map shows whatever was visible before.
    for (Object* part : campaignParts_) part->setActive(!tutorial);
    for (Object* part : tutorialParts_) part->setActive(tutorial);
}

}  // namespace velmora
