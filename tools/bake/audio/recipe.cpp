/*
 * Reads a file of recipes and makes one sound file from each. Lines are parsed into a kind, a name
 * and settings, and grouped under the clip line that precedes them. The layers of a clip are
 * synthesized or played from the score of cues, mixed into one track and handed to master. One
 * random generator per clip supplies the values, so the order of the draws is part of the result.
 */
#include "bake/audio/recipe.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bake/audio/mastering.h"
#include "bake/audio/synth.h"

namespace velmora::bake {
namespace {

/// A line of a recipe: its first word, perhaps a name, and settings that are numbers or ranges.
class Line {
public:
    explicit Line(const std::string& text) {
        static const std::set<std::string> known{"level", "reverb", "loop",   "at",    "every", "times",
                                                 "count", "gain",   "length", "swell", "pitch", "glide",
                                                 "focus", "waver",  "rate",   "pan"};
        // What follows a # is dropped. A blank line or a pure comment leaves kind empty, by which
        // bakeRecipes skips it.
        std::istringstream words(text.substr(0, text.find('#')));
        words >> kind;
        for (std::string word; words >> word;) {
            const std::size_t equals = word.find('=');
            if (equals == std::string::npos) {
                name = word;
                continue;
            }
            // A misspelt setting would otherwise be ignored and its default used unnoticed.
            if (!known.contains(word.substr(0, equals))) throw std::runtime_error("unknown setting " + word);
            const std::size_t dots = word.find("..");
            const float low = std::stof(word.substr(equals + 1, dots - equals - 1));
            // "pitch=200..400" is stored as 200 and 400, and "gain=0.5" as 0.5 twice.
            ranges_[word.substr(0, equals)] = {low, dots == std::string::npos ? low : std::stof(word.substr(dots + 2))};
        }
    }

    // A setting that is absent draws nothing from the generator, so adding one to a line may shift
    // the values drawn after it in the same clip.
    float draw(const std::string& setting, float otherwise, Random& random) const {
        const auto found = ranges_.find(setting);
        return found == ranges_.end() ? otherwise : random.range(found->second.first, found->second.second);
    }

    std::string kind;
    std::string name;

private:
    std::map<std::string, std::pair<float, float>> ranges_;
};

void addLayer(Track& mix, const Line& layer, const Score& cues, Random& random) {
    const auto draw = [&](const char* setting, float otherwise) { return layer.draw(setting, otherwise, random); };
    const auto play = [&] {
        // The instruments are rendered quietly, to be safe from clipping.
        constexpr float kCueGain = 8;
        if (layer.kind != "cue") {
            // The values stand in braces, which fixes their evaluation from left to right and so
            // keeps the draws in one order. As arguments of a call they could be drawn in another
            // order.
            return std::pair(
                synthesize({layer.kind, draw("length", 0.2f), draw("swell", 0.02f), draw("pitch", 440),
                            draw("glide", 1), draw("focus", 1), draw("waver", 0), draw("rate", 6), draw("pan", 0)},
                           random),
                1.0f);
        }
        return std::pair(cues.play(layer.name), kCueGain);
    };
    // Drawn once for the layer, while each source draws its own start. With count=2 and times=3
    // the layer sounds six times. The cast drops the fraction, so a range of 2..4 gives mostly 2
    // or 3.
    const int times = int(draw("times", 1));
    for (int source = int(draw("count", 1)); source > 0; --source) {
        float start = draw("at", 0);
        for (int beat = 0; beat < times; ++beat) {
            // Played anew for each beat, so ranges give every repetition its own values.
            const auto [track, gain] = play();
            mixInto(mix, track, framesIn(start), gain * draw("gain", 1));
            start += draw("every", 0);
        }
    }
}

void bakeClip(const std::vector<Line>& recipe, const Score& cues, const std::string& assetFolder) {
    const Line& clip = recipe.front();
    // Seeded by its name, so that editing one recipe changes no other.
    std::uint64_t seed = 0;
    // "ab" gives 97 * 31 + 98 = 3105. The cast keeps the seed the same whether char is signed or
    // not, and overflow simply wraps.
    for (char letter : clip.name) seed = seed * 31 + std::uint8_t(letter);
    Random random(seed);

    Track mix;
    // Starts at 1 because the clip's own line stands first. The layers take their draws before the
    // level, reverb and loop do.
    for (std::size_t layer = 1; layer < recipe.size(); ++layer) addLayer(mix, recipe[layer], cues, random);
    master(std::move(mix),
           {.level = clip.draw("level", -18, random),
            .reverb = clip.draw("reverb", 0, random),
            .loopSeconds = clip.draw("loop", 0, random)},
           assetFolder + "/" + clip.name + ".ogg");
}

}  // namespace

void bakeRecipes(const std::string& path, const Score& cues, const std::string& assetFolder) {
    std::vector<std::vector<Line>> recipes;
    std::ifstream file(path);
    // The whole file is parsed before the first clip is baked, so a mistake in a late line stops
    // the run before anything is written.
    for (std::string text; std::getline(file, text);) {
        const Line line(text);
        if (line.kind == "clip") recipes.emplace_back();
        if (line.kind.empty()) continue;
        if (recipes.empty()) throw std::runtime_error(path + ": a layer stands before the first clip");
        recipes.back().push_back(line);
    }
    for (const std::vector<Line>& recipe : recipes) bakeClip(recipe, cues, assetFolder);
}

}  // namespace velmora::bake
