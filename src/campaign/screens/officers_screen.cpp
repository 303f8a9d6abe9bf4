/*
 * Builds the page of officers' posts and the list from which a post is filled. Tapping a post
 * stores it in whatOfficerPosition and fills the list with the free candidates; tapping a
 * candidate writes him to the campaign record, recomputes the modifiers and redraws the posts. The
 * record holds the appointments, and the widgets are only refreshed from it by showPosts.
 */
#include "campaign/screens/officers_screen.h"

#include <fmt/format.h>
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/candidates.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/officer_traits.h"
#include "shell/state/local_campaign_save.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

using Texts = TextManager;

constexpr float kPortraitSize = 200;
constexpr float kEffectsSize = theme::kBodySize;
constexpr float kCounterSize = 84;

constexpr EnumArray<OfficerPost, Localized> kPostNames{Texts::text_SE_AskInfantry, Texts::text_SE_AskCavalry,
                                                       Texts::name_S};

// Positional by OfficerModifier, in the same order as the columns of the table in
// officer_traits.cpp; the two have to change together.
constexpr EnumArray<OfficerModifier, Icon> kTraitMarks{
    unit_icon::kAttack, unit_icon::kDefence,    unit_icon::kMorale,    unit_icon::kRangedAttack,
    unit_icon::kForest, Icon{"icons/wingfoot"}, Icon{"icons/cavalry"}, Icon{"icons/laurels"}};

// The order and number of types matter: onCreate and showPosts both walk these lists with one
// running counter. The lists hold 2 + 3 + 1 types, which fills the six places of
// image_OfficerAffectedUnits, so another type needs a larger array.
std::vector<UnitType> typesUnder(OfficerPost post) {
    if (post == OfficerPost::Infantry) return {UnitType::LI, UnitType::HI};
    if (post == OfficerPost::Cavalry) return {UnitType::LC, UnitType::HC, UnitType::EL};
    return {UnitType::S};
}

/// A candidate's strengths and then his weakness, to be compared at a glance.
Box& traitMarks(int candidate) {
    const OfficerModifiers& traits = officerTraits(candidate);
    Box& marks = column().gap(8);
    for (bool isStrength : {true, false}) {
        for (OfficerModifier trait : traits.codes()) {
            // Measured against the neutral row and not against zero, because a neutral value need
            // not be zero. With a neutral experience of 1, a candidate's 0.9 gives about -0.1 and
            // is drawn in the second pass, as a weakness. An unchanged trait gives exactly 0 and
            // gets no mark.
            const float gain = traits[trait] - kNoOfficerMods[trait];
            if (gain != 0 && (gain > 0) == isStrength)
                marks.append(icon(kTraitMarks[trait], 56).tint(isStrength ? theme::kGood : theme::kBad));
        }
    }
    return marks;
}

// Shared by posts and candidates. The text column grows to take the free width, so whatever the
// caller adds afterwards, an arrow or the trait marks, ends up at the far side.
Button& officerCard(Action action, Node& portrait, Label& name, Label& effects) {
    return card(std::move(action))
        .flow(Flow::Row)
        .items(Align::Center)
        .gap(20)
        .padding(20, 14)
        .with(portrait,
              column(name.bold().tint(theme::kGold).singleLine(), effects.fontSize(kEffectsSize)).gap(0).grow());
}

}  // namespace

void OfficersScreen::onCreate() {
    Scroll& posts = scroll().gap(8);
    std::size_t counter = 0;
    for (OfficerPost post : kPostNames.codes()) {
        Box& types = row().gap(4);
        // left only counts the types of this post, while counter runs on across the posts and
        // picks the widget. For the cavalry it goes from 2 to 4.
        for (std::size_t left = typesUnder(post).size(); left > 0; --left, ++counter)
            types.append(image_OfficerAffectedUnits[counter].build("image_OfficerAffectedUnits", kCounterSize,
                                                                   ":" + std::to_string(counter)));
        posts.append(row(heading(kPostNames[post]).fontSize(36), spacer(), types).margin(8, 0), buildPost(post));
    }
    BIND(UI_Officers, column(posts));

    Box& list = panel(header(heading(Texts::text_AS_officers), ON(ClickOn_ExitOfficersList)),
                      BIND(officersInList, scroll()).gap(8));
    BIND(UI_OfficersList, ui.mapInterface->addMessage(list));
}

// Creates the widgets empty and keeps references to them by post, so showPosts must run before the
// page has anything to show. The plus shares the seat with the portrait, whose sprite showPosts
// clears for a vacant post.
Button& OfficersScreen::buildPost(OfficerPost post) {
    const auto nameOf = [post](const char* field) { return fmt::format("{}:{}", field, toInt(post)); };
    image_OfficerPortrait[post] = image().named(nameOf("image_OfficerPortrait"));
    text_officerName[post] = label().named(nameOf("text_officerName"));
    text_officerInfo[post] = label().named(nameOf("text_officerInfo"));
    Box& seat =
        stack(medallionFace(Icon::Plus, kPortraitSize * 0.7f, false).at(anchor::kCenter), *image_OfficerPortrait[post])
            .size(kPortraitSize);
    return officerCard(ON(ClickOn_OpenOfficersList, post), seat, *text_officerName[post], *text_officerInfo[post])
        .with(icon(Icon::Forward));
}

Button& OfficersScreen::buildCandidate(int candidate) {
    const auto& texts = Texts::string_officers[candidate];
    return officerCard(ON(ClickOn_SelectNewOfficer, candidate), image(candidatePortrait(candidate)).size(kPortraitSize),
                       label(texts[0]), label(texts[1]).named(fmt::format("text_officerInfoInList:{}", candidate)))
        .with(traitMarks(candidate));
}

void OfficersScreen::showPosts() {
    std::size_t counter = 0;
    for (OfficerPost post : kPostNames.codes()) {
        const int officer = record<LocalCampaignSave>().selectedOfficer[post];
        // Any number outside 0 to kOfficerCount - 1 counts as vacant. The name then comes from the
        // kEmptyPost row, and the line of effects is hidden.
        const bool isHeld = officer >= 0 && officer < kOfficerCount;
        const auto& texts = Texts::string_officers[isHeld ? officer : Texts::kEmptyPost];
        image_OfficerPortrait[post]->sprite = isHeld ? candidatePortrait(officer) : Sprite();
        text_officerName[post]->setText(texts[0]);
        text_officerInfo[post]->setText(texts[1]);
        text_officerInfo[post]->setActive(isHeld);
        // Must visit posts and types in the same order as onCreate, or the counters would show
        // types under the wrong post.
        for (UnitType type : typesUnder(post)) image_OfficerAffectedUnits[counter++].show(type);
    }
}

void OfficersScreen::ClickOn_OpenOfficersList(OfficerPost whatPosition) {
    play("SelectSmallUI2");
    // Remembered for ClickOn_SelectNewOfficer, which is told only the candidate. The cards are
    // rebuilt on each opening because an appointment changes who is free, and the list is scrolled
    // back to its top.
    whatOfficerPosition = whatPosition;
    officersInList->destroyChildren();
    for (int candidate = 0; candidate < kOfficerCount; ++candidate)
        if (isCandidateFree(candidate)) officersInList->append(buildCandidate(candidate));
    officersInList->setOffset(0);
    UI_OfficersList->setActive(true);
}

void OfficersScreen::ClickOn_ExitOfficersList() {
    play("SelectSmallUI");
    UI_OfficersList->setActive(false);
}

void OfficersScreen::ClickOn_SelectNewOfficer(int whatOfficer) {
    play("SelectSmallUI2");
    UI_OfficersList->setActive(false);
    // The appointment is stored first, since both ApplyOfficerMods and showPosts read it back from
    // the record.
    record<LocalCampaignSave>().selectedOfficer[whatOfficerPosition] = whatOfficer;
    ApplyOfficerMods();
    showPosts();
}

}  // namespace velmora
