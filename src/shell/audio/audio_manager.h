#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/enum_array.h"
#include "shell/audio/sound_tables.h"

namespace velmora {

enum class MusicType { None, Campaign, Battle, Deployment };

/// The four looping sounds of a battlefield, which are also the first four of its table.
enum class AudioLoop { None = -1, CavalryMoving, InfantryWalking, InfantryRunning, Combat, Count };

/// Fetches the long clips that no scene holds, and hands them to AddSong and AddSound when they arrive.
class MusicLibrary : public Behaviour {
public:
    static constexpr int kCampaignSongs = 3;
    static constexpr int kDeploySongs = 2;
    static constexpr int kBattleSongs = 10;
    static constexpr int kAmbiences = 2;

    virtual void LoadCampaignSong(int index) = 0;
    virtual void LoadDeploySong(int index) = 0;
    virtual void LoadBattleSong(int index) = 0;
    virtual void LoadAmbienceSounds(int index) = 0;
};

/// An entry of the sound table, with the channel that plays it.
struct Sound {
    std::string_view name;
    AudioType audioType = AudioType::Effects;
    float defaultVolume = 1;
    /// The default, scaled by the player's setting.
    float volume = 1;
    Ref<AudioSource> source;
    RoutineHandle fade;
};

/// All that a scene sounds like: effects by name and by place on the field, songs, ambience and the battle's loops.
class AudioManager : public Behaviour {
public:
    explicit AudioManager(std::span<const SoundEntry> table) : table_(table) {}

    Ref<MusicLibrary> adressablesLoader;

    /// A sound that is playing is not restarted, though one that was fading out comes back. An unknown name does
    /// nothing.
    void PlayAudio(std::string_view name);
    void StopAudioWithFade(std::string_view name);
    void SetMusicVolume(float v) { scaleVolumes(AudioType::Music, v); }
    void SetSoundsVolume(float v) { scaleVolumes(AudioType::Effects, v); }
    /// The entry of that name, or null.
    Sound* find(std::string_view name);

    // The battlefield.
    void PlayAudioIndex(AudioIndex whatAudio);
    void StopAudioIndex(AudioIndex whatAudio);
    /// Plays a sound that happens at a place; `minVol` is what is left of it far from the camera.
    void PlayAudioIndex_SetVolume(AudioIndex whatAudio, Vec2 comparisonPos, float minVol);
    float CalculateSoundVolume(Vec2 comparisonOrigin, float minVol) const;
    /// Makes the unit a source of this loop and of no other.
    void AddTransformToList(Object& unit, AudioLoop whatList);
    void UpdateVolumeAtCamMove();
    /// Sets a loop's volume by the nearest of its units.
    void AudioDic_FindAndSetVolume(AudioLoop whatAudio);

    // Songs and ambience.
    void MusicController(MusicType musicType);
    void StopCurrentMusic();
    void WhenBattleZoom() { StopCurrentMusic(); }
    void CallNewSong();
    void PlayAmbienceSounds(int type);
    void AddSong(const AudioClip& clip);
    void AddSound(const AudioClip& clip, int type);

private:
    using UnitSet = std::vector<Ref<Object>>;

    void onCreate() override;
    UnitSet& unitsOf(AudioLoop loop);
    Sound* at(AudioIndex index);
    void start(Sound& sound, float factor = 1);
    void fadeOut(Sound& sound, float duration, std::function<void()> then = {});
    void scaleVolumes(AudioType type, float factor);
    int drawSong(int totalSongs);

    std::span<const SoundEntry> table_;
    std::vector<Sound> sounds;
    /// The entries of `sounds` that songs and ambience play through; null in a scene without them.
    Sound* currentSong = nullptr;
    Sound* ambienceSound = nullptr;
    UnitSet dic_cavMove, dic_infWalk, dic_infRun, dic_combat;
    MusicType currentMusicType = MusicType::None;
    int currentSongNumber = 0;
    int lastSong = 0;
    int currentAmbienceSoundType = 0;
};

}  // namespace velmora
