/*
 * Sorts the text after a command into plain words and named options, and converts them on request.
 * The constructor checks only that each option has a value; ranges are checked when a command asks
 * for a number, and unknown names when it calls allowOnly. Every refusal is a UsageError.
 */
#include "simulate/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/scenes.h"
#include "platform/enum_array.h"

namespace velmora {
namespace {

// Accepts a decimal integer that fills the whole text. "12x" stops before the end, "+5" and an
// empty text do not parse, and a number too large for int sets ec.
int parse(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end || value < lowest || value > highest)
        throw UsageError(fmt::format("'{}' is not a number from {} to {}", text, lowest, highest));
    return value;
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--"))
            words_.push_back(argument);
        else if (++i < arguments.size())
            options_[argument.substr(2)] = arguments[i];
        else
            throw UsageError(argument + " needs a value");
    }
}

const std::string& Arguments::word(std::size_t index) const {
    if (index >= words_.size()) throw UsageError("an argument is missing");
    return words_[index];
}

int Arguments::number(std::size_t index, int lowest, int highest) const {
    return parse(word(index), lowest, highest);
}

// The fallback is returned as it is, without a range check.
int Arguments::option(const std::string& name, int fallback, int lowest, int highest) const {
    return has(name) ? parse(options_.at(name), lowest, highest) : fallback;
}

Difficulty Arguments::difficulty() const {
    return Difficulty(option("difficulty", toInt(Difficulty::Normal), 0, toInt(Difficulty::Legendary)));
}

PlayerKind Arguments::player() const {
    const std::string name = has("player") ? options_.at("player") : "capable";
    if (name != "idle" && name != "capable") throw UsageError("the player is idle or capable");
    return name == "idle" ? PlayerKind::Idle : PlayerKind::Capable;
}

Application::Options Arguments::game() const {
    return {.buildScene = buildScene, .seed = std::uint64_t(option("seed", 1, 0, std::numeric_limits<int>::max()))};
}

void Arguments::allowOnly(std::string_view names) const {
    for (const auto& [name, value] : options_) {
        bool isAllowed = false;
        // Compares whole names: in "seed lag", from goes from 0 to 5 and tries "seed", then "lag",
        // so "see" is refused. The last name ends at names.size(), where find gives npos.
        for (std::size_t from = 0; from <= names.size() && !isAllowed;) {
            const std::size_t to = std::min(names.find(' ', from), names.size());
            isAllowed = names.substr(from, to - from) == name;
            from = to + 1;
        }
        if (!isAllowed) throw UsageError(fmt::format("--{} is not an option here", name));
    }
}

}  // namespace velmora
