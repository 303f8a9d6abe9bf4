#include "campaign/screens/candidates.h"

#include "campaign/world/regions_manager.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {

Sprite candidatePortrait(int candidate) {
    return Sprite("portraits/" + std::to_string(candidate));
}

bool isCandidateFree(int candidate) {
    const auto serves = [&](const auto& posts) { return std::count(posts.begin(), posts.end(), candidate) > 0; };
    return !serves(record<RegionsManager>().assignedGeneral) && !serves(record<LocalCampaignSave>().selectedOfficer);
}

}  // namespace velmora
