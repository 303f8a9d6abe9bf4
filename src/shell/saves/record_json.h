#pragma once

#include <string>
#include <string_view>

#include "shell/saves/game_data.h"
#include "shell/saves/game_language.h"

// The formats of the two files. Reading is strict: a missing member keeps its default and an unknown one is ignored,
// but a record that could not be played throws std::runtime_error, which says why.

namespace velmora {

std::string toJsonText(const GameData& data);
std::string toJsonText(const GameLanguage& language);

GameData gameDataFromJson(std::string_view text);
GameLanguage gameLanguageFromJson(std::string_view text);

}  // namespace velmora
