#pragma once

namespace velmora {

/// A cell of a side's deployment grid, counted row by row from the top left as the player sees it. The player's front
/// is therefore his row 0, and the enemy's front its row 5.
using DeployCell = int;

/// The rotation of a unit that looks down the field, at the player's side.
constexpr float kFacingPlayer = 180;

}  // namespace velmora
