/*
 * Builds the small captions, figures and unit counters that several screens lay out, and turns
 * numbers into their text.
 */
#include "campaign/screens/army_look.h"

#include <fmt/format.h>
#include "platform/record.h"
#include "shell/state/skill_modifier.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {

Label& figureLabel(const Caption& text) {
    return label(text).bold().singleLine();
}

Box& captioned(const Localized& caption, Node& value) {
    return column(note(caption).singleLine(), value).gap(0).items(Align::Center);
}

Box& captioned(const Localized& caption, const Icon& which, Label& value) {
    // Puts the icon beside the value, then leaves the layout to the overload above.
    return captioned(caption, stat(which, value));
}

std::string plainNumber(float value) {
    // Drops trailing zeros but keeps six significant digits, so 1234567 would read 1.23457e+06.
    return fmt::format("{:g}", value);
}

std::string capacityText(int units) {
    const float capacity = modifierOf(ArmySkill::ArmyCapacity);
    return fmt::format("{} / {}", units, plainNumber(capacity));
}

// Must run before show, which writes through the two images created here.
Box& TypeCounter::build(const std::string& name, float size, const std::string& place) {
    background = image().named(name + "Background" + place);
    soldiers = image().named(name + place);
    return stack(*background, *soldiers).size(size);
}

void TypeCounter::show(UnitType type) const {
    const auto& pictures = record<UnitsSpritesReferences>();
    background->sprite = pictures.background(type);
    background->color = pictures.playerColor;
    soldiers->sprite = pictures.unitsSprites[type][0];
}

}  // namespace velmora
