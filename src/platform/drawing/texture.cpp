/*
 * Decodes picture files with SDL_image into bitmaps with halved copies and counts the memory they
 * take. An asset passes from fetch through startReading and decode to take, which stores the
 * outcome; readAhead follows that path without waiting for a background decode, while prepare
 * finishes it on the spot once the file is at hand. Computed pixels go straight through levelsOf.
 * decode touches no texture, so it may run on another thread, but the set of textures and the
 * released-pixels flag have no lock and belong to the main loop.
 */
#include "platform/drawing/texture.h"

#include <SDL_image.h>

#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/record.h"
#include "platform/sprite.h"

namespace velmora {
namespace {

constexpr int kSmallestReducedSide = 16;

void multiplyByOpacity(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.rgba[i];
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest whole: 200 at opacity 128 gives 25727 / 255 = 100.
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t((pixel[c] * pixel[3] + 127) / 255);
    }
}

// Makes each pixel the rounded mean of a 2 by 2 block. An odd last column or row is left out, so 5
// by 5 gives 2 by 2. The colours must already be multiplied by opacity, or clear pixels would tint
// the edges.
Bitmap halved(const Bitmap& source) {
    Bitmap half{source.width / 2, source.height / 2,
                PixelBytes(std::size_t(source.width / 2) * (source.height / 2) * 4)};
    std::uint8_t* out = half.rgba.data();
    const std::size_t stride = std::size_t(source.width) * 4;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = &source.rgba[stride * 2 * y];
        const std::uint8_t* lower = upper + stride;
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8)
            for (int c = 0; c < 4; ++c)
                *out++ = std::uint8_t((upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4);
    }
    return half;
}

Texture::Levels levelsOf(Bitmap straight, int count) {
    multiplyByOpacity(straight);
    Texture::Levels levels;
    levels.push_back(std::move(straight));
    // Halving stops at count levels or once the shorter side is under 32: with a count of 4, 100
    // by 40 gets one copy of 50 by 20. The full-size level is kept however small it is.
    while (std::ssize(levels) < count &&
           std::min(levels.back().width, levels.back().height) >= 2 * kSmallestReducedSide)
        levels.push_back(halved(levels.back()));
    return levels;
}

Texture::Levels decode(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    // SDL_ConvertPixels is given a format number but no palette, so indexed pictures are expanded
    // first. The exchange hands back the old surface to be freed; if the conversion fails, surface
    // is null and the next check returns no levels.
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format))
        SDL_FreeSurface(std::exchange(surface, SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)));
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h, PixelBytes(std::size_t(surface->w) * surface->h * 4)};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return levelsOf(std::move(bitmap), Texture::kMostLevels);
}

std::size_t bytesOf(const Texture::Levels& levels) {
    std::size_t bytes = 0;
    for (const Bitmap& level : levels) bytes += level.rgba.size();
    return bytes;
}

/// Pixels have been let go of since the heap was last trimmed.
bool hasReleasedPixels = false;

/// Every texture that exists. Textures are made and dropped on the main loop only.
std::unordered_set<const Texture*>& allTextures() {
    static std::unordered_set<const Texture*> textures;
    return textures;
}

struct WhiteSprite {
    Sprite sprite = Sprite::fromPixels(1, 1, {255, 255, 255, 255});
};

}  // namespace

Texture::Texture(std::string file) : file_(std::move(file)) {
    allTextures().insert(this);
}

// file_ stays empty here, which tells release and dropPixelsIfRereadable that these pixels cannot
// be read again and must be kept.
Texture::Texture(Bitmap straight, int levelCount) {
    allTextures().insert(this);
    take(levelsOf(std::move(straight), levelCount));
}

Texture::~Texture() {
    allTextures().erase(this);
}

std::size_t textureBytesHeld() {
    std::size_t bytes = 0;
    for (const Texture* texture : allTextures()) bytes += texture->bytesHeld();
    return bytes;
}

// No levels means that the reading failed. failed_ then makes isRead true, so the file is not
// tried again.
void Texture::take(Levels read) {
    levels = std::move(read);
    failed_ = levels.empty();
    if (failed_) return runtime().assets.reportMissing(file_);
    size_ = {levels[0].width, levels[0].height};
    levelCount_ = int(levels.size());
    bytes_ = bytesOf(levels);
}

bool Texture::fetch() const {
    return host::requestAsset(file_) != host::AssetState::Fetching;
}

bool Texture::startReading(std::launch policy) {
    if (reading_.valid()) return true;
    if (!fetch()) return false;
    // The decoders set themselves up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    reading_ = std::async(policy, decode, host::assetPath(file_));
    return true;
}

bool Texture::readAhead() {
    if (isRead()) return true;
    if (!startReading(host::backgroundPolicy())) return false;
    // A deferred reading does not report a timeout, so it goes on to get, which decodes it right
    // here.
    if (reading_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
    take(reading_.get());
    return true;
}

bool Texture::prepare() {
    // If readAhead has already begun a background decode, get waits for that one instead of
    // starting a second. It also leaves reading_ invalid, so that a later reading can start.
    if (!isRead() && startReading(std::launch::deferred)) take(reading_.get());
    return isLoaded();
}

void Texture::dropPixelsIfRereadable() {
    if (file_.empty()) return;
    // Summed before the clear, because bytesHeld goes on reporting this figure while only the
    // upload is left.
    bytes_ = bytesOf(levels);
    levels.clear();
    hasReleasedPixels = true;
}

void Texture::release() {
    if (file_.empty()) return;
    // A reading that was overtaken, because the view wanted another copy before it was done, is dropped once it is:
    // otherwise it would hold its pixels, uncounted, until the copy is wanted again.
    if (reading_.valid() && reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        static_cast<void>(reading_.get());
        hasReleasedPixels = true;
    }
    // While a decode is still running nothing is released; a later call can do it.
    if (reading_.valid() || !isLoaded()) return;
    levels.clear();
    upload.reset();
    hasReleasedPixels = true;
}

void returnReleasedPixels() {
#if defined(__GLIBC__)
    // The C library keeps what large pictures leave, in the arena of each thread that decoded one, unless told.
    if (std::exchange(hasReleasedPixels, false)) malloc_trim(0);
#endif
}

Sprite::Sprite(std::string_view address) : data_(runtime().assets.sprite(std::string(address))) {}

Sprite Sprite::fromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    Sprite sprite;
    sprite.data_ = std::make_shared<SpriteData>();
    sprite.data_->texture = std::make_shared<Texture>(Bitmap{width, height, PixelBytes(rgba)}, Texture::kMostLevels);
    return sprite;
}

Sprite Sprite::white() {
    return record<WhiteSprite>().sprite;
}

const std::string& Sprite::address() const {
    static const std::string none;
    return data_ ? data_->address : none;
}

// A positive packedSize wins; otherwise this is the size that take stored, which outlasts release.
Vec2 Sprite::pixelSize() const {
    if (!data_ || !data_->texture) return {};
    return data_->packedSize.x > 0 ? data_->packedSize : data_->texture->size();
}

}  // namespace velmora
