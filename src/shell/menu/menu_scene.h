#pragma once

namespace velmora {

void buildMenuScene();

}  // namespace velmora
