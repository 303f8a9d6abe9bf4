/*
 * Turns unit, item, faction and level codes into picture names and wraps each name in a Sprite.
 * The tables are read by enum value, so their entries must keep the order of the enums in codes.h.
 * Their words become part of the names: change one only together with the pictures that carry it.
 */
#include "shell/units/unit_pictures.h"

#include <fmt/core.h>

#include "platform/enum_array.h"

namespace velmora {
namespace {

constexpr EnumArray<UnitType, const char*> kTypeNames{"li", "hi", "lc", "hc", "s", "hq", "el"};
// Types may share a front: HC, HQ and EL at stage 2 all give "counters/front_heavy_2", and only
// the emblem tells them apart.
constexpr EnumArray<UnitType, const char*> kFrontNames{"light", "heavy", "light", "heavy", "loose", "heavy", "heavy"};
constexpr EnumArray<EquipmentSlot, const char*> kSlotNames{"weapon", "shield", "ranged", "armour"};
constexpr EnumArray<Faction, const char*> kFactionNames{"velmora", "rome", "iberia", "gallia", "massalia", "allies"};

}  // namespace

Sprite soldiersPicture(UnitStyle style, UnitType type, int stage) {
    // NotChosen also falls to the symbol set, so a picture is named before the player has picked a
    // style.
    const char* set = style == UnitStyle::Ranks ? "ranks" : "symbol";
    return Sprite(fmt::format("counters/{}_{}_{}", set, kTypeNames[type], stage));
}

Sprite frontPicture(UnitType type, int stage) {
    return Sprite(fmt::format("counters/front_{}_{}", kFrontNames[type], stage));
}

Sprite emblemPicture(UnitType type, int stage) {
    return Sprite(fmt::format("counters/emblem_{}_{}", kTypeNames[type], stage));
}

Sprite basePicture(UnitType type, int stage) {
    return Sprite(fmt::format("counters/base_{}_{}", type == UnitType::S ? "loose" : "close", stage));
}

Sprite equipmentPicture(EquipmentSlot slot, int item) {
    // Weapons have no None item: weapon 0 is the Falcata and needs its own picture,
    // "heraldry/weapon_0".
    if (item == 0 && slot != EquipmentSlot::Weapon) return Sprite("heraldry/empty_slot");
    return Sprite(fmt::format("heraldry/{}_{}", kSlotNames[slot], item));
}

Sprite factionBanner(Faction faction) {
    return Sprite(fmt::format("heraldry/banner_{}", kFactionNames[faction]));
}

Sprite levelInsignia(int level) {
    return level > 0 ? Sprite(fmt::format("heraldry/level_{}", level)) : Sprite();
}

}  // namespace velmora
