/*
 * Runs the carts and ships that give the map life, and the tribute convoys that reach the army.
 * Ambient traffic draws a direction at its start, steps through its route by index and destroys
 * its object at the far end, its opacity following the distance to the nearer end. A tribute
 * convoy stays without a picture and still until LetsMove, then walks its road once and is
 * destroyed.
 */
#include "campaign/world/traffic.h"

#include "campaign/world/map_pictures.h"
#include "platform/random.h"

namespace velmora {
namespace {

constexpr float kAmbientTurnSpeed = 70;
/// Ambient traffic fades in and out over this distance from the ends of its route.
constexpr float kFadeDistance = 0.12f;
constexpr float kTributeSpeed = 0.35f;
constexpr float kTributeTurnSpeed = 90;

}  // namespace

AmbienceMovement::AmbienceMovement(Route route, float speed) : stepDir(std::move(route)) {
    movementSpeed = speed;
    rotationSpeed = kAmbientTurnSpeed;
}

void AmbienceMovement::onStart() {
    maxPathSteps = int(stepDir.size()) - 1;
    spriteRenderer = addPicture();
    cosmeticRng().range(0, 2) == 1 ? MoveDown() : MoveUp();
}

// Needs a route of at least two waypoints, as the second gives the first heading.
void AmbienceMovement::MoveUp() {
    currentPathStep = 0;
    direction_ = 1;
    object().setPosition(stepDir[0]);
    object().setRotation(angleOf(stepDir[1] - stepDir[0]));
}

void AmbienceMovement::MoveDown() {
    currentPathStep = maxPathSteps;
    direction_ = -1;
    object().setPosition(stepDir[maxPathSteps]);
    object().setRotation(angleOf(stepDir[maxPathSteps - 1] - stepDir[maxPathSteps]));
}

void AmbienceMovement::onUpdate() {
    // On the first frame the object already stands on its starting waypoint, so this succeeds at
    // once and merely moves the step on.
    if (headFor(stepDir[currentPathStep])) {
        if (currentPathStep == (direction_ > 0 ? maxPathSteps : 0)) return object().destroy();
        currentPathStep += direction_;
    }
    turn();
    const Vec2 here = object().position();
    // At 0.06 from the nearer end the picture is half opaque, and from 0.12 on fully so.
    spriteRenderer->color.a =
        clamp01(std::min(distance(here, stepDir.front()), distance(here, stepDir.back())) / kFadeDistance);
}

SpriteRenderer& ConvoyAmbienceMovement::addPicture() {
    return addWagon(object(), anyTradeWagon());
}

SpriteRenderer& TrirremeAmbienceMovement::addPicture() {
    SpriteRenderer& ship = addShip(object(), Ship::Trader);
    setRowing(ship, Ship::Trader, true);
    return ship;
}

ConvoyPrefActions::ConvoyPrefActions(const PathTransformers& road) : stepDir(road) {
    movementSpeed = kTributeSpeed;
    rotationSpeed = kTributeTurnSpeed;
}

void ConvoyPrefActions::LetsMove() {
    // The picture is added only now, which keeps a waiting convoy out of sight.
    addWagon(object(), anyTradeWagon());
    canMove = true;
}

void ConvoyPrefActions::onUpdate() {
    if (!canMove) return;
    if (walk(stepDir)) object().destroy();
    turn();
}

}  // namespace velmora
