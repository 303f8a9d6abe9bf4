/*
 * Builds small widgets on demand and returns references to them for the caller to place.
 * ResourceLabels also keeps the labels it has built, so build has to come before show.
 */
#include "campaign/screens/campaign_look.h"

#include <fmt/format.h>
#include "platform/enum_array.h"
#include "platform/record.h"
#include "shell/state/units_sprites_references.h"
#include "texts/tables/government_texts.h"

namespace velmora {

Image& frieze(Frieze which) {
    constexpr float kHeight = 240;
    // Indexed by Frieze, so the pictures must stay in the order of its values: Raid, the third,
    // picks the third picture.
    constexpr EnumArray<Frieze, const char*> kPictures{"friezes/march",  "friezes/victory",   "friezes/raid",
                                                       "friezes/convoy", "friezes/desertion", "friezes/unrest",
                                                       "friezes/drill"};
    return image(Sprite(kPictures[which])).fit(Image::Fit::Stretch).height(kHeight);
}

Box& medallionFace(const Icon& which, float size, bool primary) {
    // The icon takes half the width: a medallion of 120 holds an icon of 60.
    return stack(icon(which, size * 0.5f).at(anchor::kCenter))
        .size(size)
        .background(Sprite(primary ? "campaign_ui/medallion_red" : "campaign_ui/medallion"));
}

Button& medallion(const Icon& which, Action action, float size, bool primary) {
    return makeNode<Button>(std::move(action)).with(medallionFace(which, size, primary));
}

Box& unitCounter(UnitType type, float size) {
    const auto& pictures = record<UnitsSpritesReferences>();
    // Only the background takes the player's colour; the figure over it keeps its own.
    return stack(image(pictures.background(type)).tint(pictures.playerColor), image(pictures.unitsSprites[type][0]))
        .size(size);
}

// The singular has a text of its own; every other number, 0 included, is put before monthName.
std::string monthsText(int months) {
    constexpr Localized kOneMonth{"1 month", "1 mes", "1 mois", "1 mês", "1 mese"};
    return months == 1 ? kOneMonth.str() : fmt::format("{} {}", months, GovernmentTexts::monthName.str());
}

Box& ResourceLabels::build(const std::string& name, float fontSize) {
    return build({name + ":0", name + ":1", name + ":2"}, fontSize);
}

Box& ResourceLabels::build(const std::array<std::string, 3>& names, float fontSize) {
    Box& figures = row();
    const std::array icons{Icon::Gold, Icon::Supplies, Icon::Equipment};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The order of gold, supplies and equipment is the one that show relies on. Building again
        // replaces the kept labels, and show then updates only the newer row.
        labels[i] = label("0").fontSize(fontSize).singleLine().named(names[i]);
        figures.append(row(icon(icons[i], fontSize * 1.3f), *labels[i]).justify(Align::Center).grow());
    }
    return figures;
}

void ResourceLabels::show(Resources amounts) const {
    labels[0]->setText(std::to_string(amounts.gold));
    labels[1]->setText(std::to_string(amounts.supplies));
    labels[2]->setText(std::to_string(amounts.equipment));
}

}  // namespace velmora
