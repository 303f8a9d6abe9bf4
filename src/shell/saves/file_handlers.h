#pragma once

#include <map>
#include <optional>
#include <string>

#include "shell/saves/game_data.h"
#include "shell/saves/game_language.h"

namespace velmora {

constexpr const char* kSaveFileName = "save.json";
constexpr const char* kSettingsFileName = "settings.json";
constexpr const char* kManualSaveProfile = "0";
constexpr const char* kAutosaveProfile = "1";
/// Added to the name of a file that could not be read, to set it out of the next save's way.
constexpr const char* kDamagedSuffix = ".damaged";

/// Reads and writes saved campaigns, each in the folder of its profile. Failures are logged, never raised.
class FileDataHandler {
public:
    FileDataHandler(std::string dataDirPath, std::string dataFileName);

    /// Nothing if the profile has no save, or one that cannot be played. Such a one is set aside as
    /// `<name>.damaged`.
    std::optional<GameData> Load(const std::string& profileId) const;
    /// Returns whether the file was written. If not, the earlier save is intact. One that cannot be read is set
    /// aside first, rather than written over.
    bool Save(const GameData& data, const std::string& profileId) const;
    std::map<std::string, GameData> LoadAllProfiles() const;
    /// Whether the profile's save was set aside, and nothing has been saved there since.
    bool wasSetAside(const std::string& profileId) const;

private:
    std::string pathOf(const std::string& profileId) const;

    std::string dataDirPath;
    std::string dataFileName;
};

/// Reads and writes the settings file. Failures are logged, never raised.
class FileLanguageHandler {
public:
    FileLanguageHandler(std::string languageDirPath, std::string languageFileName);

    /// Nothing if there is no file. An unreadable one is set aside as `<name>.damaged`.
    std::optional<GameLanguage> LoadLanguage() const;
    bool SaveLanguage(const GameLanguage& language) const;

private:
    std::string languageDirPath;
    std::string languageFileName;
};

}  // namespace velmora
