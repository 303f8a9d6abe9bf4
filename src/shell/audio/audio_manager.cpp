/*
 * Plays a scene's sounds from a table: every entry gets its own audio source, which later calls
 * find by name or by position. A sound's volume is the table's default times the player's factor
 * and, on the battlefield, times a share for distance and zoom. Songs and ambience from the loader
 * go through one source each; a request goes out to the loader, and the clip comes back through
 * AddSong or AddSound. When a song that does not loop ends, a timer asks for the next. onCreate
 * must run first, since it fills the list that the other methods search.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>
#include <limits>

#include "platform/camera.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/local_campaign_save.h"

namespace velmora {
namespace {

constexpr float kSoundFade = 5;
constexpr float kSongFade = 3;
constexpr float kDeploymentFade = 2;

constexpr float kHearingDistance = 6;
constexpr float kCloseZoom = 4;
constexpr float kWideZoom = 22;
constexpr float kCloseUpGain = 1.2f;
constexpr EnumArray<AudioLoop, float> kLoopMinVolume{0.04f, 0.06f, 0.04f, 0.05f};

/// A song is drawn again if it has just been heard, but only so often.
constexpr int kSongRedraws = 2;

// The cast holds only while the loops keep the same numbers as the first four positions of the
// battle's table.
AudioIndex indexOf(AudioLoop loop) {
    return static_cast<AudioIndex>(loop);
}

// Lowers the volume evenly from where it stands now, so at half the time a source at 0.6 is at
// 0.3. `then` runs after the source has stopped; if the routine is stopped early, neither the stop
// nor `then` happens.
Routine fadeAway(Ref<AudioSource> source, float duration, std::function<void()> then) {
    const float from = source->volume;
    co_await animate(duration, [source, from](float share) { source->volume = from * (1 - share); });
    source->stop();
    if (then) then();
}

// Skips units that no longer exist. Of two at the same distance the earlier one wins, and without
// a living unit the result is a default Vec2.
Vec2 nearestTo(Vec2 listener, const std::vector<Ref<Object>>& units) {
    Vec2 nearest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<Object>& unit : units) {
        if (!unit || distance(unit->position(), listener) >= least) continue;
        nearest = unit->position();
        least = distance(nearest, listener);
    }
    return nearest;
}

}  // namespace

void AudioManager::onCreate() {
    for (const SoundEntry& entry : table_) {
        auto& source = object().add<AudioSource>();
        source.volume = entry.volume;
        source.loop = entry.loop;
        // The music and ambience entries start without a clip; PlayAmbienceSounds takes the
        // missing clip as the sign that nothing has been loaded yet.
        if (entry.name != kMusicEntry && entry.name != kAmbienceEntry) source.clip = AudioClip(entry.clipAddress());
        sounds.push_back({entry.name, entry.audioType, entry.volume, entry.volume, source});
    }
    // These point into `sounds`, so they are taken only after the last push_back, which could have
    // moved the elements. Adding to the list later would leave them dangling. Both stay null for a
    // table without such entries.
    currentSong = find(kMusicEntry);
    ambienceSound = find(kAmbienceEntry);
}

Sound* AudioManager::find(std::string_view name) {
    const auto found =
        std::find_if(sounds.begin(), sounds.end(), [=](const Sound& sound) { return sound.name == name; });
    return found == sounds.end() ? nullptr : &*found;
}

Sound* AudioManager::at(AudioIndex index) {
    return toInt(index) >= 0 && toInt(index) < std::ssize(sounds) ? &sounds[toInt(index)] : nullptr;
}

void AudioManager::start(Sound& sound, float factor) {
    // A fade still running would go on lowering the volume and then stop the source that is about
    // to play.
    sound.fade.stop();
    sound.source->volume = sound.volume * factor;
    sound.source->play();
}

// Replaces a fade in progress, whose own `then` is dropped with it, so a sound has one fade at a
// time.
void AudioManager::fadeOut(Sound& sound, float duration, std::function<void()> then) {
    sound.fade.stop();
    sound.fade = startRoutine(fadeAway(sound.source, duration, std::move(then)));
}

// Works from the default, so repeated calls do not pile up: a default of 0.5 set to 0.4 and then
// to 0.8 ends at 0.4, not 0.16. The loops lose their share for distance here, which is why it is
// worked out again at the end.
void AudioManager::scaleVolumes(AudioType type, float factor) {
    for (Sound& sound : sounds)
        if (sound.audioType == type) sound.source->volume = sound.volume = sound.defaultVolume * factor;
    UpdateVolumeAtCamMove();
}

void AudioManager::PlayAudio(std::string_view name) {
    Sound* sound = find(name);
    if (!sound) return;
    if (!sound->source->isPlaying()) {
        start(*sound);
    } else if (sound->fade.running()) {
        sound->fade.stop();
        sound->source->volume = sound->volume;
    }
}

void AudioManager::StopAudioWithFade(std::string_view name) {
    Sound* sound = find(name);
    // A sound that is already fading is left alone; a new fade would begin at the lowered volume
    // and take the full time again.
    if (sound && sound->source->isPlaying() && !sound->fade.running()) fadeOut(*sound, kSoundFade);
}

void AudioManager::PlayAudioIndex(AudioIndex whatAudio) {
    if (Sound* sound = at(whatAudio); sound && !sound->source->isPlaying()) start(*sound);
}

void AudioManager::StopAudioIndex(AudioIndex whatAudio) {
    if (Sound* sound = at(whatAudio); sound && sound->source->isPlaying()) sound->source->stop();
}

// The place counts only at the start: the volume does not follow the camera while the sound plays.
void AudioManager::PlayAudioIndex_SetVolume(AudioIndex whatAudio, Vec2 comparisonPos, float minVol) {
    if (Sound* sound = at(whatAudio); sound && !sound->source->isPlaying())
        start(*sound, CalculateSoundVolume(comparisonPos, minVol));
}

// Multiplies a share for distance by one for zoom. With minVol 0.2, a distance of 3 gives 0.6 and
// an orthographic size of 13 gives 0.7, together 0.42. Both shares are clamped, so the result runs
// from minVol squared, far off and zoomed out, to 1.2 close up. Without a camera it is 1.
float AudioManager::CalculateSoundVolume(Vec2 comparisonOrigin, float minVol) const {
    const Camera* camera = mainCamera();
    if (!camera) return 1;
    const float farness = distance(comparisonOrigin, camera->object().position()) / kHearingDistance;
    const float wideness = (camera->orthographicSize - kCloseZoom) / (kWideZoom - kCloseZoom);
    return lerpClamped(1.0f, minVol, farness) * lerpClamped(kCloseUpGain, minVol, wideness);
}

AudioManager::UnitSet& AudioManager::unitsOf(AudioLoop loop) {
    return *EnumArray<AudioLoop, UnitSet*>{&dic_cavMove, &dic_infWalk, &dic_infRun, &dic_combat}[loop];
}

// Takes the unit out of all four sets, along with units that no longer exist, then puts it into
// the chosen one. A loop falls silent when its set empties, so None simply withdraws the unit.
void AudioManager::AddTransformToList(Object& unit, AudioLoop whatList) {
    for (AudioLoop loop : kLoopMinVolume.codes()) {
        UnitSet& units = unitsOf(loop);
        std::erase_if(units, [&](const Ref<Object>& other) { return !other || other.get() == &unit; });
        if (loop == whatList) units.emplace_back(unit);
        if (units.empty()) {
            StopAudioIndex(indexOf(loop));
        } else {
            // The loop has to be playing before its volume is set, because
            // AudioDic_FindAndSetVolume passes over silent sounds.
            PlayAudioIndex(indexOf(loop));
            AudioDic_FindAndSetVolume(loop);
        }
    }
}

void AudioManager::UpdateVolumeAtCamMove() {
    for (AudioLoop loop : kLoopMinVolume.codes()) AudioDic_FindAndSetVolume(loop);
}

void AudioManager::AudioDic_FindAndSetVolume(AudioLoop whatAudio) {
    if (!isValidCode(whatAudio) || unitsOf(whatAudio).empty() || !mainCamera()) return;
    Sound* sound = at(indexOf(whatAudio));
    // A fading loop is skipped, since the fade writes the same volume at each step.
    if (!sound || !sound->source->isPlaying() || sound->fade.running()) return;
    const Vec2 nearest = nearestTo(mainCamera()->object().position(), unitsOf(whatAudio));
    sound->source->volume = CalculateSoundVolume(nearest, kLoopMinVolume[whatAudio]) * sound->volume;
}

int AudioManager::drawSong(int totalSongs) {
    int song = cosmeticRng().range(0, totalSongs);
    // After two redraws the same song is accepted, so a repeat is rare but possible.
    for (int redraw = 0; redraw < kSongRedraws && song == lastSong; ++redraw) song = cosmeticRng().range(0, totalSongs);
    return currentSongNumber = song;
}

void AudioManager::MusicController(MusicType musicType) {
    if (!currentSong || !adressablesLoader || musicType == MusicType::None) return;
    const MusicType before = std::exchange(currentMusicType, musicType);
    // A timer left from the previous song would otherwise cut into the one now requested.
    cancelCall(&AudioManager::CallNewSong);

    if (musicType == MusicType::Campaign) {
        adressablesLoader->LoadCampaignSong(drawSong(MusicLibrary::kCampaignSongs));
    } else if (musicType == MusicType::Deployment) {
        adressablesLoader->LoadDeploySong(drawSong(MusicLibrary::kDeploySongs));
    } else if (before == MusicType::Deployment && currentSong->source->isPlaying()) {
        // The deployment song fades first, and the callback then calls this method again. By then
        // the previous type is Battle, so that call reaches the last branch and loads the song.
        // The check drops the request if another type was chosen during the fade.
        fadeOut(*currentSong, kDeploymentFade, [this] {
            if (currentMusicType == MusicType::Battle) MusicController(MusicType::Battle);
        });
    } else {
        currentSongNumber = record<LocalCampaignSave>().battleMusicInt;
        adressablesLoader->LoadBattleSong(currentSongNumber);
    }
    lastSong = currentSongNumber;
}

void AudioManager::StopCurrentMusic() {
    if (currentSong) fadeOut(*currentSong, kSongFade);
}

void AudioManager::CallNewSong() {
    if (currentSong) currentSong->source->stop();
    MusicController(currentMusicType);
}

void AudioManager::AddSong(const AudioClip& clip) {
    if (!currentSong || !clip || clip.length() <= 0) return;
    currentSong->source->clip = clip;
    currentSong->source->loop = currentMusicType == MusicType::Battle;
    start(*currentSong);
    cancelCall(&AudioManager::CallNewSong);
    // A battle song repeats by itself; the others need the timer, which draws another song of the
    // same type. Rejecting clips without length above keeps this from firing at once, over and
    // over.
    if (!currentSong->source->loop) callAfter(clip.length(), &AudioManager::CallNewSong);
}

void AudioManager::PlayAmbienceSounds(int type) {
    if (!ambienceSound || !adressablesLoader) return;
    if (!ambienceSound->source->clip) {
        adressablesLoader->LoadAmbienceSounds(type);
    } else if (type != currentAmbienceSoundType) {
        // Clearing the clip makes the repeated call take the first branch and load the new type.
        // Asking for the type already playing does nothing.
        fadeOut(*ambienceSound, kSoundFade, [this, type] {
            ambienceSound->source->clip = {};
            PlayAmbienceSounds(type);
        });
    }
}

void AudioManager::AddSound(const AudioClip& clip, int type) {
    if (!ambienceSound || !clip || clip.length() <= 0) return;
    // Recorded on arrival rather than on request, so it names the clip that is really in the
    // source.
    currentAmbienceSoundType = type;
    ambienceSound->source->clip = clip;
    start(*ambienceSound);
}

}  // namespace velmora
