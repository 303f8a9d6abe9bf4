#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace velmora {

struct StyledCharacter {
    char32_t character;
    float size;
    bool bold;
    bool italic;
    std::optional<Color> color;
};

/// Decodes UTF-8 and applies its tags. What is not a well-formed tag, or closes nothing, stays as text.
std::vector<StyledCharacter> parseRichText(std::string_view text, float size);

std::string withoutTags(std::string_view text);

}  // namespace velmora
