#pragma once

#include "campaign/screens/campaign_part.h"
#include "shell/state/units_reference.h"
#include "widgets/widgets.h"

namespace velmora {

/// Where a card stands, which decides what a tap on it does.
enum class UnitCardScreen { Roster = 1, MercenaryOffer, MercenaryArmy, LevyOffer, LevyArmy, FlankPick };

/// The card of one unit, or of one on offer: its counter at its strength, and its level. It lives on its own button,
/// named "ClickOnUnitUI_Camp:<whatScreen>"; six fit across a panel.
class UnitUI_Campaign : public CampaignPart {
public:
    static constexpr int kCardsAcross = 6;

    /// Each adds a card at the end of a grid.
    static UnitUI_Campaign& forUnit(CampaignUI& ui, Node& grid, UnitCardScreen screen, UnitPtr unit);
    static UnitUI_Campaign& forOffer(CampaignUI& ui, Node& grid, UnitCardScreen screen, UnitType type);
    /// Fills a grid anew with the army's units.
    static void showArmyOn(CampaignUI& ui, Node& grid, UnitCardScreen screen);
    /// The cards of a grid, in order.
    static std::vector<UnitUI_Campaign*> cardsOf(const Node& grid);

    UnitUI_Campaign(CampaignUI& owner, UnitCardScreen screen, UnitType type, UnitPtr unit);

    /// Empty on offers and picks.
    UnitPtr referenceUnit;
    const UnitTemplate* unitTemplate;
    UnitCardScreen whatScreen;
    /// The chosen card of the roster, a unit that will flank, or a pick that is not yet paid for.
    bool isSelected = false;

    void ClickOnUnitUI_Camp();
    /// Redraws the card from its unit.
    void CheckShowingSprite();
    /// Also makes it the army screen's selection.
    void SelectUnitUI();
    void ShowSelectedOnly() { showSelected(true); }
    void UnselectUnitUI() { showSelected(false); }
    /// Moves the card to the end of another grid, or back into the room that it left there. A mercenary picked from
    /// the offers leaves his room empty, so that the offers after him stay under the finger.
    void moveTo(Node& grid, UnitCardScreen screen);
    /// Takes away the rooms that picks have left on a grid of offers.
    static void closeRanks(Node& grid);
    /// Takes the card off its grid at once.
    void discard();

private:
    static UnitUI_Campaign& make(CampaignUI& ui, Node& grid, UnitCardScreen screen, UnitType type, UnitPtr unit);
    void onCreate() override;
    Button& button() const { return static_cast<Button&>(object()); }
    void showSelected(bool selected);
    bool armyHasRoom() const;
    void countPick(int change);
    void selectInRoster();
    void pickMercenary();
    void pickLevy();
    void giveBack();
    void toggleFlanking();

    Color defaultColor, selectedColor;
    Ref<Image> picture, imageBackground, image_exp;
    Ref<Label> text_soldiers;
    Ref<Node> room_;
};

}  // namespace velmora
