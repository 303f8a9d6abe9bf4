#pragma once

// The pieces that the campaign's screens and messages are made of, beyond the game's common widgets.

#include <array>

#include "campaign/world/convoys.h"
#include "shell/units/codes.h"
#include "widgets/widgets.h"

namespace velmora {

inline constexpr Color defaultTextColor{0.72f, 0.74f, 0.6f, 1};
inline constexpr Color redTextColor{1, 0.42f, 0.31f, 1};
inline constexpr Color greenTextColor{0.22f, 1, 0.3f, 1};

inline constexpr Localized kContinueCaption{"Continue", "Continuar", "Continuer", "Continuar", "Continua"};

/// What stands for each screen and order, on its button and in the tutorial.
namespace campaign_icon {
inline constexpr Icon kArmy{"icons/crested-helmet", theme::kGold};
inline constexpr Icon kRecruitment{"icons/rally-the-troops", theme::kGold};
inline constexpr Icon kSkills{"icons/owl", theme::kGold};
inline constexpr Icon kRegions{"icons/tower-flag", theme::kGold};
inline constexpr Icon kLogistics{"icons/scales", theme::kGold};
inline constexpr Icon kSenate{"icons/greek-temple", theme::kGold};
inline constexpr Icon kMap{"icons/treasure-map", theme::kGold};
inline constexpr Icon kSettlement{"icons/village", theme::kGold};
inline constexpr Icon kScout{"icons/semi-closed-eye", theme::kGold};
inline constexpr Icon kMarch{"icons/sandal"};
inline constexpr Icon kConvoy{"icons/old-wagon", theme::kGold};
inline constexpr Icon kCompliance{"icons/olive", theme::kGood};
}  // namespace campaign_icon

/// The picture at the head of a message.
enum class Frieze { March, Victory, Raid, Convoy, Desertion, Unrest, Drill, Count };
Image& frieze(Frieze which);

/// A round bronze control that lies on the map.
Button& medallion(const Icon& which, Action action, float size, bool primary = false);
Box& medallionFace(const Icon& which, float size, bool primary);

/// A unit type's full-strength counter in the player's colour.
Box& unitCounter(UnitType type, float size);

/// A span of time: "2 months".
std::string monthsText(int months);

/// Three figures, for gold, supplies and equipment.
struct ResourceLabels {
    std::array<Ref<Label>, 3> labels;

    /// The figures in a row, each beside its icon and named `name:0` to `name:2`.
    Box& build(const std::string& name, float fontSize = theme::kHeadingSize);
    Box& build(const std::array<std::string, 3>& names, float fontSize = theme::kHeadingSize);
    void show(Resources amounts) const;
};

}  // namespace velmora
