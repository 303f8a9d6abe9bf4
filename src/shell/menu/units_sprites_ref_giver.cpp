/*
 * Fills UnitsSpritesReferences with equipment pictures and the counters of a style.
 */
#include "shell/menu/units_sprites_ref_giver.h"

#include "platform/log.h"
#include "platform/record.h"
#include "shell/state/units_sprites_references.h"
#include "shell/units/equipment.h"

namespace velmora {

void UnitsSpritesRefGiver::AssignEquipmentSprites() {
    auto& sprites = record<UnitsSpritesReferences>();
    // The record may already be filled, and a second pass would append every picture again.
    // Pushing in item order makes the item number the index.
    if (std::exchange(sprites.equipSpriteAssigned, true)) return;
    for (EquipmentSlot slot : sprites.equipSprites.codes())
        for (int item = 0; item < itemCount(slot); ++item)
            sprites.equipSprites[slot].push_back(equipmentPicture(slot, item));
}

void UnitsSpritesRefGiver::ChoseStyle(UnitStyle style) {
    if (style == UnitStyle::Pictograms || style == UnitStyle::Ranks)
        return record<UnitsSpritesReferences>().useStyle(style);
    constexpr float kFallbackDelay = 2;
    logInfo("security style was needed");
    // SecurityStyle comes back with Pictograms, which passes the check above, so the fallback ends
    // after one round.
    callAfter(kFallbackDelay, &UnitsSpritesRefGiver::SecurityStyle);
}

}  // namespace velmora
