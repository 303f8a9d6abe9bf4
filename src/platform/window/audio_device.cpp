/*
 * Plays the runtime's voices through SDL's mixer. Each update first drops the channels of voices
 * that have ended, then starts new voices and refreshes the volume of the others. Streamed clips
 * share the one music stream, while other clips get a mixer channel each, kept by voice id. If the
 * device did not open, update and pause return at once.
 */
#include "platform/window/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/window/muted_standard_error.h"

namespace velmora {
namespace {

constexpr int kChannels = 48;
constexpr int kBufferFrames = 2048;
/// Leaves room for a song, the field loops and a horn to sound together.
constexpr float kHeadroom = 0.7f;
constexpr float kResumeThreshold = 0.5f;

// Both volumes are held to 0 to 1 before scaling. A source at 0.5 with a full listener gives 0.5 *
// 0.7 * 128 = 44.8, rounded to 45.
int mixerVolume(const Voices::Voice& voice) {
    return int(std::lround(clamp01(voice.source->volume) * clamp01(listenerVolume()) * kHeadroom * MIX_MAX_VOLUME));
}

// Decodes a clip once and keeps the samples with it. A failed load leaves them null, so the next
// voice of that clip tries again.
std::shared_ptr<void> decoded(ClipData& clip) {
    if (!clip.samples) clip.samples = {Mix_LoadWAV(host::assetPath(clip.file()).c_str()), Mix_FreeChunk};
    return clip.samples;
}

// Resamples by taking the nearest earlier frame, without blending. At pitch 2, 1000 frames become
// 500 and frame i copies source frame 2i; at 0.5 they become 2000 and each is used twice. The
// pitch must be above 0.
std::shared_ptr<void> repitched(const Mix_Chunk& source, float pitch) {
    constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);
    const std::size_t sourceFrames = source.alen / kFrameBytes;
    const auto frames = std::size_t(double(sourceFrames) / pitch);
    auto* bytes = static_cast<Uint8*>(SDL_malloc(frames * kFrameBytes));
    for (std::size_t i = 0; i < frames; ++i)
        SDL_memcpy(bytes + i * kFrameBytes, source.abuf + std::size_t(double(i) * pitch) * kFrameBytes, kFrameBytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, Uint32(frames * kFrameBytes));
    // The mixer does not own a buffer given to it raw; this mark makes Mix_FreeChunk free the
    // bytes as well.
    chunk->allocated = 1;
    return {chunk, Mix_FreeChunk};
}

}  // namespace

AudioDevice::AudioDevice(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    {
        const MutedStandardError muted;
        // The final 0 allows no change of format, so loaded samples are 16-bit stereo, which
        // repitched and the tap count on.
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    }
    if (open_)
        Mix_AllocateChannels(kChannels);
    else
        logInfo("There is no sound device, so the game is silent.");
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    setTap(nullptr);
    Mix_HaltChannel(-1);
    song_.reset();
    channels_.clear();
    Mix_CloseAudio();
}

void AudioDevice::setTap(Tap tap) {
    // Unhooked first, so the mixer's thread is not calling tap_ while it is replaced. The hook
    // keeps the address of tap_, so the device must not move while a tap is set.
    Mix_SetPostMix(nullptr, nullptr);
    tap_ = std::move(tap);
    if (!tap_) return;
    Mix_SetPostMix(
        [](void* listener, Uint8* bytes, int count) {
            (*static_cast<Tap*>(listener))(
                {reinterpret_cast<const std::int16_t*>(bytes), count / sizeof(std::int16_t)});
        },
        &tap_);
}

void AudioDevice::pause(bool paused) {
    if (!open_ || std::exchange(paused_, paused) == paused) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioDevice::update() {
    if (!open_) return;
    const auto& voices = runtime().voices.playing();
    for (auto channel = channels_.begin(); channel != channels_.end();) {
        const bool goesOn =
            std::any_of(voices.begin(), voices.end(), [&](const auto& voice) { return voice.id == channel->first; });
        // Halted before the erase, which may drop the last hold on the samples being played.
        if (!goesOn && channel->second.number >= 0) Mix_HaltChannel(channel->second.number);
        channel = goesOn ? std::next(channel) : channels_.erase(channel);
    }

    const Voices::Voice* song = nullptr;
    for (const Voices::Voice& voice : voices) {
        if (!voice.source || !voice.clip->atHand) continue;
        if (voice.clip->isStreamed())
            song = &voice;
        else if (const auto channel = channels_.find(voice.id); channel == channels_.end())
            startChannel(voice, mixerVolume(voice));
        else if (channel->second.number >= 0)
            Mix_Volume(channel->second.number, mixerVolume(voice));
    }
    stream(song, song ? mixerVolume(*song) : 0);
}

void AudioDevice::startChannel(const Voices::Voice& voice, int volume) {
    Channel channel{-1, decoded(*voice.clip)};
    if (channel.samples && voice.pitch != 1 && voice.pitch > 0)
        channel.samples = repitched(*static_cast<Mix_Chunk*>(channel.samples.get()), voice.pitch);
    // Takes the lowest number that no living voice holds. If all are taken or the clip failed to
    // load, the number stays -1, and the entry is still stored so that update does not try again
    // each frame.
    for (int number = 0; number < kChannels && channel.number < 0 && channel.samples; ++number)
        if (std::none_of(channels_.begin(), channels_.end(),
                         [number](const auto& used) { return used.second.number == number; }))
            channel.number = number;
    if (channel.number >= 0) {
        // A mixer channel keeps its last volume, so the new one is set before the sound starts.
        Mix_Volume(channel.number, volume);
        Mix_PlayChannel(channel.number, static_cast<Mix_Chunk*>(channel.samples.get()), voice.source->loop ? -1 : 0);
    }
    channels_[voice.id] = std::move(channel);
}

void AudioDevice::stream(const Voices::Voice* song, int volume) {
    Mix_VolumeMusic(volume);
    const std::uint64_t wanted = song ? song->id : 0;
    // Only a change of voice reloads the music; 0 stands for no song. A song that fails to load is
    // not tried again under the same id.
    if (std::exchange(streamedVoice_, wanted) == wanted) return;
    song_.reset();
    if (!song) return;
    song_ = {Mix_LoadMUS(host::assetPath(song->clip->file()).c_str()), Mix_FreeMusic};
    // A song joined late starts where it would be by now: 130 seconds into a 60 second clip gives
    // 10, with a fade. At half a second or less it starts from the top at full volume.
    const float position = song->elapsed > kResumeThreshold ? std::fmod(song->elapsed, song->clip->length) : 0;
    if (song_)
        Mix_FadeInMusicPos(static_cast<Mix_Music*>(song_.get()), song->source->loop ? -1 : 1, position > 0 ? 800 : 0,
                           position);
}

}  // namespace velmora
