/*
 * Gives the parts short ways to the sounds, the treasury and the settlements held in
 * LocalCampaignSave. currentSettlement dereferences its pointer, which must therefore be set,
 * while nextSettlement hands its own on, null included.
 */
#include "campaign/screens/campaign_part.h"

#include "campaign/screens/campaign_ui.h"
#include "platform/record.h"
#include "shell/audio/audio_manager.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

void CampaignPart::play(std::string_view sound) const {
    ui.audioManager->PlayAudio(sound);
}

ArmyResources& CampaignPart::treasury() const {
    return *ui.armyResourcesScript;
}

CampaignIconsInteractions& CampaignPart::currentSettlement() const {
    return *record<LocalCampaignSave>().currectIconScript;
}

CampaignIconsInteractions* CampaignPart::nextSettlement() const {
    return record<LocalCampaignSave>().nextIconScript;
}

}  // namespace velmora
