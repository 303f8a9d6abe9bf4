#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math.h"

namespace velmora {

/// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// An integer from `low` up to but not including `high`; `low` if there is none.
    int range(int low, int high) { return high <= low ? low : low + int(next() % std::uint64_t(high - low)); }
    /// A number from `low` to `high`, both included.
    float range(float low, float high) { return low + (high - low) * value(); }
    /// A number from 0 to 1, both included.
    float value() { return float(next() >> 40) / float((1 << 24) - 1); }
    Vec2 insideUnitCircle() {
        const float angle = range(0.0f, 360.0f);
        return directionOf(angle) * std::sqrt(value());
    }
    template <class List>
    auto& pick(List& list) {
        return list[range(0, int(std::size(list)))];
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15u;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9u;
        z = (z ^ z >> 27) * 0x94d049bb133111ebu;
        return z ^ z >> 31;
    }

    std::uint64_t state_;
};

/// The generator of the rules.
Random& rng();
/// The generator of everything that is only seen or heard, so that looks never change a result.
Random& cosmeticRng();

}  // namespace velmora
