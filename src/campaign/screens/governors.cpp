/*
 * Builds a candidate's card, with the portrait beside the name and three marks that turn trait
 * ratings into signed percentages.
 */
#include "campaign/screens/governors.h"

#include <fmt/format.h>

#include "campaign/screens/candidates.h"
#include "campaign/world/regions_manager.h"
#include "texts/tables/names.h"
#include "texts/tables/text_manager.h"

namespace velmora {
namespace {

constexpr float kPortraitSize = 150;

/// `direction` is the way in which a good rating moves the figure.
Box& traitMark(const Icon& which, const Localized& name, int rating, int direction) {
    // The figure takes its sign from the change, but its colour from the rating. A bandits rating
    // of 2 with direction -1 gives -2 times the points per rating, yet it is tinted as good.
    const int change = direction * rating * int(RegionsManager::kPointsPerRating);
    const Color colour = rating == 0 ? defaultTextColor : rating > 0 ? theme::kGood : theme::kBad;
    Label& figure = label(rating == 0 ? "–" : fmt::format("{:+}%", change)).bold().tint(colour);
    return column(note(name).singleLine(), row(icon(which, 40), figure).gap(10)).gap(0).opacity(rating == 0 ? 0.5f : 1);
}

}  // namespace

// The candidate's number indexes the traits, the name and the portrait alike and is not checked,
// so it must lie from 0 to kOfficerCount - 1.
Button& governorCard(int candidate, Action action) {
    const GovernorTraits& traits = kGovernorTraits[candidate];
    Box& marks = grid(3, traitMark(Icon::Gold, TextManager::generalTribute, traits.tribute, 1),
                      traitMark(campaign_icon::kCompliance, TextManager::generalCompliance, traits.compliance, 1),
                      traitMark(kBanditsIcon, TextManager::generalBandits, traits.bandits, -1));
    Label& name = label(names::kCandidates[candidate]).bold().tint(theme::kGold);
    return card(std::move(action))
        .flow(Flow::Row)
        .items(Align::Center)
        .padding(20, 14)
        .gap(28)
        .with(image(candidatePortrait(candidate)).size(kPortraitSize), column(name, marks).gap(2).grow());
}

}  // namespace velmora
