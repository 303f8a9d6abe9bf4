/*
 * Gives the engine its desktop services: asset paths start from the executable's folder,
 * background work runs asynchronously, and the main loop sleeps between frames. The back, reset,
 * attention and persistence hooks do nothing here.
 */
#include "platform/core/host.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/files.h"

namespace velmora::host {
namespace {

// Takes ownership of a string from SDL and frees it. Null becomes "./".
std::string takeString(char* text) {
    std::string copy = text ? text : "./";
    SDL_free(text);
    return copy;
}

}  // namespace

std::string assetPath(const std::string& file) {
    static const std::string folder = takeString(SDL_GetBasePath()) + "../assets/";
    return folder + file;
}

bool hasAsset(const std::string& file) {
    return fileExists(assetPath(file));
}

AssetState requestAsset(const std::string& file) {
    return hasAsset(file) ? AssetState::Ready : AssetState::Missing;
}

std::launch backgroundPolicy() {
    return std::launch::async;
}

std::string defaultDataFolder() {
    return takeString(SDL_GetPrefPath("", "Velmora"));
}

void persistFiles() {}

void holdAttention(bool) {}

bool takeBackRequest() {
    return false;
}

bool takeGraphicsReset() {
    return false;
}

void runMainLoop(std::function<int()> frame) {
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    while (const int rate = frame()) {
        // A late frame restarts the schedule from now, so lost time causes no burst of frames. At
        // rate 60 the gap is 16,666 microseconds.
        due = std::max(due + std::chrono::microseconds(1'000'000 / rate), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace velmora::host
