#pragma once

#include "campaign/screens/bar_screen.h"
#include "campaign/screens/recruitment_list.h"

namespace velmora {

class UnitUI_Campaign;
enum class UnitCardScreen;

/// Local levies for equipment, and mercenaries for gold. Mercenaries who have been shown follow the army until hired.
class RecruitmentScreen : public BarScreen {
public:
    explicit RecruitmentScreen(CampaignUI& owner);

    Ref<Node> Grid_AvailableMercs, Grid_YourArmy_Mercs, Grid_YourArmy_Local;
    /// The offer picked last.
    Ref<UnitUI_Campaign> selectedUnitUI;

    void ClickOn_Recruitment();
    void dismiss() override;

    // What the cards report when they are picked or given back.
    void UpdateTotalPrice(float g);
    void UpdateTotalEquipPrice(float g);
    void ShowMercInfo();
    void ShowLocalInfo();
    void UpdateArmyCapacitfy();

    /// The mercenaries of a type who have left a settlement's count to become offers, and are not yet hired.
    int unhiredOffers(UnitType type) const;

private:
    void onCreate() override;
    Box& buildChoice();
    void ClickOn_ReturnFromRecruitment();

    void ClickOn_LocalRecruitment();
    void ClickOn_MercRecruitment();
    void openList(RecruitmentList& list);
    void showArmy();
    void addOffer(const RecruitmentList& list, Node& grid, UnitCardScreen screen, UnitType type);
    void ClickOn_ReturnFromLocalRecruit() { leaveLists(); }
    void ClickOn_ReturnFromMercRecruit() { leaveLists(); }
    void leaveLists();

    void ClickOn_HireLocal();
    void ClickOn_HireMercs();
    /// Shows the list's warning until `reset` hides it again.
    void warn(RecruitmentList& list, void (RecruitmentScreen::*reset)());
    void ResetNotEnoughEquipment();
    void ResetNotEnoughGold();
    /// Returns how many have joined.
    int enlistPicks(RecruitmentList& list, const Node& grid, Faction people);

    int totalCostEquipment = 0;
    int totalCostGold = 0;
    RecruitmentList levies_, mercenaries_;
    Ref<Box> UI_Recruitment, ChooseRecruit_Buttons, Grid_Available_Local;
    Ref<Button> Button_LocalRecruitment;
    Ref<Label> noMercenaries;
};

}  // namespace velmora
