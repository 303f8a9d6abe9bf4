#pragma once

#include "battle/units/orders.h"
#include "platform/enum_array.h"
#include "shell/state/units_reference.h"
#include "widgets/widgets.h"

// What the battle's screens share: the picture and the word for each order, and the small parts of their panels.

namespace velmora {

class UnitMovement;

struct OrderLook {
    const char* picture;
    Localized caption;

    Sprite sprite() const { return Sprite(picture); }
};

inline constexpr EnumArray<CombatMode, OrderLook, 3> sprite_CM{{
    {"command/balanced", {"Balanced", "Equilibrado", "Équilibré", "Equilibrado", "Equilibrato"}},
    {"command/aggressive", {"Aggressive", "Agresivo", "Agressif", "Agressivo", "Aggressivo"}},
    {"command/defensive", {"Defensive", "Defensivo", "Défensif", "Defensivo", "Difensivo"}},
}};

inline constexpr EnumArray<MoveMode, OrderLook> sprite_MM{{
    {"command/walk", {"Walk", "Caminar", "Marcher", "Andar", "Cammina"}},
    {"command/run", {"Run", "Correr", "Courir", "Correr", "Corri"}},
    {"command/hold", {"Hold", "Mantener", "Tenir", "Manter", "Mantieni"}},
}};

inline constexpr EnumArray<SpecialMovement, OrderLook> sprite_MMM{{
    {"command/forward", {"Ahead", "De frente", "En avant", "Em frente", "Avanti"}},
    {"command/left", {"Left", "Izquierda", "Gauche", "Esquerda", "Sinistra"}},
    {"command/right", {"Right", "Derecha", "Droite", "Direita", "Destra"}},
    {"command/back", {"Back", "Atrás", "Reculer", "Para trás", "Indietro"}},
    {"command/defend_camp", {"Guard", "Proteger", "Garder", "Proteger", "Presidia"}},
}};

inline constexpr std::array<OrderLook, 3> kPlanLooks{{
    {"command/plan_1", {"Plan I", "Plan I", "Plan I", "Plano I", "Piano I"}},
    {"command/plan_2", {"Plan II", "Plan II", "Plan II", "Plano II", "Piano II"}},
    {"command/plan_3", {"Plan III", "Plan III", "Plan III", "Plano III", "Piano III"}},
}};

inline constexpr OrderLook kDismountLook{"command/dismount",
                                         {"Dismount", "Desmontar", "À pied", "Desmontar", "Smonta"}};
inline constexpr OrderLook kShootLook{"command/shoot", {"Shoot", "Disparar", "Tirer", "Atirar", "Tira"}};

namespace battle_icon {
inline constexpr Icon kAttack{"icons/gladius", theme::kGold};
inline constexpr Icon kDefense{"icons/round-shield", theme::kGold};
inline constexpr Icon kMorale{"icons/flying-flag", theme::kGold};
inline constexpr Icon kStamina{"icons/lungs", theme::kGold};
inline constexpr Icon kAmmo{"icons/quiver", theme::kGold};
inline constexpr Icon kForest{"icons/forest", theme::kGood};
inline constexpr Icon kWater{"icons/waves", Color::hex(0x8fc1e3)};
inline constexpr Icon kKills{"icons/crossed-swords", theme::kGold};
inline constexpr Icon kLosses{"icons/death-skull", theme::kGold};
}  // namespace battle_icon

/// The height of the row of buttons at the foot of the screen, and the gap between tiles.
inline constexpr float kBottomRowHeight = 132;
inline constexpr float kTileGap = 8;

/// A panel with a narrow border, which hides little of the field.
template <class... Nodes>
Box& fieldPanel(Nodes&... children) {
    return panel(children...).background(Sprite("widgets/slim_panel")).padding(22).gap(12);
}

/// Fills a bar in the player's colour, on a track of the enemy's.
void showSideColors(Slider& scale);

/// A button that shows an order's picture over its word.
Button& orderTile(const OrderLook& look, Action action, float captionSize = theme::kSmallSize);
/// The picture of a button made by orderTile or roundButton.
Image& pictureOf(Button& tile);
/// Washes a button in green while its order is in force.
void markOrder(Button& tile, bool inForce, float strength = 0.4f);

/// A small caption over an icon and its number.
Box& figure(const Caption& name, const Icon& which, Label& value);
Label& figureLabel();
/// A terrain factor as its difference in percent: "+25%".
std::string percentBonus(float factor);

/// A counter on a panel: a base in the side's colour under the soldiers.
struct CounterPicture {
    Ref<Image> base;
    Ref<Image> soldiers;

    Box& build(float size);
    void show(UnitType type) const;
    /// As the unit looks on the field now.
    void show(const UnitMovement& unit) const;
};

/// The icons of a unit's four items.
struct EquipmentPictures {
    Ref<Node> strip;
    EnumArray<EquipmentSlot, Ref<Image>> slots;

    Box& build(const std::string& name);
    void show(const Equipment& equipment) const;
};

}  // namespace velmora
