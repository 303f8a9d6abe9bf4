/*
 * Turns one grain into a stereo track. The grain's kind picks a source, a function that gives one
 * mono sample at a time; `synthesize` steps through the frames, works out the gliding and wavering
 * pitch, adds it up into a count of cycles, and shapes each sample by the envelope and the pan.
 * Some sources keep filter state or draw random numbers between samples, so a source has to be
 * called once for each frame, in order, while the generator it refers to is still alive.
 */
#include "bake/audio/synth.h"

#include <functional>
#include <stdexcept>

namespace velmora::bake {
namespace {

constexpr float kTurn = 2 * kPi;

/// A state-variable band-pass filter, which stays stable while its pitch moves.
class Band {
public:
    float pass(float input, float pitch, float focus) {
        // The cap of 0.45 keeps the tangent's argument under a quarter turn, where it would run
        // off to infinity. At 44100 samples a second, any pitch above 19845 Hz acts as that one.
        const float g = std::tan(kPi * std::min(pitch / kSampleRate, 0.45f));
        const float band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / focus));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        // The band's gain at its own pitch equals `focus`, so this division brings the peak back
        // to 1 however narrow the band is.
        return band / focus;
    }

private:
    float band_ = 0;
    float low_ = 0;
};

/// Gives the next sample from the present pitch, the cycles run so far and the share of the grain that has passed.
using Source = std::function<float(float pitch, double cycles, float share)>;

float sine(double cycles) {
    // The whole cycles are dropped while the count is still a double; as a float, a large count
    // would leave few digits for the phase.
    return std::sin(kTurn * float(cycles - std::floor(cycles)));
}

float saw(double cycles) {
    return 2 * float(cycles - std::floor(cycles)) - 1;
}

Source metal(Random& random) {
    std::vector<float> partials;
    for (float ratio : {1.0f, 1.47f, 2.09f, 2.76f, 3.41f, 4.3f}) partials.push_back(ratio * random.range(0.94f, 1.06f));
    return [partials](float pitch, double cycles, float share) {
        float sum = 0;
        // Partials from 17640 Hz up are left out, or they would fold back as false lower tones.
        for (float ratio : partials)
            if (pitch * ratio < kSampleRate * 0.4f)
                sum += sine(cycles * ratio) * std::exp(-share * ratio * 1.5f) / std::sqrt(ratio);
        return sum * 0.5f;
    };
}

Source throat(Random& random, std::vector<float> formants, float focus, float breath) {
    for (float& formant : formants) formant *= random.range(0.85f, 1.15f);
    // Each formant has its own filter, kept inside the closure, which is why it is mutable. The
    // formants stay put while the buzz follows the pitch.
    return [=, &random, bands = std::vector<Band>(formants.size())](float, double cycles, float) mutable {
        const float buzz = saw(cycles) * (1 + 0.35f * sine(cycles * 0.31)) + breath * random.range(-1.0f, 1.0f);
        float sum = 0;
        for (std::size_t i = 0; i < bands.size(); ++i)
            sum += bands[i].pass(buzz, formants[i], focus) * 3 / float(i + 1);
        return sum;
    };
}

Source sourceOf(const Grain& grain, Random& random) {
    if (grain.kind == "tone") return [](float, double cycles, float) { return sine(cycles); };
    if (grain.kind == "metal") return metal(random);
    if (grain.kind == "voice") return throat(random, {680, 1120, 2500}, 6, 0.7f);
    if (grain.kind == "blare") return throat(random, {1050, 1700, 2900}, 2.5f, 0.25f);
    if (grain.kind != "noise") throw std::runtime_error("no layer is called " + grain.kind);
    return [&random, focus = grain.focus, first = Band(), second = Band()](float pitch, double, float) mutable {
        // A low or narrow band lets less through; this keeps all about as loud as a tone.
        const float makeUp = std::sqrt(kSampleRate * focus / pitch);
        return second.pass(first.pass(random.range(-1.0f, 1.0f), pitch, focus), pitch, focus) * makeUp * 0.7f;
    };
}

// Both halves meet at 1 where `share` equals `swell`, and the fall ends at 0, so a grain stops
// without a click. With a swell of 0 the first branch is never taken, which avoids dividing by it.
float envelope(float share, float swell) {
    constexpr float kSlowSwell = 0.1f;
    if (share < swell) return std::sin(share / swell * kPi / 2);
    const float fallen = (share - swell) / (1 - swell);
    return swell >= kSlowSwell ? std::cos(fallen * kPi / 2) : std::exp(-5 * fallen) * (1 - fallen);
}

}  // namespace

Track synthesize(const Grain& grain, Random& random) {
    const Source source = sourceOf(grain, random);
    // A pan of -1 gives angle 0, all left; 0 gives an eighth of a turn, about 0.71 on both sides,
    // so the power stays even across the field.
    const float angle = (grain.pan + 1) * kPi / 4;
    const Vec2 sides{std::cos(angle), std::sin(angle)};
    Track track(framesIn(grain.seconds));
    double cycles = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        const float share = float(i) / float(track.size());
        const float pitch = grain.pitch * std::pow(grain.glide, share) *
                            (1 + grain.waver * sine(share * grain.seconds * grain.waverRate));
        // Adding up the steps keeps the phase continuous while the pitch moves; multiplying the
        // time by the present pitch would make it jump.
        cycles += pitch / kSampleRate;
        track[i] = sides * source(pitch, cycles, share) * envelope(share, grain.swell);
    }
    return track;
}

}  // namespace velmora::bake
