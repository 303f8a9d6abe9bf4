#pragma once

#include "platform/sprite.h"

// The eighteen men from whom both the army's officers and the regions' governors are chosen.

namespace velmora {

/// His head on a coin, in a square picture.
Sprite candidatePortrait(int candidate);

/// He neither governs a region nor holds a post in the army.
bool isCandidateFree(int candidate);

}  // namespace velmora
