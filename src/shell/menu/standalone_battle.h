#pragma once

#include "shell/units/codes.h"

namespace velmora {

/// Hands over what historical, custom and marathon battles have in common.
void prepareStandaloneBattle(Difficulty difficulty);

}  // namespace velmora
