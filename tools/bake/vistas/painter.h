#pragma once

#include "bake/vistas/vista.h"

namespace velmora::bake {

constexpr int kVistaWidth = 2200;
constexpr int kVistaHeight = 1200;

/// The vista's pixels, in rows from the top.
std::vector<Vec3> paintVista(const Vista& vista);

}  // namespace velmora::bake
