/*
 * Moves two records, the campaign and the settings, between their files and the scene's
 * behaviours. Loading stores the record in its manager before a behaviour sees it. Saving lets the
 * behaviours write into that stored record, then passes it to the file handler, so what no
 * behaviour writes goes back as it was loaded.
 */
#include "shell/saves/persistence_managers.h"

#include "platform/files.h"

namespace velmora {

DataPersistenceManager::DataPersistenceManager() : dataHandler(persistentDataPath(), kSaveFileName) {}

DataPersistenceManager* DataPersistenceManager::instance() {
    return findFirst<DataPersistenceManager>();
}

void DataPersistenceManager::onCreate() {
    if (instance() != this) object().destroy();
}

void DataPersistenceManager::handOut(GameData data) {
    gameData = std::move(data);
    for (IDataPersistence* reader : FindAllDataPersistenceObjects()) reader->LoadData(*gameData);
}

void DataPersistenceManager::NewGame() {
    handOut({});
}

void DataPersistenceManager::LoadGame() {
    handOut(dataHandler.Load(selectedProfileId).value_or(GameData{}));
}

void DataPersistenceManager::LoadGameAfterBattle() {
    // Replaces whatever was loaded before. No LoadData runs, so the behaviours keep their state,
    // and the next SaveGame gathers it into this record.
    gameData.emplace();
}

bool DataPersistenceManager::SaveGame() {
    if (!gameData) gameData.emplace();
    for (IDataPersistence* writer : FindAllDataPersistenceObjects()) writer->SaveData(*gameData);
    return dataHandler.Save(*gameData, selectedProfileId);
}

LanguagePersistenceManager::LanguagePersistenceManager() : languageHandler(persistentDataPath(), kSettingsFileName) {}

LanguagePersistenceManager* LanguagePersistenceManager::instance() {
    return findFirst<LanguagePersistenceManager>();
}

void LanguagePersistenceManager::onCreate() {
    if (instance() != this) object().destroy();
}

void LanguagePersistenceManager::onStart() {
    // Settings that are already there, after an early SaveGameLanguage for instance, are not
    // loaded a second time.
    if (instance() == this && !gameLanguage) LoadGameLanguage();
}

void LanguagePersistenceManager::handOut(GameLanguage language) {
    gameLanguage = std::move(language);
    for (ILanguagePersistance* reader : FindAllLanguagePersistenceObjects()) reader->LoadLanguage(*gameLanguage);
}

void LanguagePersistenceManager::NewGameLanguage() {
    handOut({});
}

void LanguagePersistenceManager::LoadGameLanguage() {
    handOut(languageHandler.LoadLanguage().value_or(GameLanguage{}));
}

bool LanguagePersistenceManager::SaveGameLanguage() {
    // SaveGame starts from defaults at this point, but here that would overwrite stored settings
    // and marathon records that no behaviour writes.
    if (!gameLanguage) LoadGameLanguage();
    for (ILanguagePersistance* writer : FindAllLanguagePersistenceObjects()) writer->SaveLanguage(*gameLanguage);
    return languageHandler.SaveLanguage(*gameLanguage);
}

}  // namespace velmora
