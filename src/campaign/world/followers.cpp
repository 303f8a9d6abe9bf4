#include "campaign/world/followers.h"

#include "campaign/world/map_effects.h"
#include "platform/record.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

constexpr float kFollowerSize = 0.155f;
/// How long riders stay at their spot, and ships at the shore.
constexpr float kStaySeconds = 3;

}  // namespace

void UnitFollower_Campaign::LordCalledMe(float w, const PathTransformers& road) {
    callAfter(w, [this, road] { startRoutine(LetsMove({road.begin(), road.end()})); });
}

void UnitFollower_Campaign::appear() {
    if (const auto* type = std::get_if<UnitType>(&load))
        addCounter(object(), *type, record<UnitsSpritesReferences>().playerColor, kFollowerSize, MapOrder::Followers);
    else
        addWagon(object(), std::get<Wagon>(load));
}

Routine UnitFollower_Campaign::LetsMove(Route route) {
    appear();
    co_await travel(route);
    object().destroy();
}

Routine UnitFollower_Campaign::ride(Vec2 raidTarget, bool isCapturing) {
    const Route out{raidTarget};
    const Vec2 initialPos = object().position();
    appear();
    co_await travel(out);
    (isCapturing ? flagRisePart : raidSmokePart)(raidTarget);
    co_await seconds(kStaySeconds);
    co_await ReturnFromRaid(initialPos);
}

Routine UnitFollower_Campaign::ReturnFromRaid(Vec2 initialPos) {
    const Route back{initialPos};
    co_await travel(back);
    object().destroy();
}

void Trirreme_Campaign::LordCalledRFT(float w) {
    callAfter(w, [this] { startRoutine(LetsSail()); });
}

Routine Trirreme_Campaign::LetsSail() {
    const Route in{path_.openSea, path_.landing};
    SpriteRenderer& ship = addShip(object(), Ship::Galley);
    setRowing(ship, Ship::Galley, true);
    co_await travel(in);

    auto& follower =
        createObject("Follower", object().position(), object().rotation()).add<UnitFollower_Campaign>(trirremeContent);
    follower.keepPaceWith(*this);
    follower.LetsRFT(path_);
    setRowing(ship, Ship::Galley, false);
    co_await seconds(kStaySeconds);
    co_await SailBack(ship);
}

Routine Trirreme_Campaign::SailBack(SpriteRenderer& ship) {
    const Route out{path_.openSea};
    setRowing(ship, Ship::Galley, true);
    co_await travel(out);
    object().destroy();
}

}  // namespace velmora
