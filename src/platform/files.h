#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Where saves and settings are kept.
const std::string& persistentDataPath();

std::string joinPath(std::string_view folder, std::string_view name);
bool fileExists(const std::string& path);
/// The names of a folder's sub-folders, sorted.
std::vector<std::string> listFolders(const std::string& path);
std::optional<std::string> readTextFile(const std::string& path);

/// Creates or replaces a file, and its folder if need be. The text is written beside it as `<path>.new`, flushed and
/// renamed over it, so the old or the new file is always whole. Returns what went wrong, or nothing.
[[nodiscard]] std::optional<std::string> writeTextFile(const std::string& path, std::string_view text);
[[nodiscard]] bool renameFile(const std::string& from, const std::string& to);

/// A text that ships with the game, such as "data/campaign/settlements.csv". A missing one is logged and is empty.
std::string readAssetText(std::string_view address);

}  // namespace velmora
