#pragma once

#include <functional>

namespace velmora {

/// Shows a run of the game in a window, with sound and real input, until it is closed. Returns the exit status.
int runInWindow(const char* title, std::function<void(int)> buildScene);

}  // namespace velmora
