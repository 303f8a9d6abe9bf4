#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/audio_device.h"

namespace velmora {

class Driver;

/// Records what the real mixer plays, with no sound card. While it lives the game runs in real time.
class Recorder {
public:
    explicit Recorder(Driver& game);
    ~Recorder();

    /// Ends the recording and gives its stereo samples.
    const std::vector<std::int16_t>& finish();
    /// Ends it and writes a WAV file. Throws StepFailed.
    void save(const std::string& path);

private:
    Driver& game_;
    std::vector<std::int16_t> samples_;
    AudioDevice device_{"dummy"};
    std::chrono::steady_clock::time_point nextFrameAt_ = std::chrono::steady_clock::now();
};

}  // namespace velmora
