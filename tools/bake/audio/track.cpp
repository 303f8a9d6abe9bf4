/*
 * Mixes tracks, keeps them as raw samples in uniquely named temporary files, and runs other
 * programs through the shell, turning their failures into exceptions.
 */
#include "bake/audio/track.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

namespace velmora::bake {

void mixInto(Track& mix, const Track& added, std::size_t start, float gain) {
    // The larger of the two sizes is taken so that a short addition never cuts a longer mix.
    mix.resize(std::max(mix.size(), start + added.size()));
    for (std::size_t i = 0; i < added.size(); ++i) mix[start + i] += added[i] * gain;
}

ScratchFile::ScratchFile(const std::string& suffix)
    : path_(std::filesystem::temp_directory_path() / ("velmora-XXXXXX" + suffix)) {
    // The six X's are replaced within `path_` itself, and the suffix length tells the call where
    // they end. The file now exists, so the name stays taken after the descriptor is closed.
    const int file = mkstemps(path_.data(), int(suffix.size()));
    if (file < 0) throw std::runtime_error("cannot make " + path_);
    close(file);
}

ScratchFile::~ScratchFile() {
    std::remove(path_.c_str());
}

void ScratchFile::write(const Track& track) const {
    std::ofstream file(path_, std::ios::binary);
    // Flushing inside the test makes a full disk show up here, not unnoticed when the stream
    // closes.
    if (!file.write(reinterpret_cast<const char*>(track.data()), std::ssize(track) * sizeof(Vec2)).flush())
        throw std::runtime_error("cannot write " + path_);
}

Track ScratchFile::read() const {
    Track track(std::filesystem::file_size(path_) / sizeof(Vec2));
    std::ifstream(path_, std::ios::binary)
        .read(reinterpret_cast<char*>(track.data()), std::ssize(track) * sizeof(Vec2));
    return track;
}

std::string run(const std::vector<std::string>& arguments) {
    std::string command;
    // Quoting stops the shell from splitting or expanding an argument. A quote within one closes
    // the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (const std::string& argument : arguments)
        command += "'" + std::regex_replace(argument, std::regex("'"), R"('\'')") + "' ";
    FILE* pipe = popen((command + "2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string printed;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) printed += char(letter);
    if (pclose(pipe) != 0) throw std::runtime_error(command + "failed:\n" + printed);
    return printed;
}

}  // namespace velmora::bake
