#pragma once

#include <string>

namespace velmora {

// The world's way to the scene's AudioManager. A scene without one is silent.

void playMapSound(const std::string& name);
void fadeOutMapSound(const std::string& name);

}  // namespace velmora
