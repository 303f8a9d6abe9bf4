#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// An article's plain text with the tags that set off its heading and the terms that open its lines.
std::string styledArticle(std::string_view article);

}  // namespace velmora
