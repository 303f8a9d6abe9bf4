#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "shell/saves/file_handlers.h"
#include "shell/saves/persistence_interfaces.h"

// Both managers speak to every behaviour of the scene that implements their interface, oldest first, whether it was
// made before or after them. A second manager in a scene destroys its own object.

namespace velmora {

/// Hands a saved campaign to the scene, and gathers one from it.
class DataPersistenceManager : public Behaviour {
public:
    DataPersistenceManager();
    /// The running scene's manager, or null.
    static DataPersistenceManager* instance();

    /// kManualSaveProfile or kAutosaveProfile: set it before loading or saving.
    std::string selectedProfileId;

    void NewGame();
    /// A missing or unreadable save gives a new campaign.
    void LoadGame();
    /// Starts from a fresh record, and tells nobody.
    void LoadGameAfterBattle();
    /// Returns whether the file was written.
    bool SaveGame();
    bool HasGameData() const { return gameData.has_value(); }
    std::map<std::string, GameData> GetAllProfilesGameData() const { return dataHandler.LoadAllProfiles(); }
    /// Whether the profile held a save that could not be read, and holds none since.
    bool wasSetAside(const std::string& profileId) const { return dataHandler.wasSetAside(profileId); }

private:
    void onCreate() override;
    static auto FindAllDataPersistenceObjects() { return findAll<IDataPersistence>(); }
    void handOut(GameData data);

    FileDataHandler dataHandler;
    std::optional<GameData> gameData;
};

/// Hands the settings to the scene on its first frame, and gathers them from it when they have changed.
class LanguagePersistenceManager : public Behaviour {
public:
    LanguagePersistenceManager();
    /// The running scene's manager, or null.
    static LanguagePersistenceManager* instance();

    void LoadGameLanguage();
    void NewGameLanguage();
    /// What no behaviour writes keeps the value that it has in the file. Returns whether the file was written.
    bool SaveGameLanguage();
    bool HasGameLanguage() const { return gameLanguage.has_value(); }

private:
    void onCreate() override;
    void onStart() override;
    static auto FindAllLanguagePersistenceObjects() { return findAll<ILanguagePersistance>(); }
    void handOut(GameLanguage language);

    FileLanguageHandler languageHandler;
    std::optional<GameLanguage> gameLanguage;
};

}  // namespace velmora
