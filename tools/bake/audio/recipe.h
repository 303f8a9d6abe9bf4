#pragma once

#include "bake/audio/score.h"

namespace velmora::bake {

/// Makes every clip of a file of recipes. content/sounds/README.md describes the format.
void bakeRecipes(const std::string& path, const Score& cues, const std::string& assetFolder);

}  // namespace velmora::bake
