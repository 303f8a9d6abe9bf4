#pragma once

namespace velmora {

constexpr int kMenuBackdropCount = 5;

/// Which stage of the road the main menu shows behind its title, from the coast of Iberia (0) to Rome (4).
struct MManimationPosition {
    int MManimationPositionInt = 0;
};

}  // namespace velmora
