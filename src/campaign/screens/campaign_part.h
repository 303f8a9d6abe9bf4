#pragma once

#include <string_view>

#include "platform/behaviour.h"

namespace velmora {

class ArmyResources;
class CampaignIconsInteractions;
class CampaignUI;

/// One screen or duty of the campaign. Parts sit on the canvas itself, so their routines and delayed calls go on while
/// their panels are hidden. Each builds its panels in onCreate, and leaves the other parts alone until its first frame.
class CampaignPart : public Behaviour {
public:
    explicit CampaignPart(CampaignUI& owner) : ui(owner) {}

protected:
    void play(std::string_view sound) const;
    ArmyResources& treasury() const;
    /// Where the army stands.
    CampaignIconsInteractions& currentSettlement() const;
    /// Null at the end of the road.
    CampaignIconsInteractions* nextSettlement() const;

    CampaignUI& ui;
};

}  // namespace velmora
