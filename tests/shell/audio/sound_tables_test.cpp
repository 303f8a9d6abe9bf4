/*
 * Checks the sound tables against the game's sources and against the audio files themselves. One
 * test scans the code of each scene for quoted sound names and looks them up in that scene's
 * table. Another gathers every clip address, decodes the files with sox and measures peak,
 * loudness and total size. The last runs the real scene services for minutes of game time to see
 * songs change or loop.
 */
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>

#include "platform/core/host.h"
#include "platform/files.h"
#include "shell/audio/audio_manager.h"
#include "shell/loader/scene_services.h"
#include "support/game_fixture.h"

namespace velmora {
namespace {

using SoundTables = EmptySceneTest;
using SoundTablesSlow = EmptySceneTest;

/// An unknown name is played as silence, so only the sources can tell that one is misspelt.
std::set<std::string> namesPlayedIn(const std::string& room) {
    // Group 3 takes the text after the bracket or the equals sign, up to the first semicolon or
    // closing bracket. As just play has a word boundary, a longer identifier that ends in Sound or
    // Music matches too.
    static const std::regex call(R"((\bplay|PlayAudio|StopAudioWithFade|Sound|Music)(\(| = )([^;)]*))");
    // Applied to group 3, this finds several names in one expression: clickSound = loud ? "a" :
    // "b"; yields both a and b.
    static const std::regex quoted(R"re("(\w+)")re");
    std::set<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(joinPath(VELMORA_SOURCES, room))) {
        if (!file.is_regular_file()) continue;
        // The match iterators point into this string, so it must outlive both loops.
        const std::string source = readTextFile(file.path()).value();
        for (std::sregex_iterator found(source.begin(), source.end(), call), end; found != end; ++found)
            for (std::sregex_iterator name((*found)[3].first, (*found)[3].second, quoted); name != end; ++name)
                names.insert((*name)[1]);
    }
    return names;
}

TEST_F(SoundTablesSlow, HoldEveryNameThatTheirScenesPlay) {
    const std::pair<const char*, std::span<const SoundEntry>> rooms[]{
        {"shell/menu", menuSounds()}, {"campaign", campaignSounds()}, {"battle", battleSounds()}};
    for (const auto& [room, table] : rooms) {
        auto& audio = createObject(room).add<AudioManager>(table);
        const std::set<std::string> names = namesPlayedIn(room);
        // Without this check a wrong folder or a pattern that matches nothing would let the test
        // pass unnoticed.
        EXPECT_FALSE(names.empty()) << room;
        for (const std::string& name : names) EXPECT_TRUE(audio.find(name)) << room << " plays " << name;
    }
}

std::set<std::string> everyClip() {
    // A set, so a clip shared by several tables is measured once and its size counted once.
    std::set<std::string> addresses;
    for (const auto& table : {menuSounds(), campaignSounds(), battleSounds()})
        for (const SoundEntry& entry : table)
            if (entry.name != kMusicEntry && entry.name != kAmbienceEntry) addresses.insert(entry.clipAddress());
    const std::pair<const char*, int> songs[]{{"campaign", MusicLibrary::kCampaignSongs},
                                              {"deploy", MusicLibrary::kDeploySongs},
                                              {"battle", MusicLibrary::kBattleSongs}};
    for (const auto& [kind, count] : songs)
        for (int song = 1; song <= count; ++song) addresses.insert(fmt::format("music/{}_{}", kind, song));
    for (int ambience = 0; ambience < MusicLibrary::kAmbiences; ++ambience)
        addresses.insert(fmt::format("ambience/{}", ambience));
    return addresses;
}

struct Levels {
    float peak = 0;
    float decibels = 0;
};

Levels levelsOf(const std::string& path) {
    // Needs sox on the command path. It writes raw 32-bit floats to the pipe, with full scale at
    // 1.
    FILE* decoder = popen(fmt::format("sox '{}' -t f32 -", path).c_str(), "r");
    Levels levels;
    double energy = 0, count = 0;
    std::vector<float> samples(1 << 16);
    // A read of zero samples ends the loop, and a short last block is cut to what was read.
    while (const std::size_t read = std::fread(samples.data(), sizeof(float), samples.size(), decoder)) {
        for (float sample : std::span(samples).first(read)) {
            levels.peak = std::max(levels.peak, std::abs(sample));
            energy += sample * sample;
        }
        count += double(read);
    }
    pclose(decoder);
    // Ten times the logarithm of the mean square: a steady 0.1 has a mean square of 0.01 and gives
    // -20. Silence gives minus infinity, which fails the lower limit in the test.
    levels.decibels = float(10 * std::log10(energy / count));
    return levels;
}

TEST_F(SoundTablesSlow, EveryClipIsHeardNoneClipsAndTheSongsAreOfOneLoudness) {
    std::set<float> songLevels;
    std::uintmax_t bytes = 0;
    for (const std::string& address : everyClip()) {
        SCOPED_TRACE(address);
        ASSERT_GT(AudioClip(address).length(), 0);
        const std::string path = host::assetPath(address + ".ogg");
        const Levels levels = levelsOf(path);
        EXPECT_GT(levels.decibels, -40);
        // The peak limit leaves a margin below full scale.
        EXPECT_LT(levels.peak, 0.9f);
        if (address.starts_with("music/")) songLevels.insert(levels.decibels);
        bytes += std::filesystem::file_size(path);
    }
    // The set is sorted, so its ends are the loudest and the quietest song. Three decibels is
    // about a factor of two in power.
    EXPECT_LT(*songLevels.rbegin() - *songLevels.begin(), 3);
    EXPECT_LT(bytes, 30'000'000u);
}

TEST_F(SoundTables, CampaignSongsFollowOneAnotherAndABattleSongLoops) {
    const SceneServices services = addSceneServices(campaignSounds());
    const AudioSource& music = *services.audioManager->find(kMusicEntry)->source;
    services.audioManager->MusicController(MusicType::Campaign);
    std::set<std::string> heard;
    for (int minute = 0; minute < 8; ++minute) {
        game.wait(60);
        // A minute may end in the gap between two songs, so the address is noted once music is
        // playing again.
        ASSERT_TRUE(game.runUntil([&] { return music.isPlaying(); }, 0.2f));
        heard.insert(music.clip.address());
    }
    // Eight samples a minute apart must show at least two different songs.
    EXPECT_GT(heard.size(), 1u);

    services.audioManager->MusicController(MusicType::Battle);
    game.wait(300);
    EXPECT_TRUE(music.isPlaying());
    // Five minutes later the same battle song is still on the source, so it looped and no campaign
    // song took its place.
    EXPECT_EQ(music.clip.address(), "music/battle_1");
}

}  // namespace
}  // namespace velmora
