#pragma once

#include <string>

#include "widgets/localized.h"

namespace velmora {

inline constexpr int kSayingCount = 15;

/// One of the loading screen's sayings, in quote marks, with its author (if it has one) on a second line.
std::string sayingText(int index, Language language);

}  // namespace velmora
