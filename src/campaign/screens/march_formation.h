#pragma once

#include "campaign/screens/army_look.h"
#include "campaign/screens/campaign_part.h"
#include "shell/units/unit_template.h"

namespace velmora {

/// The army screen's page that sets the order of the unit types in the marching column. The general always leads.
class MarchFormation : public CampaignPart {
public:
    using CampaignPart::CampaignPart;

    Ref<Box> UI_MarchFormation;

    void showOrder();

private:
    static constexpr int kPlaces = std::tuple_size_v<MarchOrder>;

    void onCreate() override;
    void ClickOn_MoveUpUnitMarchForm(int order);
    void ClickOn_MoveDownUnitMarchForm(int order);
    void swapWithNext(int place);

    std::array<TypeCounter, kPlaces> image_MarchFormationUnits;
    std::array<Ref<Label>, kPlaces> typeNames;
};

}  // namespace velmora
