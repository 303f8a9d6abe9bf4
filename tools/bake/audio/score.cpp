/*
 * Renders tunes from a text file with two outside programs: abc2midi turns the notation into MIDI,
 * and fluidsynth plays that with the sound font into raw samples. The constructor keeps the lines,
 * in which play finds a title and loopSeconds counts bars.
 */
#include "bake/audio/score.h"

#include <cstdio>
#include <fstream>

namespace velmora::bake {

Score::Score(std::string path, std::string soundFont) : path_(std::move(path)), soundFont_(std::move(soundFont)) {
    std::ifstream file(path_);
    for (std::string line; std::getline(file, line);) lines_.push_back(line);
}

Track Score::play(const std::string& title) const {
    std::string number = "1";
    if (!title.empty()) {
        const auto heading = std::find(lines_.begin(), lines_.end(), "T:" + title);
        if (heading == lines_.end() || heading == lines_.begin())
            throw std::runtime_error("no tune is called " + title);
        // The number stands on the line before the title: "X:3" gives "3". A title on the very
        // first line has no such line and is refused above.
        number = std::prev(heading)->substr(2);
    }
    const ScratchFile midi(".mid");
    const std::string report = run({"abc2midi", path_, number, "-o", midi.path()});
    // Mistakes are recognized by the words in the program's report, and even a warning stops the
    // work.
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos)
        throw std::runtime_error(path_ + ": " + report);

    const ScratchFile sound(".raw");
    run({"fluidsynth", "-niq", "-R0", "-C0", "-g0.3", "-r", std::to_string(kSampleRate), "-o",
         "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", sound.path(), soundFont_, midi.path()});
    return sound.read();
}

double Score::loopSeconds() const {
    if (std::find(lines_.begin(), lines_.end(), "R:loop") == lines_.end()) return 0;
    int beats = 0, beatUnit = 4, quartersPerMinute = 0, voice = 0, bars = 0;
    for (const std::string& line : lines_) {
        // A line that does not match leaves the variables as they were, so meter, tempo and voice
        // hold until the next such line.
        std::sscanf(line.c_str(), "M:%d/%d", &beats, &beatUnit);
        std::sscanf(line.c_str(), "Q:1/4=%d", &quartersPerMinute);
        std::sscanf(line.c_str(), "V:%d", &voice);
        if (voice != 1 || line.starts_with('%')) continue;
        int restingBars = 0;
        // "Z4" rests for four bars; other lines count one bar for each bar line.
        bars += std::sscanf(line.c_str(), "Z%d", &restingBars) == 1 ? restingBars
                                                                    : int(std::count(line.begin(), line.end(), '|'));
    }
    if (beats * quartersPerMinute * bars == 0) throw std::runtime_error(path_ + ": a loop needs M:, Q:1/4= and V:1");
    // Ten bars of 6/8 at 90 quarters a minute make 10 * 6 * 4 / 8 = 30 quarters, or 20 seconds.
    return bars * beats * 4.0 / beatUnit * 60 / quartersPerMinute;
}

}  // namespace velmora::bake
