// bake_audio song   SOUND_FONT SCORE OUTPUT           plays a score into an Ogg file
// bake_audio sounds SOUND_FONT RECIPES CUES ASSETS    makes every clip of a file of recipes

#include <fmt/format.h>

#include "bake/audio/mastering.h"
#include "bake/audio/recipe.h"

namespace velmora::bake {
namespace {

constexpr float kSongLevel = -19;
constexpr float kSongReverb = 62;

void bake(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[0] == "song") {
        const Score score(arguments[2], arguments[1]);
        master(score.play(), {kSongLevel, true, kSongReverb, score.loopSeconds()}, arguments[3]);
    } else if (arguments.size() == 5 && arguments[0] == "sounds") {
        bakeRecipes(arguments[2], Score(arguments[3], arguments[1]), arguments[4]);
    } else {
        throw std::runtime_error("usage: song SOUND_FONT SCORE OUTPUT | sounds SOUND_FONT RECIPES CUES ASSETS");
    }
}

}  // namespace
}  // namespace velmora::bake

int main(int count, char** arguments) {
    try {
        velmora::bake::bake({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_audio: {}\n", error.what());
        return 1;
    }
}
