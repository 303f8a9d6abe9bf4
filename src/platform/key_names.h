#pragma once

#include <optional>
#include <string>

#include "platform/input.h"

namespace velmora {

/// The key with that legend, in either case: "w", "5", "Left", "Space", "+".
std::optional<Key> keyNamed(std::string name);

}  // namespace velmora
