#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/enum_array.h"
#include "platform/math.h"
#include "shell/units/codes.h"
#include "widgets/localized.h"

namespace velmora {

/// The campaign map's extent and its middle.
inline const Vec2 levelSize{72.5f, 55};
inline const Vec2 centerPosition{31.5f, -22.5f};
/// The edges of the campaign map, and of the tutorial's own.
inline const Rect kCampaignMapBounds = Rect::around(centerPosition, levelSize);
inline const Rect kTutorialMapBounds{{3, -35.5f}, {23, -18.5f}};

enum class SettlementOwner { Player, LocalTribes, Rome, Count };
enum class SettlementSize { Village, Town, City, Capital, Count };

/// A road between two settlements: seven points from the one's halting place to the other's.
using PathTransformers = std::array<Vec2, 7>;
using Route = std::vector<Vec2>;

/// How reinforcements come by sea.
struct SeaPath {
    Vec2 openSea;
    Vec2 landing;
    Vec2 inland;
};

/// A settlement as content/campaign/settlements.json describes it.
struct SettlementData {
    int iconNumber = 0;
    Region iconRegionNumber = Region::Iberia;
    Localized iconName = Localized::same("");
    SettlementOwner owner = SettlementOwner::LocalTribes;
    /// Seconds between two batches of passing carts while the army stands here.
    int convoyDensity = 0;

    /// A local force must be beaten to take the settlement.
    bool hasLocalBattle = false;
    bool ambushPlayer = false;
    bool enemyIsAmbushed = false;
    /// The battle's map, counted from 1.
    int terrainTriggerNumber = 0;
    /// The local force attacks on arrival, or after a raid, if a number drawn from 0 to 10 is at most this.
    float localAgressivity_default = 0;
    float localAgressivity_raiding = 0;
    /// Its units by UnitType, from LI to the general.
    EnumArray<UnitType, int, 6> enemyArmyNumbers{};

    int availableMerc_LI = 0, availableMerc_LC = 0, availableMerc_S = 0;
    int defaultLocalGold = 0, defaultLocalSupplies = 0, defaultLocalEquipment = 0;
    int raidableEquipment = 0;

    /// Reinforcements reach the army here by sea.
    bool RFT_sea = false;
    SeaPath RFT_seaPath;
    /// The story told on arrival and after the capture; -1 for none.
    int eventMessageBefore = -1;
    int eventMessageAfter = -1;

    /// The road from the previous settlement, and the one to the next (all at this settlement if there is none).
    PathTransformers path_P1{};
    PathTransformers path_N1{};
    /// Where raiders and flag bearers ride: the town itself, then four farms.
    std::array<Vec2, 5> raidSpots{};

    /// Where the army halts, on the road outside the town.
    Vec2 haltingPlace;
    Vec2 town;
    Vec2 namePlate;
    /// Whose houses the town is built of; names its pictures together with the size.
    std::string people;
    SettlementSize size = SettlementSize::Village;
    Faction banner = Faction::Velmora;

    /// The address of the town's picture on the map.
    std::string townPicture() const;
};

/// The places and routes of both campaign maps, read from the assets on first use: `record<MapData>()`.
struct MapData {
    MapData();
    MapData(const MapData&) = delete;

    /// In the order of the road.
    std::vector<SettlementData> settlements;
    std::vector<SettlementData> tutorialSettlements;

    /// The carts' routes round each settlement, from settlement 1 at index 0.
    std::vector<std::vector<Route>> ambienceConvoyPaths;
    /// The ships' routes in each stretch of sea.
    std::vector<std::vector<Route>> ambienceShipsPaths;
    std::vector<Route> ambienceConvoyPathsTutorial;

private:
    Localized keepName(std::string english);

    /// The texts that the settlements' names point to.
    std::deque<std::string> names_;
};

/// The settlement after this one on its road; none after Rome and after the tutorial's last.
constexpr std::optional<int> nextSettlementOf(int number) {
    if (number < kLastSettlement || number == kFirstTutorialSettlement) return number + 1;
    return std::nullopt;
}

}  // namespace velmora
