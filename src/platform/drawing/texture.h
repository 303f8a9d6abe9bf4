#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace velmora {

/// Rows from the top, four bytes a pixel, the colours multiplied by their opacity.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture with its reduced copies, each half the size of the one before, which keep it calm when it is shown small.
class Texture {
public:
    using Levels = std::vector<Bitmap>;
    static constexpr int kMostLevels = 4;

    /// An asset, read when it is needed.
    explicit Texture(std::string file) : file_(std::move(file)) {}
    /// Computed pixels whose colours are not yet multiplied.
    Texture(Bitmap straight, int levelCount);

    /// Asks for its file. True once that is at hand, or known to be missing.
    bool fetch() const;
    bool isRead() const { return failed_ || isLoaded(); }
    /// Reads it off the main thread. True once that is over.
    bool readAhead();
    /// Makes sure that it can be drawn. False while it is being fetched, and if it cannot be read.
    bool prepare();
    bool failed() const { return failed_; }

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
    int levelCount_ = 1;
    bool failed_ = false;
};

struct SpriteData {
    std::string address;
    std::shared_ptr<Texture> texture;  ///< Null if the address is unknown.
    Rect region{{0, 0}, {1, 1}};       ///< As shares of the texture, from its top left.
    Vec2 packedSize;
    float slice = 0;
};

}  // namespace velmora
