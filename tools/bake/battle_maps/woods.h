#pragma once

#include <string_view>
#include <vector>

#include "bake/battle_maps/survey.h"

namespace velmora::bake {

/// The colours that foliage comes in. They are few, so that a trees picture fits a palette.
enum class Foliage { Green, Spring, Dark, Silver, Gold, Russet, Bare, Snowy, Count };

enum class Crown { Round, Pointed, Fronds };

struct Tree {
    Vec2 centre;
    float radius = 0;
    Foliage foliage = Foliage::Green;
    Crown crown = Crown::Round;
    std::uint64_t seed = 0;
};

struct Woods {
    /// On and near the field: these make the trees picture, which the player can see through.
    std::vector<Tree> near;
    /// These are painted into the ground.
    std::vector<Tree> distant;
};

/// Plants a map's forests, orchards and lone trees, and copses beyond the field.
Woods plantWoods(const Survey& survey);

}  // namespace velmora::bake
