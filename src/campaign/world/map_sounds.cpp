/*
 * Looks up the scene's audio manager anew on each call and hands it the sound to play or fade.
 */
#include "campaign/world/map_sounds.h"

#include "shell/audio/audio_manager.h"

namespace velmora {

void playMapSound(const std::string& name) {
    if (auto* audio = findFirst<AudioManager>()) audio->PlayAudio(name);
}

void fadeOutMapSound(const std::string& name) {
    if (auto* audio = findFirst<AudioManager>()) audio->StopAudioWithFade(name);
}

}  // namespace velmora
