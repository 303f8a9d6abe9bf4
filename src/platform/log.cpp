/*
 * Prints log lines to the error stream and keeps the text of warnings and errors in the runtime's
 * list.
 */
#include "platform/log.h"

#include <fmt/format.h>

#include "platform/core/runtime.h"

namespace velmora {
namespace {

constexpr std::size_t kProblemsKept = 200;

void logProblem(std::string_view kind, std::string_view line) {
    fmt::print(stderr, "{}: {}\n", kind, line);
    // Before there is a runtime, problems are printed but not kept.
    if (!hasRuntime()) return;
    auto& problems = runtime().problems;
    // The 201st problem pushes out the oldest.
    if (problems.size() == kProblemsKept) problems.erase(problems.begin());
    problems.emplace_back(line);
}

}  // namespace

void logInfo(std::string_view line) {
    fmt::print(stderr, "info: {}\n", line);
}

void logWarning(std::string_view line) {
    logProblem("warning", line);
}

void logError(std::string_view line) {
    logProblem("error", line);
}

const std::vector<std::string>& loggedProblems() {
    return runtime().problems;
}

}  // namespace velmora
