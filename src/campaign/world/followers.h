#pragma once

#include <variant>

#include "campaign/world/map_data.h"
#include "campaign/world/map_pictures.h"
#include "campaign/world/traveller.h"

namespace velmora {

/// What a follower shows: a unit of the player's, or a wagon.
using FollowerLoad = std::variant<UnitType, Wagon>;

/// A small token on an errand for the army. It is only for show, is unseen until it sets out, and vanishes when done.
/// Each frame it does the first errand whose flag is set; with none set it stands still.
class UnitFollower_Campaign : public Traveller {
public:
    explicit UnitFollower_Campaign(FollowerLoad carried) : load(carried) {}

    const FollowerLoad load;

    /// Each walks a road after `w` seconds: behind the marching army, or as a reinforcement.
    void LordCalledMe(float w, const PathTransformers& road);
    void LordCalledRFTland(float w, const PathTransformers& road);
    /// Rides to a spot, leaves smoke or a flag there, waits, and rides back.
    void LordCallRaid(Vec2 target);
    void LordCallCapture(Vec2 target);
    /// Walks inland from a ship.
    void LetsRFT(const SeaPath& path);

    bool canMove = false;
    bool canRaid = false;
    bool canMoveBack = false;
    bool canRFT = false;
    bool isCapturing = false;
    bool canRFTland = false;

private:
    void appear();
    void LetsMove();
    void LetsLandRFT();
    void ReturnFromRaid() { canMoveBack = true; }
    void onUpdate() override;
    /// One frame of the errand. True once it is done.
    bool step();

    PathTransformers stepDir{};
    Vec2 raidTarget, initialPos;
    Vec2 step1_RFT, step2_RFT;
    int pathPositionRFT = 0;
};

/// A ship that puts one reinforcement ashore and sails away.
class Trirreme_Campaign : public Traveller {
public:
    Trirreme_Campaign(FollowerLoad carried, const SeaPath& path) : trirremeContent(carried), path_(path) {}

    const FollowerLoad trirremeContent;
    /// It moves only while this is set: not before it sets sail, nor while it unloads.
    bool canSail = false;

    /// Sets sail after `w` seconds.
    void LordCalledRFT(float w) { callAfter(w, &Trirreme_Campaign::LetsSail); }

private:
    void LetsSail();
    void SailBack();
    void onUpdate() override;
    void unload();

    SeaPath path_;
    Ref<SpriteRenderer> ship_;
};

}  // namespace velmora
