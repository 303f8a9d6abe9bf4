#pragma once

#include <string>
#include "campaign/screens/campaign_part.h"
#include "shell/saves/persistence_interfaces.h"

namespace velmora {

/// Maps the running campaign to a save and back. The army's place and its settlement are its token's to keep.
class CampaignSave : public CampaignPart, public IDataPersistence {
public:
    using CampaignPart::CampaignPart;

    /// Writes the campaign into a profile, and the settings with it.
    void saveAs(std::string profile);
    /// Before each march, but not in the tutorial.
    void AutoSave();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};

}  // namespace velmora
