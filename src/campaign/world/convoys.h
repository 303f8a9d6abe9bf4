#pragma once

#include <string>
#include <vector>

#include "shell/units/codes.h"

namespace velmora {

/// An amount of each of the army's three resources.
struct Resources {
    int gold = 0;
    int supplies = 0;
    int equipment = 0;

    Resources operator+(Resources o) const { return {gold + o.gold, supplies + o.supplies, equipment + o.equipment}; }
    Resources operator-(Resources o) const { return {gold - o.gold, supplies - o.supplies, equipment - o.equipment}; }
    bool operator==(const Resources&) const = default;
};

/// One region's tribute on its way to the army.
struct Convoys {
    static constexpr int kUntouched = 100;

    /// The months that the journey is said to take.
    int time = 0;
    Region originRegion = Region::Iberia;
    Region currentRegion = Region::Iberia;
    /// The percentage of the cargo still carried; 0 or less once the convoy is destroyed.
    int content = kUntouched;
    /// The cargo as it was sent.
    int gold = 0, supplies = 0, equipment = 0;
    /// The region of each attack, named in the language of the time.
    std::vector<std::string> encounteredBandits;

    Resources cargo() const { return {gold, supplies, equipment}; }
    /// What the bandits have left of the cargo.
    Resources delivered() const {
        if (content <= 0) return {};
        return {content * gold / 100, content * supplies / 100, content * equipment / 100};
    }
};

}  // namespace velmora
