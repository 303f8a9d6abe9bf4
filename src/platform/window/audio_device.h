#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "platform/core/voices.h"

namespace velmora {

/// Makes the voices of the running game heard through SDL's mixer. Without a sound device it does nothing.
class AudioDevice {
public:
    static constexpr int kSampleRate = 44100;

    /// Opens the system's device, or the SDL driver of that name.
    explicit AudioDevice(const char* driver = nullptr);
    ~AudioDevice();

    /// Once a frame.
    void update();
    void pause(bool paused);

    /// Hears the mixed stereo samples, on the mixer's thread.
    using Tap = std::function<void(std::span<const std::int16_t>)>;
    void setTap(Tap tap);

private:
    struct Channel {
        int number;
        std::shared_ptr<void> samples;
    };

    void startChannel(const Voices::Voice& voice, int volume);
    void stream(const Voices::Voice* song, int volume);

    bool open_ = false;
    bool paused_ = false;
    std::map<std::uint64_t, Channel> channels_;  ///< By voice.
    std::uint64_t streamedVoice_ = 0;
    std::shared_ptr<void> song_;
    Tap tap_;
};

}  // namespace velmora
