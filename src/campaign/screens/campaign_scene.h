#pragma once

#include "shell/loader/adressables_loader.h"

namespace velmora {

class CampaignUI;

/// Fills the running scene with the campaign. The tutorial's campaign is the same scene: which map it shows follows
/// from LocalCampaignSave::isTutorial or from the save that is loaded.
CampaignUI& buildCampaignScene(HelpScreenTemplate helpScreen = {});

}  // namespace velmora
