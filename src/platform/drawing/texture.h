#pragma once

#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace velmora {

/// A picture's bytes. Unlike a vector's they are not cleared when made, unless asked, nor visited one by one when
/// dropped: a build that is optimised for size does both byte by byte, which a picture of megabytes feels.
class PixelBytes {
public:
    PixelBytes() = default;
    explicit PixelBytes(std::size_t size, bool cleared = false)
        : bytes_(cleared ? new std::uint8_t[size]() : new std::uint8_t[size]), size_(size) {}
    explicit PixelBytes(const std::vector<std::uint8_t>& bytes) : PixelBytes(bytes.size()) {
        std::copy(bytes.begin(), bytes.end(), data());
    }
    PixelBytes(PixelBytes&& other) noexcept : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}
    PixelBytes& operator=(PixelBytes&& other) noexcept {
        bytes_ = std::move(other.bytes_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::uint8_t& operator[](std::size_t at) { return bytes_[at]; }
    const std::uint8_t& operator[](std::size_t at) const { return bytes_[at]; }

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
};

/// Rows from the top, four bytes a pixel, the colours multiplied by their opacity.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelBytes rgba;
};

/// A picture with its reduced copies, each half the size of the one before, which keep it calm when it is shown small.
class Texture {
public:
    using Levels = std::vector<Bitmap>;
    static constexpr int kMostLevels = 4;

    /// An asset, read when it is needed.
    explicit Texture(std::string file);
    /// Computed pixels whose colours are not yet multiplied.
    Texture(Bitmap straight, int levelCount);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Asks for its file. True once that is at hand, or known to be missing.
    bool fetch() const;
    bool isRead() const { return failed_ || isLoaded(); }
    /// Reads it off the main thread. True once that is over.
    bool readAhead();
    /// Makes sure that it can be drawn. False while it is being fetched, and if it cannot be read.
    bool prepare();
    bool failed() const { return failed_; }
    bool isReading() const { return reading_.valid(); }
    /// Lets go of the pixels and the graphics card's copy of an asset, which is read again when it is next needed.
    void release();
    /// The decoded size of all its levels while it holds them, here or on the graphics card.
    std::size_t bytesHeld() const { return isLoaded() ? bytes_ : 0; }

    Vec2 size() const { return size_; }
    int levelCount() const { return levelCount_; }

    Levels levels;
    /// Grows when the pixels are changed in place.
    unsigned revision = 0;

    /// The graphics card's copy, which stands in for the pixels of an asset while it is valid.
    struct Upload {
        virtual ~Upload() = default;
        virtual bool isValid() const = 0;
    };
    std::unique_ptr<Upload> upload;
    void dropPixelsIfRereadable();

private:
    bool isLoaded() const { return !levels.empty() || (upload && upload->isValid()); }
    bool startReading(std::launch policy);
    void take(Levels read);

    std::string file_;
    std::future<Levels> reading_;
    Vec2 size_;
    std::size_t bytes_ = 0;
    int levelCount_ = 1;
    bool failed_ = false;
};

/// The decoded size of every texture that the game holds at once, counted the same way on every host.
std::size_t textureBytesHeld();
/// Gives the memory of pixels let go of since the last call back to the system, where it would otherwise stay.
void returnReleasedPixels();

struct SpriteData {
    std::string address;
    std::shared_ptr<Texture> texture;  ///< Null if the address is unknown.
    Rect region{{0, 0}, {1, 1}};       ///< As shares of the texture, from its top left.
    Vec2 packedSize;
    float slice = 0;
};

}  // namespace velmora
