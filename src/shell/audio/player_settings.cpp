/*
 * Copies four settings field by field between the file's record and the panel, and passes the
 * panel's three volumes on to the sound. Neither copy makes anything heard; that takes a call to
 * applyVolumes.
 */
#include "shell/audio/player_settings.h"

#include "shell/audio/audio_manager.h"
#include "shell/saves/game_language.h"
#include "widgets/settings_panel.h"

namespace velmora {

void loadSettings(SettingsPanel& panel, const GameLanguage& file) {
    panel.old_Language = file.choosenLanguage;
    panel.old_MainVolume = file.choosenMainVolume;
    panel.old_MusicVolume = file.choosenMusicVolume;
    panel.old_SoundsVolume = file.choosenSoundsVolume;
}

void saveSettings(const SettingsPanel& panel, GameLanguage& file) {
    file.choosenLanguage = panel.old_Language;
    file.choosenMainVolume = panel.old_MainVolume;
    file.choosenMusicVolume = panel.old_MusicVolume;
    file.choosenSoundsVolume = panel.old_SoundsVolume;
}

void applyVolumes(const SettingsPanel& panel, AudioManager& audio) {
    // The main volume goes to the listener, so the sounds' own volumes carry only the music or
    // effects factor.
    setListenerVolume(panel.old_MainVolume);
    audio.SetMusicVolume(panel.old_MusicVolume);
    audio.SetSoundsVolume(panel.old_SoundsVolume);
}

}  // namespace velmora
