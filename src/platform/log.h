#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

void logInfo(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);

/// The latest warnings and errors of this run, oldest first.
const std::vector<std::string>& loggedProblems();

}  // namespace velmora
