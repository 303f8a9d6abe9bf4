#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace velmora {

/// JSON whose members keep their order, and whose fractions are the game's own floats. Slow to compile: include this
/// header from .cpp files only.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// The value that the text holds, or nothing if it is malformed or nested absurdly deep.
std::optional<Json> parseJson(std::string_view text);

}  // namespace velmora
