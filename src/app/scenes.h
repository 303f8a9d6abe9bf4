#pragma once

namespace velmora {

/// Fills the empty scene with the objects of the scene of that index.
void buildScene(int index);

}  // namespace velmora
