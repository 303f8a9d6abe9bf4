/*
 * Turns campaigns and settings into JSON files and back, reporting trouble through return values
 * and the log. Both handlers read through readRecord, which yields nothing on failure, and then
 * call setAside to move a file that exists but could not be used. Writing goes through
 * writeRecord.
 */
#include "shell/saves/file_handlers.h"

#include <stdexcept>

#include "platform/files.h"
#include "platform/log.h"
#include "shell/saves/record_json.h"

namespace velmora {
namespace {

void logFailure(const char* attempt, const std::string& path, const std::string& failure) {
    logError(std::string("error ocurred when trying to ") + attempt + path + "\n" + failure);
}

// A missing file gives nothing without a log entry, as that is normal before the first save. An
// unreadable file and a parser that throws end in the same catch, are logged and also give
// nothing.
template <class Record>
std::optional<Record> readRecord(const std::string& path, Record (*fromJson)(std::string_view), const char* attempt) {
    if (!fileExists(path)) return std::nullopt;
    try {
        const std::optional<std::string> text = readTextFile(path);
        if (!text) throw std::runtime_error("the file cannot be read");
        return fromJson(*text);
    } catch (const std::exception& failure) {
        logFailure(attempt, path, failure.what());
        return std::nullopt;
    }
}

/// Keeps a file that could not be read beside its old place, where the next write will not reach it.
void setAside(const std::string& path) {
    // Does nothing for a missing file, so callers need not tell a missing one from a damaged one.
    if (fileExists(path) && !renameFile(path, path + kDamagedSuffix))
        logWarning("could not set aside the damaged file " + path);
}

bool writeRecord(const std::string& path, const std::string& text, const char* attempt) {
    // The optional holds the failure, so an empty one means success.
    const std::optional<std::string> failure = writeTextFile(path, text);
    if (failure) logFailure(attempt, path, *failure);
    return !failure;
}

}  // namespace

FileDataHandler::FileDataHandler(std::string dataDirPath, std::string dataFileName)
    : dataDirPath(std::move(dataDirPath)), dataFileName(std::move(dataFileName)) {}

// With the file name save.json, profile "0" gives 0/save.json inside the data folder; an empty id
// gives save.json directly in it.
std::string FileDataHandler::pathOf(const std::string& profileId) const {
    return joinPath(profileId.empty() ? dataDirPath : joinPath(dataDirPath, profileId), dataFileName);
}

std::optional<GameData> FileDataHandler::Load(const std::string& profileId) const {
    const std::string path = pathOf(profileId);
    std::optional<GameData> data = readRecord(path, gameDataFromJson, "load data from file");
    if (!data) setAside(path);
    return data;
}

bool FileDataHandler::Save(const GameData& data, const std::string& profileId) const {
    const std::string path = pathOf(profileId);
    // Reading the old save sets it aside if it cannot be played.
    if (fileExists(path)) static_cast<void>(Load(profileId));
    return writeRecord(path, toJsonText(data), "save data to file");
}

bool FileDataHandler::wasSetAside(const std::string& profileId) const {
    const std::string path = pathOf(profileId);
    // Turns false as soon as a new save is written, even though the damaged file is still there.
    return !fileExists(path) && fileExists(path + kDamagedSuffix);
}

std::map<std::string, GameData> FileDataHandler::LoadAllProfiles() const {
    std::map<std::string, GameData> profiles;
    for (const std::string& id : listFolders(dataDirPath)) {
        // Checked first so that an empty folder and a failed load get different warnings. Neither
        // stops the loop, so one bad profile does not hide the others.
        if (!fileExists(pathOf(id))) {
            logWarning("no data found " + id);
        } else if (std::optional<GameData> data = Load(id)) {
            profiles.emplace(id, std::move(*data));
        } else {
            logWarning("something went wrong loading profile: " + id);
        }
    }
    return profiles;
}

FileLanguageHandler::FileLanguageHandler(std::string languageDirPath, std::string languageFileName)
    : languageDirPath(std::move(languageDirPath)), languageFileName(std::move(languageFileName)) {}

std::optional<GameLanguage> FileLanguageHandler::LoadLanguage() const {
    const std::string path = joinPath(languageDirPath, languageFileName);
    std::optional<GameLanguage> language = readRecord(path, gameLanguageFromJson, "load language from file");
    if (!language) setAside(path);
    return language;
}

// Does not look at the old file first. LoadLanguage is what moves a damaged one away, so it has to
// run earlier if that file is to be kept.
bool FileLanguageHandler::SaveLanguage(const GameLanguage& language) const {
    return writeRecord(joinPath(languageDirPath, languageFileName), toJsonText(language), "save language to file");
}

}  // namespace velmora
