/*
 * Carries out one line of a playtest script at a time against the running game. run cuts the line
 * into words, picks a command by its name and its number of arguments, and passes the converted
 * arguments to the Driver. A check that does not hold is thrown as StepFailed, like a misspelt
 * command. Between lines the runner keeps the Recorder under way and the path it will be saved to.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/driver.h"
#include "driver/recorder.h"
#include "platform/device.h"
#include "platform/key_names.h"

namespace velmora {
namespace {

// The whole word has to be a number: "12x" leaves end at the x and is refused. strtof also accepts
// "nan", and turns "1e99" into infinity; isfinite refuses both.
float number(const std::string& word) {
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value)) throw StepFailed(word + " is no number");
    return value;
}

std::string unquoted(const std::string& word) {
    return word.size() >= 2 && word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
}

Key keyCalled(const std::string& name) {
    if (const auto key = keyNamed(name)) return *key;
    throw StepFailed("no key is called " + name);
}

// Line breaks in the game's text become spaces, because a script line cannot hold one.
void expectText(Driver& game, const std::string& target, const std::string& wanted) {
    std::string text = game.textOf(target);
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text != wanted) throw StepFailed(fmt::format("{} reads \"{}\"", target, text));
}

void audit(Driver& game) {
    if (const auto findings = game.audit(); !findings.empty())
        throw StepFailed(fmt::format("\n  {}", fmt::join(findings, "\n  ")));
}

void auditEverywhere(Driver& game) {
    if (const auto findings = game.auditEverywhere(); !findings.empty())
        throw StepFailed(fmt::format("\n  {}", fmt::join(findings, "\n  ")));
}

/// The words of a line, up to its comment. A quoted text is one word and keeps its quotes.
std::vector<std::string> splitCommand(const std::string& line) {
    std::vector<std::string> words;
    // A # opens a comment only where a word could begin, so "a#b" stays one word.
    for (std::size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) != std::string::npos && line[at] != '#';) {
        const std::size_t end =
            line[at] == '"' ? std::min(line.find('"', at + 1), line.size() - 1) + 1 : line.find_first_of(" \t\r", at);
        // For a plain last word end is npos: substr then takes the rest of the line, and the next
        // search, starting at npos, ends the loop.
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace

ScriptRunner::ScriptRunner(Driver& game) : game_(game) {}

// Defined here, where Recorder is complete, because the unique_ptr has to delete it.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::finishRecording() {
    // Moving the recorder out first leaves recorder_ empty even if save throws, so a second call
    // has nothing left to write.
    if (const auto finished = std::move(recorder_)) finished->save(recordingPath_);
}

void ScriptRunner::record(const std::string& path) {
    // Comes before the new path is stored, since the old recording is saved under the old one.
    finishRecording();
    if (path != "off") recorder_ = std::make_unique<Recorder>(game_);
    recordingPath_ = path;
}

void ScriptRunner::run(const std::string& line) {
    const std::vector<std::string> words = splitCommand(line);
    if (words.empty()) return;
    // The count must match exactly: "tap 3 4" is a point in the world, while "tap 3 4 5" matches
    // nothing and reaches the throw at the end.
    const auto is = [&](const char* command, std::size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    const auto point = [&](std::size_t at) { return Vec2{number(words[at]), number(words[at + 1])}; };

    if (is("tap", 1)) return game_.tap(words[1]);
    if (is("tap", 2)) return game_.tapWorld(point(1));
    if (is("drag", 4)) return game_.dragWorld(point(1), point(3));
    if (is("slide", 2)) return game_.slide(words[1], number(words[2]));
    if (is("pinch", 1)) return game_.pinch(number(words[1]));
    if (is("key", 1)) return game_.key(keyCalled(words[1]));
    if (is("key", 2)) return game_.key(keyCalled(words[1]), number(words[2]));
    if (is("wait", 1)) return game_.wait(number(words[1]));
    if (is("until", 1)) return game_.until(words[1]);
    if (is("until", 2)) return game_.until(words[1], number(words[2]));
    if (is("expect", 1)) return void(game_.textOf(words[1]));
    if (is("expect", 2)) return expectText(game_, words[1], unquoted(words[2]));
    if (is("absent", 1)) return game_.find(words[1]) ? throw StepFailed(words[1] + " is visible") : void();
    if (is("labels", 0)) return fmt::print("{}\n", fmt::join(game_.labels(), "\n"));
    if (is("audit", 0)) return audit(game_);
    if (is("audit", 1) && words[1] == "all") return auditEverywhere(game_);
    if (is("shot", 1)) return game_.shot(unquoted(words[1]));
    if (is("monkey", 1)) return game_.monkey(number(words[1]));
    if (is("record", 1)) return record(unquoted(words[1]));
    if (is("restart", 0)) return finishRecording(), game_.restart();
    throw StepFailed("no such command");
}

}  // namespace velmora
