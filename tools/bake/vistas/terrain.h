#pragma once

#include "bake/vistas/vista.h"

namespace velmora::bake {

/// The height of the ground, below 0 under water. More layers give finer detail.
float groundHeight(const Vista& vista, Vec2 place, int layers);

/// The unlit colour of the ground, given its height and the direction in which it faces.
Vec3 groundColor(const Vista& vista, Vec2 place, float height, Vec3 normal);

}  // namespace velmora::bake
