#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

class Fonts;
class Texture;
struct ClipData;
struct SpriteData;

/// Finds assets by their addresses, shares those in use, and delivers finished loads.
class AssetStore {
public:
    AssetStore();
    ~AssetStore();

    std::shared_ptr<SpriteData> sprite(const std::string& address);
    std::shared_ptr<ClipData> clip(const std::string& address);
    Fonts& fonts();
    /// The pictures in use that are files of their own.
    std::vector<std::shared_ptr<SpriteData>> picturesInUse() const;

    /// Logs an address once.
    void reportMissing(const std::string& address);
    const std::set<std::string>& missing() const { return missing_; }

    /// From the next frame on, `done` runs as soon as `isReady` holds.
    void whenReady(std::function<bool()> isReady, std::function<void()> done);
    void deliver();

    /// Lets the window move a loaded picture to the graphics card before it is first drawn.
    std::function<void(Texture&)> onPictureRead;

private:
    struct Load {
        std::function<bool()> isReady;
        std::function<void()> done;
    };

    void openAtlas(const std::string& name);

    std::set<std::string> openedAtlases_;
    std::unordered_map<std::string, std::shared_ptr<SpriteData>> packed_;
    std::unordered_map<std::string, std::weak_ptr<SpriteData>> pictures_;
    std::unordered_map<std::string, std::weak_ptr<ClipData>> clips_;
    std::unique_ptr<Fonts> fonts_;
    std::set<std::string> missing_;
    std::vector<Load> loads_;
};

}  // namespace velmora
