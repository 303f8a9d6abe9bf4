#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sprite.h"

namespace velmora {

/// Keeps what a load delivered in memory until it is released or dropped.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<void> assets) : assets_(std::move(assets)) {}

    bool isValid() const { return assets_ != nullptr; }
    void release() { assets_.reset(); }

private:
    std::shared_ptr<void> assets_;
};

// Loads run in the background. `done` always runs, on the main loop in a later frame, even if the scene has changed or
// the handle has been dropped: capture a Ref, not `this`. What failed to load is logged and arrives empty.

AssetHandle loadSprites(const std::vector<std::string>& addresses,
                        std::function<void(const std::vector<Sprite>&)> done);
/// The same, but only fetches the files: each picture is decoded when it is first drawn, as a StreamedPicture decodes
/// only what the camera shows.
AssetHandle fetchSprites(const std::vector<std::string>& addresses,
                         std::function<void(const std::vector<Sprite>&)> done);
AssetHandle loadAudioClip(const std::string& address, std::function<void(const AudioClip&)> done);

}  // namespace velmora
