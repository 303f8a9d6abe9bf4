#pragma once

#include <span>
#include <vector>

#include "platform/behaviour.h"

namespace velmora {

/// Something that crosses the campaign map from point to point, turning its top towards where it is going.
class Traveller : public Behaviour {
public:
    /// Map units and degrees a second.
    float movementSpeed = 0;
    float rotationSpeed = 0;
    /// From here to the point headed for, as of the last movement.
    Vec2 rotationDir;
    /// The waypoint headed for.
    int pathPosition = 0;

    /// Takes another's speeds, multiplied.
    void keepPaceWith(const Traveller& other, float moving = 1, float turning = 1) {
        movementSpeed = other.movementSpeed * moving;
        rotationSpeed = other.rotationSpeed * turning;
    }

protected:
    static constexpr float kExactly = 1e-5f;

    /// One frame's movement towards a point. True, without moving, once it stands there.
    bool headFor(Vec2 point, float tolerance = kExactly);
    /// One frame along a route, where each waypoint costs a frame. True at its end, which resets pathPosition.
    bool walk(std::span<const Vec2> route, float tolerance = kExactly);
    /// One frame's turning.
    void turn();
    /// Walks and turns along a whole route, from the next frame on.
    Routine travel(std::vector<Vec2> route);
};

}  // namespace velmora
