#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace velmora::bake {

constexpr int kSampleRate = 44100;

/// Stereo sound: x is the left channel and y the right.
using Track = std::vector<Vec2>;

inline std::size_t framesIn(double seconds) {
    return std::size_t(std::lround(seconds * kSampleRate));
}
inline float fromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Adds one track to another from a frame on, lengthening it if need be.
void mixInto(Track& mix, const Track& added, std::size_t start, float gain);

/// A file through which sound passes to or from another program. It is removed with this object.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& suffix);
    ScratchFile(const ScratchFile&) = delete;
    ~ScratchFile();

    const std::string& path() const { return path_; }
    /// As bare 32-bit floats.
    void write(const Track& track) const;
    Track read() const;

private:
    std::string path_;
};

/// Runs a program and returns what it printed. Throws if it fails.
std::string run(const std::vector<std::string>& arguments);

}  // namespace velmora::bake
