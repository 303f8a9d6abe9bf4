#pragma once

#include "campaign/screens/campaign_part.h"

namespace velmora {

/// Drops a notification's medallion into the column, where it bounces once. It is no routine, because the column may
/// be hidden half-way, and the medallion must then fall on when the column returns.
class LeftScreenButtonAnimation : public CampaignPart {
public:
    LeftScreenButtonAnimation(CampaignUI& owner, Object& medallion);

private:
    enum class Phase { Falling, Rising, Settling };
    void onUpdate() override;

    Ref<Object> imageObject;
    Phase phase_ = Phase::Falling;
};

}  // namespace velmora
