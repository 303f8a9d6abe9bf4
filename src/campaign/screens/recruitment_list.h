#pragma once

#include "campaign/screens/army_look.h"
#include "shell/units/unit_template.h"

namespace velmora {

/// How one way of raising troops is worded and paid for.
struct RecruitmentTerms {
    /// Begins the name of each figure on the page: `RL_` for levies, `RM_` for mercenaries.
    const char* prefix;
    const char* detailsName;
    const char* warningName;
    Localized offers, yourArmy, capacity, hire, tooPoor;
    /// The captions of the picked type's details.
    Localized price, soldiers, attack, defence, monthlyCost;
    const Icon& currency;
    float UnitTemplate::*cost;
};

/// The page that levies and mercenaries share: the offers beside the army, the type picked last, and the bill.
class RecruitmentList {
public:
    explicit RecruitmentList(const RecruitmentTerms& terms) : terms_(terms) {}

    Ref<Box> page, warning;

    Box& build(Node& offers, Node& army, Action back, Action hire);
    /// The price to put on an offer's card.
    Box& priceTag(UnitType type) const;

    void showTotal(int total);
    void showCapacity(int units);
    /// Also scrolls to the newest pick.
    void showDetails(const UnitTemplate& picked);
    /// Clears the bill and the details.
    void reset();

private:
    Label& figure(Ref<Label>& field, const char* name) const;
    Box& buildDetails();

    const RecruitmentTerms& terms_;

    Ref<Box> details_, hint_;
    Ref<Node> army_;
    Ref<Scroll> armyScroll_;
    Ref<Button> hire_;
    TypeCounter picture_;
    Ref<Label> name_, soldiers_, attack_, defence_, monthlyGold_, monthlySupplies_, price_, totalPrice_, capacity_;
};

}  // namespace velmora
