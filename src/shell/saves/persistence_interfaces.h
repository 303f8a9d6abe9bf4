#pragma once

namespace velmora {

struct GameData;
struct GameLanguage;

/// A behaviour whose state goes into a saved campaign.
class IDataPersistence {
public:
    virtual void LoadData(const GameData& data) = 0;
    virtual void SaveData(GameData& data) = 0;

protected:
    ~IDataPersistence() = default;
};

/// A behaviour that reads or writes the settings.
class ILanguagePersistance {
public:
    virtual void LoadLanguage(const GameLanguage& language) = 0;
    virtual void SaveLanguage(GameLanguage& language) = 0;

protected:
    ~ILanguagePersistance() = default;
};

}  // namespace velmora
