#pragma once

#include <variant>

#include "campaign/world/map_data.h"
#include "campaign/world/map_pictures.h"
#include "campaign/world/traveller.h"

namespace velmora {

/// What a follower shows: a unit of the player's, or a wagon.
using FollowerLoad = std::variant<UnitType, Wagon>;

/// A small token on an errand for the army. It is only for show, is unseen until it sets out, and vanishes when done.
class UnitFollower_Campaign : public Traveller {
public:
    explicit UnitFollower_Campaign(FollowerLoad carried) : load(carried) {}

    const FollowerLoad load;

    /// Each walks a road after `w` seconds: behind the marching army, or as a reinforcement.
    void LordCalledMe(float w, const PathTransformers& road);
    void LordCalledRFTland(float w, const PathTransformers& road) { LordCalledMe(w, road); }
    /// Rides to a spot, leaves smoke or a flag there, waits, and rides back.
    void LordCallRaid(Vec2 raidTarget) { startRoutine(ride(raidTarget, false)); }
    void LordCallCapture(Vec2 raidTarget) { startRoutine(ride(raidTarget, true)); }
    /// Walks inland from a ship.
    void LetsRFT(const SeaPath& path) { startRoutine(LetsMove({path.landing, path.inland})); }

private:
    void appear();
    Routine LetsMove(Route route);
    Routine ride(Vec2 raidTarget, bool isCapturing);
    Routine ReturnFromRaid(Vec2 initialPos);
};

/// A ship that puts one reinforcement ashore and sails away.
class Trirreme_Campaign : public Traveller {
public:
    Trirreme_Campaign(FollowerLoad carried, const SeaPath& path) : trirremeContent(carried), path_(path) {}

    const FollowerLoad trirremeContent;

    /// Sets sail after `w` seconds.
    void LordCalledRFT(float w);

private:
    Routine LetsSail();
    Routine SailBack(SpriteRenderer& ship);

    SeaPath path_;
};

}  // namespace velmora
