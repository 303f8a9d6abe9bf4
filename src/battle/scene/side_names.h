#pragma once

#include <string>

namespace velmora {

struct LocalCampaignSave;

// The names under which the two sides appear on the result screen.

std::string playerSideName(const LocalCampaignSave& game);
std::string enemySideName(const LocalCampaignSave& game);

}  // namespace velmora
