/*
 * Turns a rendered track into a finished Ogg file. SoX adds the room, the code here folds a loop,
 * sets the loudness and holds down the peaks, and SoX encodes the result. The order matters:
 * folding comes before measuring so that the ringing tail counts, and limiting comes after the
 * gain that may push peaks over the ceiling.
 */
#include "bake/audio/mastering.h"

#include <filesystem>

namespace velmora::bake {
namespace {

/// Leaves room for the encoder's overshoot and for several sounds at once.
constexpr float kCeiling = 0.6f;
// A peak amplitude, about 54 dB below full scale.
constexpr float kInaudible = 0.002f;
// In seconds, the window in which a short sound's loudest moment is measured.
constexpr double kMoment = 0.2;
constexpr const char* kSongQuality = "1";
constexpr const char* kEffectQuality = "3";

float peakOf(Vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

// The samples go through a raw file without a header, so the rate and the two channels have to be
// stated before it. -R makes SoX's dither repeatable, so equal input gives equal output.
void sox(const Track& track, std::vector<std::string> outputAndEffects) {
    const ScratchFile input(".f32");
    input.write(track);
    outputAndEffects.insert(outputAndEffects.begin(),
                            {"sox", "-R", "-r", std::to_string(kSampleRate), "-c", "2", input.path()});
    run(outputAndEffects);
}

Track inRoom(Track track, float reverb) {
    float peak = 0;
    for (Vec2 frame : track) peak = std::max(peak, peakOf(frame));
    if (peak == 0) throw std::runtime_error("the sound is silent");
    // Brings the peak to 0.25, which leaves headroom for the reverb. A silent track was refused
    // above, as it would divide by zero.
    for (Vec2& frame : track) frame *= 0.25f / peak;

    const ScratchFile output(".f32");
    // Three seconds of silence are added at the end for the reverb to ring out in.
    std::vector<std::string> arguments{output.path(), "pad", "0", "3", "highpass", "40"};
    if (reverb > 0)
        arguments.insert(arguments.end(), {"reverb", std::to_string(reverb), "55", "100", "100", "18", "-2"});
    sox(track, arguments);
    return output.read();
}

// With a length of 10 s and a track of 12 s, the last 2 s are added onto the first 2 s.
Track folded(const Track& track, std::size_t length) {
    Track loop(length);
    for (std::size_t i = 0; i < track.size(); ++i) loop[i % length] += track[i];
    return loop;
}

// The highest root mean square over a sliding window, with the 2 for the two channels. A sound
// shorter than the window is still divided by the whole window, so it measures quieter and is
// raised more.
float loudness(const Track& track, std::size_t window) {
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        energy += dot(track[i], track[i]) - (i >= window ? dot(track[i - window], track[i - window]) : 0);
        loudest = std::max(loudest, energy);
    }
    return float(std::sqrt(loudest / double(2 * window)));
}

/// Ducks smoothly round each peak. It goes round twice, so that a loop's end meets its beginning.
void limit(Track& track) {
    // Steps of gain per frame: a full swing from 0 to 1 takes 4 ms before a peak and 150 ms after
    // it.
    constexpr float kAttack = 1 / (0.004f * kSampleRate);
    constexpr float kRelease = 1 / (0.15f * kSampleRate);
    const std::size_t size = track.size();
    std::vector<float> gain;
    for (Vec2 frame : track) gain.push_back(kCeiling / std::max(peakOf(frame), kCeiling));
    // A peak of 1.2 needs a gain of 0.5. This pass lets the gain climb back to 1 over 75 ms; the
    // next, running backwards, starts lowering it 2 ms ahead. Both only reduce the gain, so the
    // ceiling holds.
    for (std::size_t i = 1; i < 2 * size; ++i)
        gain[i % size] = std::min(gain[i % size], gain[(i - 1) % size] + kRelease);
    for (std::size_t i = 2 * size - 1; i > 0; --i)
        gain[(i - 1) % size] = std::min(gain[(i - 1) % size], gain[i % size] + kAttack);
    for (std::size_t i = 0; i < size; ++i) track[i] *= gain[i];
}

template <class Frames>
void fadeFrom(Frames frames, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) frames[i] *= float(i) / float(length);
}

void trimSilence(Track& track) {
    while (!track.empty() && peakOf(track.back()) < kInaudible) track.pop_back();
    // Counted from the end, so the last frame becomes zero and the cut makes no click.
    fadeFrom(track.rbegin(), std::min(framesIn(0.02), track.size()));
}

/// The encoder treats a loop's two ends apart, so they meet best at zero. A song's first beat hides the notch.
void closeSeam(Track& track) {
    fadeFrom(track.begin(), framesIn(0.002));
    fadeFrom(track.rbegin(), framesIn(0.002));
}

}  // namespace

void master(Track track, const Mastering& mastering, const std::string& path) {
    track = inRoom(std::move(track), mastering.reverb);
    const bool loops = mastering.loopSeconds > 0;
    if (loops) track = folded(track, framesIn(mastering.loopSeconds));
    const float gain = fromDecibels(mastering.level) /
                       loudness(track, loops || mastering.isSustained ? track.size() : framesIn(kMoment));
    for (Vec2& frame : track) frame *= gain;
    limit(track);
    // A loop is not trimmed, since that would change its length and break the repeat.
    if (!loops) trimSilence(track);
    if (loops && mastering.isSustained) closeSeam(track);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sox(track, {"-C", mastering.isSustained ? kSongQuality : kEffectQuality, "--comment", "", path});
}

}  // namespace velmora::bake
