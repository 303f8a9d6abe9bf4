#pragma once

#include "bake/audio/track.h"
#include "platform/random.h"

namespace velmora::bake {

/// One small event of a sound: a footfall, a clash, a shout, a gust.
struct Grain {
    /// "noise" is a band of hiss, "tone" a sine, "metal" a struck plate, "voice" an open throat and "blare" a
    /// brassy one.
    std::string kind;
    float seconds;
    /// The share of its length in which it swells. A quick one then dies away; a slow one sinks as it rose.
    float swell;
    /// In hertz, and the factor that it has changed by at the end.
    float pitch;
    float glide;
    /// How narrow a noise's band is.
    float focus;
    /// How far the pitch wavers, as a share, and how often in a second.
    float waver;
    float waverRate;
    /// From -1 at the left to 1.
    float pan;
};

Track synthesize(const Grain& grain, Random& random);

}  // namespace velmora::bake
