#pragma once

#include <string>
#include <vector>

namespace velmora {

class Driver;

/// The words of a line, up to its comment. A quoted text is one word and keeps its quotes.
std::vector<std::string> splitCommand(const std::string& line);

/// Throws StepFailed.
void runCommand(Driver& game, const std::vector<std::string>& words);

}  // namespace velmora
