// Plays the whole game from a script, without a display. See docs/tools.md.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/scenes.h"
#include "driver/driver.h"
#include "platform/files.h"
#include "platform/json.h"
#include "playtest/script.h"
#include "shell/saves/file_handlers.h"

namespace velmora {
namespace {

// Gives the exit code for bad arguments, which unreadable scripts and unwritable settings share. A
// failed step gives 1.
int usage() {
    fmt::print(stderr, "usage: playtest [--screen 1080x1920] [--data DIR] [--seed N] [--language en] [SCRIPT]\n");
    return 2;
}

/// Stores the language in the settings and starts again, as if the player had chosen it in an earlier run.
bool startInLanguage(Driver& game, std::ptrdiff_t language) {
    const std::string path = persistentDataPath() + "/" + kSettingsFileName;
    // Parsing without exceptions gives a value that is no object when the file is missing or
    // broken, and the settings then start out empty. Otherwise the other settings are kept.
    Json settings = Json::parse(readTextFile(path).value_or(""), nullptr, false);
    if (!settings.is_object()) settings = Json::object();
    settings["choosenLanguage"] = language;
    // A true result here means that the write failed.
    if (writeTextFile(path, settings.dump())) return false;
    game.restart();
    return true;
}

int play(Driver& game, std::istream& script) {
    ScriptRunner runner(game);
    std::string line;
    int number = 0;
    try {
        while (std::getline(script, line)) {
            ++number;
            runner.run(line);
            // Flushed after each line, so output is not held back while later steps run.
            std::fflush(stdout);
        }
        // Kept inside the try, so a StepFailed from it is reported like that of any step.
        runner.finishRecording();
    } catch (const StepFailed& failure) {
        fmt::print(stderr, "line {}: {}: {}\nvisible:\n  {}\n", number, line, failure.what(),
                   fmt::join(game.labels(), "\n  "));
        return 1;
    }
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    Application::Options options{.buildScene = buildScene};
    std::ifstream file;
    // The end stands for no language given.
    auto language = kLanguageCodes.end();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An option that comes last without its value matches none of the cases for it and falls
        // through to the usage message.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--screen" && hasValue) {
            int width = 0, height = 0;
            if (std::sscanf(arguments[++i].c_str(), "%dx%d", &width, &height) != 2 || std::min(width, height) < 1)
                return usage();
            options.screenPixels = Vec2(width, height);
        } else if (arguments[i] == "--data" && hasValue) {
            options.dataFolder = arguments[++i];
        } else if (arguments[i] == "--seed" && hasValue) {
            // The end pointer catches trailing text such as "12a"; an empty argument needs its own
            // test because there it points at the terminator at once.
            char* end = nullptr;
            options.seed = std::strtoull(arguments[++i].c_str(), &end, 10);
            if (arguments[i].empty() || *end != '\0') return usage();
        } else if (arguments[i] == "--language" && hasValue) {
            language = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), arguments[++i]);
            if (language == kLanguageCodes.end()) return usage();
        } else if (arguments[i].starts_with("--") || file.is_open()) {
            return usage();
        } else if (file.open(arguments[i]); !file) {
            fmt::print(stderr, "cannot read {}\n", arguments[i]);
            return 2;
        }
    }
    Driver game(options);
    // The place in kLanguageCodes is the value stored, so "fr" gives 2. The driver must exist by
    // now, as it is restarted to take up the setting.
    if (language != kLanguageCodes.end() && !startInLanguage(game, language - kLanguageCodes.begin())) {
        fmt::print(stderr, "cannot write the settings\n");
        return 2;
    }
    return play(game, file.is_open() ? file : std::cin);
}

}  // namespace
}  // namespace velmora

int main(int count, char** arguments) {
    // Skips the program's own name.
    return velmora::run({arguments + 1, arguments + count});
}
