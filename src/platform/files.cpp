/*
 * Finds, reads and replaces files, and reports a failed file operation through its return value.
 * writeTextFile builds on renameFile, and readAssetText on readTextFile.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/log.h"

namespace velmora {

namespace fs = std::filesystem;

const std::string& persistentDataPath() {
    return runtime().options.dataFolder;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    return (fs::path(folder) / name).string();
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A folder that cannot be opened gives an empty list, and an error on the way keeps the names
// found so far. An entry whose kind cannot be read is passed over.
std::vector<std::string> listFolders(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        if (entry->is_directory(unreadable)) names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> readTextFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file)) text.append(block, count);
    // fread returns 0 both at the end and on an error, so ferror has to tell them apart before the
    // file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}

std::optional<std::string> writeTextFile(const std::string& path, std::string_view text) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) return error.message();

    const std::string draft = path + ".new";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return std::strerror(errno);
    // fsync comes before the rename, so that the final name is not given to text that has yet to
    // reach the disk.
    bool whole = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                 fsync(fileno(file)) == 0;
    // With &= the file is closed even when the writing has already failed.
    whole &= std::fclose(file) == 0;
    if (whole && renameFile(draft, path)) return std::nullopt;

    // Taken before the draft is removed, since remove can change errno.
    const std::string reason = std::strerror(errno);
    std::remove(draft.c_str());
    return reason;
}

bool renameFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    host::persistFiles();
    return true;
}

std::string readAssetText(std::string_view address) {
    auto text = readTextFile(host::assetPath(std::string(address)));
    if (!text) logError("Missing asset: " + std::string(address));
    return std::move(text).value_or("");
}

}  // namespace velmora
