#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace velmora {

struct ClipData {
    std::string address;
    bool missing = false;
    bool atHand = false;
    float length = 0;
    std::shared_ptr<void> samples;  ///< Kept here by the audio device once it has decoded them.

    std::string file() const { return address + ".ogg"; }
    bool isStreamed() const { return address.starts_with("music/"); }
    /// Asks for the file if need be. True once it is at hand or known to be missing.
    bool settle();
};

/// What is playing, followed on the frame clock so that the game never depends on a sound device.
class Voices {
public:
    struct Voice {
        std::uint64_t id;
        Ref<AudioSource> source;
        std::shared_ptr<ClipData> clip;
        float pitch;
        float elapsed = 0;
    };

    void play(AudioSource& source);
    void stop(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    void advance(float seconds);

    /// Oldest first.
    const std::vector<Voice>& playing() const { return playing_; }
    float listenerVolume = 1;

private:
    std::vector<Voice> playing_;
    std::uint64_t lastId_ = 0;
};

}  // namespace velmora
