/*
 * Builds the recruitment page and keeps its figures up to date. The wording, the currency and the
 * price field all come from RecruitmentTerms, so the same code serves levies and mercenaries.
 * build() has to run before the show methods and reset(), because they write through the
 * references it fills. The page holds no running total or selection of its own: its owner passes
 * these in and decides when the page is visible.
 */
#include "campaign/screens/recruitment_list.h"

#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

constexpr Localized kHint{"Tap an offer to pick it. Tap it again in your army to give it back.",
                          "Toca una oferta para elegirla. Tócala de nuevo en tu ejército para devolverla.",
                          "Touchez une offre pour la choisir. Touchez-la de nouveau dans votre armée pour y renoncer.",
                          "Toque em uma oferta para escolhê-la. Toque nela de novo no seu exército para devolvê-la.",
                          "Tocca un’offerta per sceglierla. Toccala di nuovo nel tuo esercito per rinunciarvi."};

// Fixed, so that the cards stay under the finger while picks come and go.
constexpr float kColumnsHeight = 590;
// The hint and the details share a stack of this height, so swapping one for the other does not
// move the bill below.
constexpr float kDetailsHeight = 236;

Box& cardColumn(const Localized& name, Scroll& cards) {
    return well(label(name).bold().tint(theme::kGold).singleLine().centered(), cards).padding(12, 14).grow();
}

}  // namespace

// Fills the given reference and names the label after the terms: with the prefix `RL_`,
// "totalPrice" becomes "RL_totalPrice".
Label& RecruitmentList::figure(Ref<Label>& field, const char* name) const {
    field = figureLabel().named(terms_.prefix + std::string(name));
    return *field;
}

Box& RecruitmentList::build(Node& offers, Node& army, Action back, Action hire) {
    // Kept so that showDetails() can find the newest card and scroll to it.
    army_ = army;
    armyScroll_ = scroll(army);
    Box& columns = row(cardColumn(terms_.offers, scroll(offers)), cardColumn(terms_.yourArmy, *armyScroll_))
                       .items(Align::Stretch)
                       .gap(12)
                       .height(kColumnsHeight);

    hint_ = stack(label(kHint).tint(theme::kMuted).centered().margin(60, 0));
    // Stacked over the two columns below, so showing it does not shift them.
    warning = well(heading(terms_.tooPoor).tint(theme::kBad)).at(anchor::kMiddleBar).named(terms_.warningName).hidden();
    hire_ = primaryButton(terms_.hire, std::move(hire))
                .with(stat(terms_.currency, figure(totalPrice_, "totalPrice")).margin(12, 0));
    Box& bill =
        row(button(Icon::Back, std::move(back)),
            captioned(terms_.capacity, Icon{"icons/barracks-tent"}, figure(capacity_, "CapacityNumber")).width(280),
            hire_->grow());
    page =
        column(stack(columns, *warning), stack(*hint_, buildDetails()).height(kDetailsHeight), bill).gap(12).hidden();
    // Comes last because it writes to the total, the hint, the details and the warning, which must
    // all exist by then.
    reset();
    return *page;
}

Box& RecruitmentList::buildDetails() {
    Box& title = row(picture_.build(terms_.prefix + std::string("UnitSprite"), 96),
                     figure(name_, "UnitName").tint(theme::kGold).grow(),
                     captioned(terms_.price, terms_.currency, figure(price_, "hirePrice")));
    Box& upkeep = row(stat(Icon::Gold, figure(monthlyGold_, "monthlyGold")),
                      stat(Icon::Supplies, figure(monthlySupplies_, "monthlySupplies")));
    Box& figures = row(captioned(terms_.soldiers, Icon::Soldiers, figure(soldiers_, "SoldiersNumber")),
                       captioned(terms_.attack, unit_icon::kAttack, figure(attack_, "AttackNumber")),
                       captioned(terms_.defence, unit_icon::kDefence, figure(defence_, "DefenseNumber")),
                       captioned(terms_.monthlyCost, upkeep));
    details_ = well(title, figures.justify(Align::Stretch)).gap(4).padding(24, 12).named(terms_.detailsName);
    return *details_;
}

// The cost is a pointer to a member, so the same expression reads the equipment price for levies
// and the gold price for mercenaries.
Box& RecruitmentList::priceTag(UnitType type) const {
    return row(icon(terms_.currency, 34),
               figureLabel(plainNumber(templateOf(type).*terms_.cost)).fontSize(theme::kBodySize))
        .gap(6)
        .justify(Align::Center);
}

void RecruitmentList::showTotal(int total) {
    totalPrice_->setText(std::to_string(total));
    // This only dims the button. A press at a total of zero still reaches the hire action, which
    // has to ignore it.
    hire_->alpha = total > 0 ? 1 : kIdleOpacity;
}

void RecruitmentList::showCapacity(int units) {
    capacity_->setText(capacityText(units));
}

void RecruitmentList::showDetails(const UnitTemplate& picked) {
    hint_->setActive(false);
    details_->setActive(true);
    picture_.show(picked.unitType);
    name_->setText(kUnitTypeNames[picked.unitType]);
    soldiers_->setText(plainNumber(picked.maxHealth));
    attack_->setText(plainNumber(picked.defaultDamage));
    defence_->setText(plainNumber(picked.defaultDefense));
    // The rate is multiplied by the full number of soldiers before rounding: 0.25 for 50 soldiers
    // makes 12.5, shown as 12.
    monthlyGold_->setText(std::to_string(roundHalfEven(picked.gold_time * picked.maxHealth)));
    monthlySupplies_->setText(std::to_string(roundHalfEven(picked.supplies_time * picked.maxHealth)));
    price_->setText(plainNumber(picked.*terms_.cost));
    // The last active child counts as the newest pick, so the card must already be in the army's
    // grid when this is called.
    armyScroll_->reveal(*army_->activeChildren().back());
}

// Leaves the capacity alone, and clears the shown total but not the sum that the owner keeps.
void RecruitmentList::reset() {
    showTotal(0);
    hint_->setActive(true);
    details_->setActive(false);
    warning->setActive(false);
}

}  // namespace velmora
