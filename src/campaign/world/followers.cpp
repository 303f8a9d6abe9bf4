/*
 * Moves the small tokens that run errands for the army, and the ships that bring some of them
 * ashore. A call from outside stores the route and sets a flag, at once or after a delay; onUpdate
 * then advances that errand frame by frame and destroys the object at its end. A ship sails three
 * legs and, at the landing, creates a follower that goes on alone.
 */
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
    stepDir = road;
    callAfter(w, &UnitFollower_Campaign::LetsMove);
}

void UnitFollower_Campaign::LordCalledRFTland(float w, const PathTransformers& road) {
    stepDir = road;
    callAfter(w, &UnitFollower_Campaign::LetsLandRFT);
}

void UnitFollower_Campaign::LetsMove() {
    appear();
    canMove = true;
}

void UnitFollower_Campaign::LetsLandRFT() {
    appear();
    canRFTland = true;
}

// The follower must already stand at its starting point, because its position at this call is
// where it rides back to.
void UnitFollower_Campaign::LordCallRaid(Vec2 target) {
    raidTarget = target;
    initialPos = object().position();
    appear();
    canRaid = true;
}

void UnitFollower_Campaign::LordCallCapture(Vec2 target) {
    isCapturing = true;
    LordCallRaid(target);
}

void UnitFollower_Campaign::LetsRFT(const SeaPath& path) {
    step1_RFT = path.landing;
    step2_RFT = path.inland;
    appear();
    canRFT = true;
}

void UnitFollower_Campaign::appear() {
    if (const auto* type = std::get_if<UnitType>(&load))
        addCounter(object(), *type, record<UnitsSpritesReferences>().playerColor, kFollowerSize, MapOrder::Followers);
    else
        addWagon(object(), std::get<Wagon>(load));
}

void UnitFollower_Campaign::onUpdate() {
    // While a raider waits at its spot no flag is set, so this line holds it still until
    // ReturnFromRaid runs.
    if (!(canMove || canRaid || canMoveBack || canRFT || canRFTland)) return;
    if (step()) return object().destroy();
    turn();
}

bool UnitFollower_Campaign::step() {
    if (canMove) {
        if (!walk(stepDir)) return false;
        canMove = false;
        return true;
    }
    if (canRaid) {
        if (!headFor(raidTarget)) return false;
        (isCapturing ? flagRisePart : raidSmokePart)(raidTarget);
        canRaid = false;
        callAfter(kStaySeconds, &UnitFollower_Campaign::ReturnFromRaid);
        return false;
    }
    if (canMoveBack) return headFor(initialPos);
    if (canRFT) {
        if (!headFor(pathPositionRFT == 0 ? step1_RFT : step2_RFT)) return false;
        // The first arrival is only the landing, so the errand goes on to the inland point; the
        // second arrival ends it.
        if (pathPositionRFT == 0) {
            pathPositionRFT = 1;
            return false;
        }
        canRFT = false;
        return true;
    }
    if (!walk(stepDir)) return false;
    canRFTland = false;
    return true;
}

void Trirreme_Campaign::LetsSail() {
    ship_ = addShip(object(), Ship::Galley);
    setRowing(*ship_, Ship::Galley, true);
    canSail = true;
}

void Trirreme_Campaign::SailBack() {
    // Leg 2 is the way home: onUpdate steers for the open sea again and destroys the ship there.
    pathPosition = 2;
    setRowing(*ship_, Ship::Galley, true);
    canSail = true;
}

// Out from the open sea to the landing, and back.
void Trirreme_Campaign::onUpdate() {
    if (!canSail) return;
    if (pathPosition == 0) {
        if (headFor(path_.openSea)) pathPosition = 1;
    } else if (pathPosition == 1) {
        if (headFor(path_.landing)) unload();
    } else if (headFor(path_.openSea)) {
        canSail = false;
        return object().destroy();
    }
    turn();
}

void Trirreme_Campaign::unload() {
    // Keeps onUpdate from steering while the ship lies at the shore, and so from unloading again
    // on the next frame; SailBack sets the flag once more.
    canSail = false;
    auto& follower =
        createObject("Follower", object().position(), object().rotation()).add<UnitFollower_Campaign>(trirremeContent);
    follower.keepPaceWith(*this);
    follower.LetsRFT(path_);
    setRowing(*ship_, Ship::Galley, false);
    callAfter(kStaySeconds, &Trirreme_Campaign::SailBack);
}

}  // namespace velmora
