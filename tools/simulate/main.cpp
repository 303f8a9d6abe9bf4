// Plays the real scenes with a scripted player, without drawing, and prints one line of JSON. See docs/balance.md.

#include <fmt/format.h>

#include "driver/driver.h"
#include "platform/core/host.h"
#include "simulate/commands.h"

namespace velmora {
namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    /// The options it reads, besides `--seed`.
    std::string_view options;
    Report (*run)(const Arguments&);
};

constexpr Command kCommands[]{
    {"battle", "NUMBER [--difficulty 0-3] [--type 0-2] [--lag 0-29]", "difficulty type lag player", simulateBattle},
    {"custom", "MAP", "player", simulateCustomBattle},
    {"duel", "TYPE TYPE (LI, HI, LC, HC, S, HQ, EL)", "", simulateDuel},
    {"campaign", "[--difficulty 0-3] [--provident 0] [--trace 1] [--compare 1]",
     "difficulty provident trace compare player", simulateCampaign},
    {"marathon", "--faction 0-4 [--from LEVEL] [--to LEVEL]", "faction from to player", simulateMarathon},
    {"bench", "", "", bench},
};

/// Every battle needs its map's description.
constexpr const char* kFirstMap = "data/battle_maps/01.map";

int run(const std::vector<std::string>& arguments) {
    // A copy of the program that lies away from the assets would play every battle on a bare field, and its report
    // would look like any other.
    if (!host::hasAsset(kFirstMap)) {
        fmt::print(stderr, "simulate: no assets at {}\n", host::assetPath(""));
        return 1;
    }
    try {
        for (const Command& command : kCommands) {
            if (arguments.empty() || arguments[0] != command.name) continue;
            const Arguments given({arguments.begin() + 1, arguments.end()});
            given.allowOnly(fmt::format("seed {}", command.options));
            fmt::print("{}\n", command.run(given).dump());
            return 0;
        }
    } catch (const StepFailed& failure) {
        fmt::print(stderr, "the player is stuck: {}\n", failure.what());
        return 1;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    fmt::print(stderr, "usage: simulate COMMAND [--seed N] [--player idle|capable, where a player fights]\n");
    for (const Command& command : kCommands) fmt::print(stderr, "  {} {}\n", command.name, command.usage);
    return 2;
}

}  // namespace
}  // namespace velmora

int main(int count, char** arguments) {
    return velmora::run({arguments + 1, arguments + count});
}
