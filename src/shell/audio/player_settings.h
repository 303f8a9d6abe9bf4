#pragma once

// Carries the player's volumes and language between the settings file, a scene's panel and its sound.

namespace velmora {

class AudioManager;
class SettingsPanel;
struct GameLanguage;

void loadSettings(SettingsPanel& panel, const GameLanguage& file);
void saveSettings(const SettingsPanel& panel, GameLanguage& file);
/// Makes the panel's three volumes heard.
void applyVolumes(const SettingsPanel& panel, AudioManager& audio);

}  // namespace velmora
