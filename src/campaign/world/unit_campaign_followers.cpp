/*
 * Spawns the followers that accompany a unit on the campaign map. The calls first settle how many
 * to make, from the player's army, the saved convoy or the raid spots of the current icon. They
 * then create an object per follower, match its pace to this unit and give it an order with a
 * delay or a target. Pace is set before the order in each of them. No reference to the followers
 * is kept here.
 */
#include "campaign/world/army_resources.h"
#include "campaign/world/campaign_icons_interactions.h"
#include "campaign/world/followers.h"
#include "campaign/world/map_sounds.h"
#include "campaign/world/unit_campaign.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float followerDelayInterval = 0.62f;
constexpr float kUnitsPerFollower = 1.5f;
constexpr float kDaysPerSecondOfRiding = 0.6f;
constexpr float kSecondsBetweenReinforcements = 0.8f;

constexpr int kSuppliesPerWagon = 1000;
constexpr int kEquipmentPerWagon = 500;
constexpr int kMostWagonsOfAKind = 2;

UnitFollower_Campaign& unitFollower(FollowerLoad load, Vec2 position, float heading) {
    return createObject("Follower", position, heading).add<UnitFollower_Campaign>(load);
}

// HQ brings no followers. From two units on, the count is divided by 1.5 and rounded down: 2 give
// 1, 3 give 2, 5 give 3. A lone unit is handled apart, since 1 / 1.5 would round down to none.
int followersOf(UnitType type, const Army& army) {
    if (type == UnitType::HQ) return 0;
    const auto units = std::count_if(army.begin(), army.end(), [&](auto& unit) { return unit->unitType == type; });
    return units < 2 ? int(units) : int(float(units) / kUnitsPerFollower);
}

/// What the arriving reinforcements are shown to bring, in the order of their coming.
std::vector<FollowerLoad> reinforcementLoads() {
    const RFTconvoy convoy = record<LocalCampaignSave>()._RFTconvoy.value_or(RFTconvoy{});
    std::vector<FollowerLoad> loads;
    // A negative count is raised to 0, because insert would take it for an enormous size.
    const auto add = [&](int count, FollowerLoad load) { loads.insert(loads.end(), std::max(count, 0), load); };
    add(convoy.HI, UnitType::HI);
    add(convoy.HC, UnitType::HC);
    // Whole wagons are counted, up to two of a kind: 999 supplies show none, 2500 show two, and so
    // do 9000.
    add(std::min(convoy.supplies / kSuppliesPerWagon, kMostWagonsOfAKind), Wagon::Supplies);
    add(std::min(convoy.equipment / kEquipmentPerWagon, kMostWagonsOfAKind), Wagon::Equipment);
    return loads;
}

}  // namespace

void Unit_Campaign::CallFollowers() {
    float followerDelay = 0;
    for (UnitType type : record<LocalCampaignSave>().unitsOrder) {
        for (int left = followersOf(type, armyResourcesScript->playerArmy); left > 0; --left) {
            auto& follower = unitFollower(type, object().position(), object().rotation());
            follower.keepPaceWith(*this);
            // The delay grows before it is passed on, so the first follower gets 0.62 and the
            // second 1.24. It runs on across unit types, which keeps a later type from setting out
            // on top of an earlier one.
            follower.LordCalledMe(followerDelay += followerDelayInterval, stepDir);
        }
    }
}

void Unit_Campaign::CallFollowersToRaid() {
    sendRiders(false);
}

void Unit_Campaign::CallFollowersToCapture() {
    sendRiders(true);
}

// Sets time running, then sends one LC rider to each raid spot. currentIcon must be set; if it has
// no spots, time still starts.
void Unit_Campaign::sendRiders(bool capturing) {
    armyResourcesScript->StartTime(kDaysPerSecondOfRiding);
    for (const Vec2& spot : currentIcon->raidSpots) {
        auto& rider = unitFollower(UnitType::LC, object().position(), object().rotation());
        rider.keepPaceWith(*this, 1, 1.2f);
        capturing ? rider.LordCallCapture(spot) : rider.LordCallRaid(spot);
    }
}

void Unit_Campaign::CallFollowersRFTland() {
    playMapSound("RFTsong");
    float followerDelay = 0;
    for (FollowerLoad load : reinforcementLoads()) {
        // They appear at the first point of stepDir, which must therefore not be empty when there
        // is something to show.
        auto& follower = unitFollower(load, stepDir.front(), object().rotation());
        follower.keepPaceWith(*this, 1.2f, 1.1f);
        follower.LordCalledRFTland(followerDelay, stepDir);
        followerDelay += kSecondsBetweenReinforcements;
    }
}

void Unit_Campaign::CallFollowersRFTsea() {
    playMapSound("RFTsong");
    const SeaPath& path = currentIcon->RFT_seaPath;
    float followerDelay = 0;
    for (FollowerLoad load : reinforcementLoads()) {
        auto& ship = createObject("Galley", path.openSea, object().rotation()).add<Trirreme_Campaign>(load, path);
        ship.keepPaceWith(*this, 1.4f, 1.1f);
        ship.LordCalledRFT(followerDelay);
        // The gap comes from the cosmetic generator, so the number of ships shown does not shift
        // the random sequence that the rules draw from.
        followerDelay += cosmeticRng().range(1.4f, 2.0f);
    }
}

}  // namespace velmora
