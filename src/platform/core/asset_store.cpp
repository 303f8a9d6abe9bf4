/*
 * Turns addresses into shared sprite and clip data and hands finished loads to their callbacks. A
 * sprite is looked up in the atlas named by the first part of its address, then as a picture file
 * of its own. Loads are pairs of a test and a callback: whenReady() queues them, and deliver()
 * tries them once a frame. The load functions at the end build such pairs and return a handle that
 * shares ownership of what was loaded.
 */
#include "platform/core/asset_store.h"

#include "platform/assets.h"
#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/texture.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace velmora {
namespace {

/// Fetches all at once but decodes only a few at a time, since decoded pictures are large. True when all are read.
bool readAhead(const std::vector<Sprite>& sprites) {
    constexpr int kDecodedAtOnce = 2;
    int unread = 0;
    for (const Sprite& sprite : sprites) {
        // Sprites without a texture have nothing to read and do not hold up the load.
        Texture* texture = sprite.data()->texture.get();
        if (!texture || texture->isRead()) continue;
        // The first two unread pictures are decoded and the others merely fetched. Later passes
        // move on to them as the earlier ones become read.
        if (++unread > kDecodedAtOnce)
            texture->fetch();
        else if (texture->readAhead() && !texture->failed() && runtime().assets.onPictureRead)
            runtime().assets.onPictureRead(*texture);
    }
    // A picture that finishes during this pass was already counted as unread, so the load is
    // reported ready on a later pass.
    return unread == 0;
}

/// Trimming the heap takes a moment, so it is done now and then.
constexpr std::uint64_t kFramesBetweenTrims = 30;

}  // namespace

// Defined here because the header only declares Fonts, and destroying the unique_ptr needs the
// complete type.
AssetStore::AssetStore() = default;
AssetStore::~AssetStore() = default;

void AssetStore::openAtlas(const std::string& name) {
    const std::string stem = "sprites/" + name;
    // The name is noted before anything is read, so an atlas that is absent or unreadable is not
    // tried again for every sprite.
    if (!openedAtlases_.insert(name).second || !host::hasAsset(stem + ".json")) return;
    const auto index = parseJson(readAssetText(stem + ".json"));
    if (!index || !index->contains("sprites")) return;

    const auto texture = std::make_shared<Texture>(stem + ".png");
    const Vec2 whole{index->at("width").get<float>(), index->at("height").get<float>()};
    for (const auto& entry : index->at("sprites").items()) {
        const auto numbers = entry.value().get<std::array<float, 5>>();
        // Corner and size are in pixels and are divided by the whole atlas. In one of 1024 x 512,
        // a sprite of 128 x 64 at (256, 128) spans (0.25, 0.25) to (0.375, 0.375).
        const Vec2 corner{numbers[0], numbers[1]}, size{numbers[2], numbers[3]};
        const std::string address = name + "/" + entry.key();
        packed_[address] = std::make_shared<SpriteData>(
            SpriteData{address, texture, {corner / whole, (corner + size) / whole}, size, numbers[4]});
    }
}

std::shared_ptr<SpriteData> AssetStore::sprite(const std::string& address) {
    // "icons/gold" opens the atlas "icons". An address without a slash is taken whole as the name.
    openAtlas(address.substr(0, address.find('/')));
    if (const auto found = packed_.find(address); found != packed_.end()) return found->second;

    // Held weakly: a picture is shared while someone uses it and is looked up afresh after that.
    // Atlas entries, in contrast, stay for the life of the store.
    auto picture = pictures_[address].lock();
    if (picture) return picture;
    pictures_[address] = picture = std::make_shared<SpriteData>(SpriteData{address});
    // Both extensions are tried, and the .jpg is used if both exist. If neither does, the data is
    // returned without a texture.
    for (const char* extension : {".png", ".jpg"})
        if (host::hasAsset(address + extension)) picture->texture = std::make_shared<Texture>(address + extension);
    if (!picture->texture) reportMissing(address);
    return picture;
}

std::shared_ptr<ClipData> AssetStore::clip(const std::string& address) {
    auto clip = clips_[address].lock();
    if (!clip) clips_[address] = clip = std::make_shared<ClipData>(ClipData{address});
    return clip;
}

std::vector<std::shared_ptr<SpriteData>> AssetStore::picturesInUse() const {
    std::vector<std::shared_ptr<SpriteData>> inUse;
    for (const auto& entry : pictures_)
        if (auto picture = entry.second.lock()) inUse.push_back(std::move(picture));
    return inUse;
}

Fonts& AssetStore::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    return *fonts_;
}

void AssetStore::reportMissing(const std::string& address) {
    if (missing_.insert(address).second) logError("Missing asset: " + address);
}

void AssetStore::whenReady(std::function<bool()> isReady, std::function<void()> done) {
    loads_.push_back({std::move(isReady), std::move(done)});
}

void AssetStore::deliver() {
    if (runtime().clock.frame % kFramesBetweenTrims == 0) returnReleasedPixels();
    // The list is taken out first, because a callback may start another load and so add to loads_
    // during the loop. Such a load is first tested in the next frame, as are those put back here.
    for (Load& load : std::exchange(loads_, {})) {
        if (load.isReady())
            load.done();
        else
            loads_.push_back(std::move(load));
    }
}

namespace {

AssetHandle startLoad(const std::vector<std::string>& addresses, std::function<void(const std::vector<Sprite>&)> done,
                      bool decoded) {
    // The queued load and the returned handle share this list. Dropping the handle therefore does
    // not cancel the load, and keeping it holds the sprites after delivery.
    const auto sprites = std::make_shared<std::vector<Sprite>>();
    for (const std::string& address : addresses) sprites->emplace_back(address);
    const auto isReady = [sprites, decoded] {
        if (!runtime().options.decodeInBackground) return true;
        if (decoded) return readAhead(*sprites);
        return std::all_of(sprites->begin(), sprites->end(), [](const Sprite& sprite) {
            return !sprite.data()->texture || sprite.data()->texture->fetch();
        });
    };
    runtime().assets.whenReady(isReady, [sprites, done = std::move(done)] {
        // Failed sprites become empty but keep their place, so results still match the order of
        // the addresses.
        for (Sprite& sprite : *sprites)
            if (!sprite.data()->texture || sprite.data()->texture->failed()) sprite = {};
        done(*sprites);
    });
    return AssetHandle(sprites);
}

}  // namespace

AssetHandle loadSprites(const std::vector<std::string>& addresses,
                        std::function<void(const std::vector<Sprite>&)> done) {
    return startLoad(addresses, std::move(done), true);
}

AssetHandle fetchSprites(const std::vector<std::string>& addresses,
                         std::function<void(const std::vector<Sprite>&)> done) {
    return startLoad(addresses, std::move(done), false);
}

AssetHandle loadAudioClip(const std::string& address, std::function<void(const AudioClip&)> done) {
    const AudioClip clip(address);
    // settle() is both the test and what drives the fetch. The handle keeps the clip's data alive,
    // so later uses of the address find it already settled.
    runtime().assets.whenReady([clip] { return clip.data()->settle(); },
                               [clip, done = std::move(done)] { done(clip.data()->missing ? AudioClip() : clip); });
    return AssetHandle(clip.data());
}

}  // namespace velmora
