#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "shell/units/codes.h"
#include "simulate/battle_player.h"

namespace velmora {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What follows a command: plain words, and options of the form `--name value`. Whatever is missing or out of range
/// throws UsageError.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& arguments);

    const std::string& word(std::size_t index) const;
    int number(std::size_t index, int lowest, int highest) const;
    bool has(const std::string& name) const { return options_.count(name) > 0; }
    int option(const std::string& name, int fallback, int lowest, int highest) const;

    /// `--difficulty`, from 0 to 3; Normal without it.
    Difficulty difficulty() const;
    /// `--player`; the capable one without it.
    PlayerKind player() const;
    /// A run of the whole game with `--seed`.
    Application::Options game() const;
    /// Throws UsageError for an option that is not among the names, which are separated by spaces: a misspelt
    /// `--dificulty` would otherwise play Normal and report it as asked.
    void allowOnly(std::string_view names) const;

private:
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
};

}  // namespace velmora
