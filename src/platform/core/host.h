#pragma once

#include <functional>
#include <future>
#include <string>

/// What differs between a desktop and a browser. desktop/ and web/ each implement it.
namespace velmora::host {

enum class AssetState { Ready, Fetching, Missing };

/// Where an asset, named with its extension, lies or will lie.
std::string assetPath(const std::string& file);
bool hasAsset(const std::string& file);
/// Starts fetching the asset if it is not at hand.
AssetState requestAsset(const std::string& file);

/// How work is done that should not hold up a frame.
std::launch backgroundPolicy();

std::string defaultDataFolder();
/// A file in the data folder has changed.
void persistFiles();

/// See holdAttention in device.h.
void holdAttention(bool held);
/// Whether the player has asked to go back, by a gesture or a button outside the game, since the last call.
bool takeBackRequest();

/// Whether the graphics context has been lost and made anew since the last call, in a way that SDL does not report.
bool takeGraphicsReset();

/// Calls `frame` about as often a second as it last answered, until it answers 0.
void runMainLoop(std::function<int()> frame);

}  // namespace velmora::host
