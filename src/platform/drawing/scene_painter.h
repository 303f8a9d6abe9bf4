#pragma once

#include "platform/affine.h"

namespace velmora {

class Camera;
class DrawList;

Affine worldToPixels(const Camera& camera);

/// Lists the running scene as its camera sees it, with the interface on top.
void paintScene(DrawList& list);

}  // namespace velmora
