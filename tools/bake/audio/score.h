#pragma once

#include "bake/audio/track.h"

namespace velmora::bake {

/// A file of tunes in ABC notation.
class Score {
public:
    Score(std::string path, std::string soundFont);

    /// Plays the tune of that title, or the first. A slip in the notation is an error.
    Track play(const std::string& title = "") const;

    /// For a song marked "R:loop", the length of its bars in seconds, to which it is cut; otherwise 0. Such a song
    /// keeps one meter and one tempo, and writes out its repeats.
    double loopSeconds() const;

private:
    std::string path_;
    std::string soundFont_;
    std::vector<std::string> lines_;
};

}  // namespace velmora::bake
