#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace velmora {

struct SpriteData;

/// A picture, named by its address: "<atlas>/<name>" for one that is packed with others, "<folder>/<name>" for a file
/// of its own. Cheap to copy. Its pixels are read when it is first drawn and freed with the last copy. An unknown
/// address is logged and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view address);

    /// A picture computed at run time: rows from the top, four bytes (red, green, blue, opacity) a pixel.
    static Sprite fromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// Plain white, for fills.
    static Sprite white();

    const std::string& address() const;
    /// The size of a packed or computed picture. A file's size is zero until it has been read.
    Vec2 pixelSize() const;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    const SpriteData* data() const { return data_.get(); }

private:
    std::shared_ptr<SpriteData> data_;
};

}  // namespace velmora
