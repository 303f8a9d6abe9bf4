#pragma once

#include "platform/math.h"

/// The game's colours and measures: bronze and leather round a painted map.
namespace velmora::theme {

inline constexpr Color kWell = Color::hex(0x1a1410);
inline constexpr Color kBronze = Color::hex(0x9a7440);
inline constexpr Color kGold = Color::hex(0xe0b85c);
inline constexpr Color kText = Color::hex(0xeadfc4);
inline constexpr Color kMuted = Color::hex(0xb8bd99);
inline constexpr Color kPrimary = Color::hex(0x7a2a22);
inline constexpr Color kParchment = Color::hex(0xe6d5ac);
inline constexpr Color kInk = Color::hex(0x33261a);
inline constexpr Color kGood = Color::hex(0x9ccb6b);
inline constexpr Color kBad = Color::hex(0xe8775f);
inline constexpr Color kScrim{0.04f, 0.03f, 0.02f, 0.66f};

// On a phone 360 points wide a canvas unit is a third of a point, so the smallest caption is 12 points and what is
// read, prose and figures, 14.
inline constexpr float kTitleSize = 72;
inline constexpr float kHeadingSize = 48;
inline constexpr float kBodySize = 42;   ///< The least for prose and figures.
inline constexpr float kSmallSize = 36;  ///< The least for any text: captions under icons and on cards, not prose.

/// Every control answers in at least this each way, 44 points on that phone, whatever it draws.
inline constexpr float kSmallestControl = 132;
inline constexpr float kControlSize = 144;
inline constexpr float kIconSize = 48;
inline constexpr float kNotch = 90;  ///< Nothing touchable lies above this.
inline constexpr float kColumnWidth = 1080;

}  // namespace velmora::theme
