#pragma once

#include "campaign/world/convoys.h"
#include "campaign/world/map_data.h"
#include "platform/renderers.h"

namespace velmora {

class ArmyResources;

/// A settlement on the map: its description, as raids, hiring and capture have changed it in this scene. Its object
/// stands where the army halts.
class CampaignIconsInteractions : public Component, public SettlementData {
public:
    CampaignIconsInteractions(const SettlementData& data, ArmyResources& treasury);

    bool alreadyRaided = false;
    /// A landscape twice as wide as it is tall, for the settlement screen.
    Sprite iconSprite;
    /// Its `sprite` is the holder's banner, also on the settlement screen and in battle.
    Ref<SpriteRenderer> iconFlag;
    Sprite playerFlag;

    /// Makes the settlement the player's, in name and flag only.
    void AssignSettlementFlags();
    /// Takes the settlement into its region, for `ss` senate support. Returns the spoils, for the caller to add.
    Resources RegionIsCaptured(int ss);
    /// Cuts the yields, once for each call.
    void RaidEffectsOnRegionWealth();
    const PathTransformers& AssignPathForConvoy() const { return path_P1; }

private:
    Ref<ArmyResources> armyResourcesScript;
};

}  // namespace velmora
