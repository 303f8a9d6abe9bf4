/*
 * Holds the captions of the settings panel as constants, each written in the order of Language:
 * English, Spanish, French, Portuguese, Italian. The language is picked when a caption is read, so
 * one constant serves all five.
 */
#pragma once

#include "widgets/localized.h"

namespace velmora {

/// The captions of the settings panel, which every scene's text holder carries.
struct SettingsTexts {
    static constexpr Localized text_Sett_Title{"Settings", "Ajustes", "Paramètres", "Configurações", "Impostazioni"};
    static constexpr Localized text_Sett_Audio{"Audio", "Audio", "Audio", "Áudio", "Audio"};
    static constexpr Localized text_Sett_MainVolume{"Main", "General", "Général", "Geral", "Generale"};
    static constexpr Localized text_Sett_MusicVolume{"Music", "Música", "Musique", "Música", "Musica"};
    static constexpr Localized text_Sett_SoundsVolume{"Sounds", "Sonidos", "Sons", "Sons", "Suoni"};
    static constexpr Localized text_Sett_Language{"Languages", "Idiomas", "Langues", "Idiomas", "Lingue"};
};

}  // namespace velmora
