#pragma once

#include "bake/audio/track.h"

namespace velmora::bake {

struct Mastering {
    /// The loudness in decibels below full scale: of the whole for songs and loops, of its loudest moment otherwise.
    float level = -18;
    bool isSustained = false;
    /// From 0 for none to 100.
    float reverb = 0;
    /// A loop is cut to this length, and what rings on beyond it is heard over its beginning.
    double loopSeconds = 0;
};

/// Gives the track its room and its loudness, keeps its peaks from clipping, and writes it as Ogg Vorbis.
void master(Track track, const Mastering& mastering, const std::string& path);

}  // namespace velmora::bake
