#pragma once

#include "campaign/screens/campaign_look.h"
#include "campaign/screens/campaign_part.h"

namespace velmora {

/// False where walls or mountains close both of the field's sides.
bool CheckIfBattleMapAllowsFlanking(int settlement);

/// Chooses the cavalry that will fall on the enemy's side in the next battle, and which side. Choices hold at once.
class FlankingScreen : public CampaignPart {
public:
    static constexpr int kMostUnits = 5;

    using CampaignPart::CampaignPart;

    int flankSelectedCount = 0;

    /// Opens the screen for the settlement that the settlement screen shows.
    void ClickOn_PrepareFlanking();
    void FlankModifyTroopsCount(int howMuch);

private:
    void onCreate() override;
    void ClickOn_ChooseLeftFlank() { chooseSide(true); }
    void ClickOn_ChooseRightFlank() { chooseSide(false); }
    void ClickOn_AcceptFlanking();
    void chooseSide(bool left);
    void showChoice();

    Ref<Box> screen_Flanking, grid_FlankTroops;
    Ref<Button> button_FlankLeft, button_FlankRight;
    Ref<Label> text_FlankNumber, text_FlankSide;
};

}  // namespace velmora
