#pragma once

#include <string>

namespace velmora {

inline constexpr int kTutorialMessageCount = 40;

/// In the interface language.
std::string tutorialMessage(int index);

}  // namespace velmora
