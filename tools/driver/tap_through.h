#pragma once

#include "driver/driver.h"

namespace velmora {

/// Taps the targets in turn, each as soon as it can be tapped.
inline void tapThrough(Driver& game, const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        game.runUntil([&] { return game.canTap(target); });
        game.tap(target);
    }
}

/// Gets past what a first start shows before the main menu.
inline void passFirstStart(Driver& game) {
    tapThrough(game, {"ClickOn_AcceptStyle", "ClickOn_ClosePatchNotes"});
}

}  // namespace velmora
