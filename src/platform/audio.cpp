/*
 * Keeps track of which sounds are playing and for how long, by the clock and not by a sound
 * device. A source's play() adds a voice to the Runtime's list, and advance() moves the voices on
 * once a frame and drops those that are over. Both rely on ClipData::settle(), which asks for the
 * file and, once it is there, reads its length from the Ogg data.
 */
#include "platform/audio.h"

#include <cstring>
#include <fstream>

#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/log.h"

namespace velmora {
namespace {

/// An Ogg Vorbis file gives its sample rate in its first page and its number of samples in its last.
float oggLength(const std::string& path) {
    constexpr std::streamoff kRateOffset = 40, kLargestPage = 65307;
    constexpr std::size_t kPositionOffset = 6;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = std::max<std::streamoff>(file.tellg(), 0);
    // The last page can be no longer than this, so its start lies within the tail. A shorter file
    // is read whole.
    std::string tail(std::min(size, kLargestPage), '\0');
    std::uint32_t rate = 0;
    file.seekg(kRateOffset).read(reinterpret_cast<char*>(&rate), sizeof rate);
    file.seekg(size - std::ssize(tail)).read(tail.data(), std::ssize(tail));

    std::int64_t samples = 0;
    const std::size_t page = tail.rfind("OggS");
    // An unreadable, cut-off or foreign file gives length 0, which settle() treats as missing.
    // Otherwise 441000 samples at a rate of 44100 give 10 seconds.
    if (rate == 0 || page == std::string::npos || page + kPositionOffset + sizeof samples > tail.size()) return 0;
    std::memcpy(&samples, tail.data() + page + kPositionOffset, sizeof samples);
    return float(samples) / float(rate);
}

}  // namespace

// False while the file is still being fetched, so callers ask again later. Once it returns true
// the outcome is final: either atHand with a length above 0, or missing and reported.
bool ClipData::settle() {
    if (atHand || missing) return true;
    const host::AssetState state = host::requestAsset(file());
    if (state == host::AssetState::Fetching) return false;
    if (state == host::AssetState::Ready) length = oggLength(host::assetPath(file()));
    atHand = length > 0;
    missing = !atHand;
    if (missing) runtime().assets.reportMissing(address);
    return true;
}

AudioClip::AudioClip(std::string_view address) : data_(runtime().assets.clip(std::string(address))) {}

const std::string& AudioClip::address() const {
    static const std::string none;
    return data_ ? data_->address : none;
}

float AudioClip::length() const {
    return data_ && data_->settle() ? data_->length : 0;
}

void Voices::play(AudioSource& source) {
    // Comes before the checks, so a source has at most one voice, and playing an empty clip
    // silences the old one.
    stop(source);
    if (!source.clip || !source.isLive()) return;
    // Called for its effect: it starts the fetch now, not at the next advance().
    source.clip.data()->settle();
    playing_.push_back({++lastId_, source, source.clip.data(), source.clip.data()->isStreamed() ? 1 : source.pitch});
}

void Voices::stop(const AudioSource& source) {
    std::erase_if(playing_, [&](const Voice& voice) { return voice.source == &source; });
}

bool Voices::isPlaying(const AudioSource& source) const {
    return std::any_of(playing_.begin(), playing_.end(), [&](const Voice& voice) { return voice.source == &source; });
}

// Drops voices whose source is gone or whose clip has run out; looping ones stay. Time does not
// count until the clip has settled, so a slow fetch cuts nothing off. A missing clip has length 0
// and, unless looped, goes at the next call. At pitch 2, a clip of 2 seconds is over after 1.
void Voices::advance(float seconds) {
    std::erase_if(playing_, [](const Voice& voice) {
        return !voice.source || (!voice.source->loop && voice.clip->settle() && voice.elapsed >= voice.clip->length);
    });
    for (Voice& voice : playing_)
        if (voice.clip->settle()) voice.elapsed += seconds * voice.pitch;
}

void AudioSource::play() {
    runtime().voices.play(*this);
}

void AudioSource::stop() {
    runtime().voices.stop(*this);
}

bool AudioSource::isPlaying() const {
    return runtime().voices.isPlaying(*this);
}

float listenerVolume() {
    return runtime().voices.listenerVolume;
}

void setListenerVolume(float volume) {
    runtime().voices.listenerVolume = volume;
}

}  // namespace velmora
