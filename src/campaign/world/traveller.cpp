/*
 * Moves an object towards points at a steady speed and turns it separately: headFor records the
 * heading, and turn follows it at its own limited rate, so corners are rounded off gradually.
 */
#include "campaign/world/traveller.h"

namespace velmora {

bool Traveller::headFor(Vec2 point, float tolerance) {
    if (distance(object().position(), point) <= tolerance) return true;
    const Vec2 position = moveTowards(object().position(), point, movementSpeed * deltaTime());
    object().setPosition(position);
    rotationDir = point - position;
    return false;
}

bool Traveller::walk(std::span<const Vec2> route, float tolerance) {
    // The route must not be empty, and pathPosition must lie within it.
    if (!headFor(route[pathPosition], tolerance) || ++pathPosition < int(route.size())) return false;
    pathPosition = 0;
    return true;
}

void Traveller::turn() {
    // Landing exactly on a point leaves no heading, so the object keeps its rotation.
    if (rotationDir == Vec2{}) return;
    object().setRotation(turnTowards(object().rotation(), angleOf(rotationDir), rotationSpeed * deltaTime()));
}

Routine Traveller::travel(std::vector<Vec2> route) {
    for (bool arrived = false; !arrived; turn()) {
        co_await nextFrame();
        arrived = walk(route);
    }
}

}  // namespace velmora
