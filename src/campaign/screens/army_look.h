#pragma once

// The pieces that the army, recruitment and senate screens share.

#include "campaign/screens/campaign_look.h"

namespace velmora {

inline constexpr Localized kAcceptCaption{"Accept", "Aceptar", "Accepter", "Aceitar", "Accetta"};
inline constexpr Localized kCancelCaption{"Cancel", "Cancelar", "Annuler", "Cancelar", "Annulla"};

/// A button that can be pressed but would change nothing.
inline constexpr float kIdleOpacity = 0.45f;

/// What stands for each of a unit's figures.
namespace unit_icon {
inline constexpr Icon kAttack{"icons/gladius"};
inline constexpr Icon kDefence{"icons/round-shield"};
inline constexpr Icon kRangedAttack{"icons/quiver"};
inline constexpr Icon kMorale{"icons/flying-flag"};
inline constexpr Icon kForest{"icons/forest"};
inline constexpr Icon kWater{"icons/waves"};
}  // namespace unit_icon

/// A number that stands out from its caption.
Label& figureLabel(const Caption& text = {});
/// A small caption over its value.
Box& captioned(const Localized& caption, Node& value);
Box& captioned(const Localized& caption, const Icon& which, Label& value);

/// A value with no more digits than it needs: "5", "0.5", "-10".
std::string plainNumber(float value);
/// So many units against the army's capacity: "12 / 15".
std::string capacityText(int units);

/// A counter in the player's colour, whose type can change.
struct TypeCounter {
    Ref<Image> background, soldiers;

    /// The two pictures are named `name` and `name`Background, each followed by `place` when one of a row.
    Box& build(const std::string& name, float size, const std::string& place = "");
    void show(UnitType type) const;
};

}  // namespace velmora
