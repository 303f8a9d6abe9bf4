/*
 * Builds and paints the small widgets that the battle's panels share. The free functions keep no
 * state, while CounterPicture and EquipmentPictures hold references to their images: build creates
 * these, so it must run before show, which dereferences them.
 */
#include "battle/scene/battle_look.h"

#include <fmt/format.h>

#include "battle/units/unit_movement.h"
#include "platform/record.h"
#include "platform/renderers.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {

Button& orderTile(const OrderLook& look, Action action, float captionSize) {
    return button(std::move(action))
        .flow(Flow::Column)
        .items(Align::Center)
        .justify(Align::Center)
        .gap(0)
        .padding(2, 10)
        .with(image(look.sprite()).size(72), label(look.caption).fontSize(captionSize).singleLine().centered());
}

Image& pictureOf(Button& tile) {
    // Relies on the picture being the tile's first child, as orderTile arranges it. A first child
    // of another type makes the cast throw std::bad_cast.
    return dynamic_cast<Image&>(*tile.children().front());
}

void markOrder(Button& tile, bool inForce, float strength) {
    tile.selected = inForce;
    tile.highlight = {0.57f, 0.7f, 0.15f, inForce ? strength : 0};
}

Box& figure(const Caption& name, const Icon& which, Label& value) {
    return column(note(name).singleLine(), row(icon(which, 36), value).gap(6)).gap(0).items(Align::Center);
}

Label& figureLabel() {
    return label().fontSize(theme::kBodySize).singleLine();
}

// The sign is chosen after rounding: 1.25 gives "+25%", 0.8 gives "-20%" with the minus of the
// number itself, and 1.004 rounds to a plain "0%".
std::string percentBonus(float factor) {
    const int percent = roundHalfEven((factor - 1) * 100);
    return fmt::format("{}{}%", percent > 0 ? "+" : "", percent);
}

void showSideColors(Slider& scale) {
    // The sides' colours are dark, and need more light as a thin bar on leather.
    const auto brightened = [](int team) { return lerpClamped(sideColorOf(team) * 1.35f, kWhite, 0.08f).withAlpha(1); };
    scale.fillColor = brightened(kPlayerTeam);
    // The track borrows the fill's sprite, so both sides' parts of the bar have the same shape.
    scale.trackSprite = scale.fillSprite;
    scale.trackColor = brightened(kEnemyTeam);
}

Box& CounterPicture::build(float size) {
    base = image();
    soldiers = image();
    return stack(*base, *soldiers).size(size);
}

// Changes the sprites only. The base keeps the tint it last had, whereas the overload for a unit
// sets the side's colour.
void CounterPicture::show(UnitType type) const {
    const auto& sprites = record<UnitsSpritesReferences>();
    base->sprite = sprites.background(type);
    soldiers->sprite = sprites.unitsSprites[type][0];
}

// Takes a snapshot: if the unit's sprites change later, this has to be called again.
void CounterPicture::show(const UnitMovement& unit) const {
    base->sprite = unit.sprRendBackground->sprite;
    base->color = sideColorOf(unit.myTeam);
    soldiers->sprite = unit.sprRend->sprite;
}

Box& EquipmentPictures::build(const std::string& name) {
    Box& icons = row().gap(6).named(name);
    for (Ref<Image>& slot : slots) {
        slot = image().size(68);
        icons.append(*slot);
    }
    strip = icons;
    return icons;
}

void EquipmentPictures::show(const Equipment& equipment) const {
    for (EquipmentSlot slot : slots.codes()) slots[slot]->sprite = equipmentPicture(slot, equipment[slot]);
}

}  // namespace velmora
