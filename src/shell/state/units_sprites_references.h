#pragma once

#include <array>
#include <vector>

#include "platform/enum_array.h"
#include "platform/math.h"
#include "platform/sprite.h"
#include "shell/units/unit_pictures.h"

namespace velmora {

constexpr Color kDefaultPlayerColor{60 / 255.0f, 73 / 255.0f, 154 / 255.0f, 1};
constexpr Color kDefaultEnemyColor{0.47f, 0.098f, 0.0941f, 1};

/// The pale rim drawn round every counter on the map, which lifts it off dark and green ground alike; the counter's
/// own dark edge does so on pale ground.
constexpr Color kCounterRim{244 / 255.0f, 234 / 255.0f, 210 / 255.0f, 0.8f};

/// Whether two side colours are too alike to tell apart on the field.
bool looksAlike(Color a, Color b);

/// The counters of the chosen style, the equipment icons and the sides' colours. Lives for the whole run.
struct UnitsSpritesReferences {
    /// Where the skirmishers' four bases begin in `unitsSpritesBackground`.
    static constexpr int kSkirmisherBackground = 4;

    static constexpr EnumArray<Faction, Color> colorPerFaction{
        Color{0.5f, 0.5f, 0.5f, 1},      Color{0.47f, 0.098f, 0.094f, 1},  Color{0.6136f, 0.392f, 0.0723f, 1},
        Color{0.36f, 0.388f, 0.164f, 1}, Color{0.423f, 0.423f, 0.423f, 1}, Color{0.47f, 0.243f, 0.0745f, 1}};

    /// Starts with pictograms, so that a unit is never without a picture.
    UnitsSpritesReferences();

    /// Each type's soldiers, by strength stage.
    EnumArray<UnitType, std::array<Sprite, kStrengthStages>> unitsSprites;
    std::array<Sprite, 2 * kStrengthStages> unitsSpritesBackground;
    /// Each slot's icons, by item.
    EnumArray<EquipmentSlot, std::vector<Sprite>> equipSprites;
    bool equipSpriteAssigned = false;

    Color playerColor = kDefaultPlayerColor;
    Color player_CB_Color = kDefaultPlayerColor;
    Color enemy_CB_Color = kDefaultEnemyColor;
    Color enemyColor = kDefaultEnemyColor;
    Color marathonPlayerColor = kDefaultPlayerColor;

    void useStyle(UnitStyle style);
    /// The base under a unit of this type.
    const Sprite& background(UnitType type, int stage = 0) const;

    /// Takes the faction's colour, or dark grey if the player wears one like it.
    void SetEnemyColor(Faction whatFaction);
    static Color ObtainMarathonPlayerColor(Faction whatFaction) { return colorPerFaction[whatFaction]; }
};

}  // namespace velmora
