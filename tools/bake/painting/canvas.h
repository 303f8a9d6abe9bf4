#pragma once

#include <cairo.h>

#include <memory>

#include "battle/maps/noise.h"
#include "battle/maps/outline.h"

namespace velmora::bake {

/// Towards the sun, which stands at the upper left.
inline constexpr Vec2 kSunward{-0.64f, 0.77f};
inline constexpr Color kShadow = Color::hex(0x141c18);

/// The colour, lighter or darker, at the same opacity.
inline Color shaded(Color color, float light) {
    return (color * light).withAlpha(color.a);
}

/// 1 on a line and 0 farther than `halfWidth` from it.
inline float onLine(float gap, float halfWidth) {
    return smoothRamp(halfWidth, 0, std::abs(gap));
}

/// A rectangle that is turned: `along` and `across` lead from its centre to the middles of two sides.
struct Plot {
    Vec2 centre;
    Vec2 along;
    Vec2 across;

    static Plot of(Vec2 centre, Vec2 size, float angle) {
        return {centre, rotated({size.x / 2, 0}, angle), rotated({0, size.y / 2}, angle)};
    }
    /// -1 to 1 each way spans the plot.
    Vec2 at(float x, float y) const { return centre + along * x + across * y; }
    Outline corners() const { return {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)}; }
    Plot turned() const { return {centre, across, -along}; }
    Plot lengthwise() const { return length(along) >= length(across) ? *this : turned(); }
    Plot inset(float margin) const {
        return {centre, along - normalized(along) * margin, across - normalized(across) * margin};
    }
};

/// A picture of an area of the world, which is drawn on in world units.
class Canvas {
public:
    enum class Backing { Opaque, Clear };

    /// `width` is in pixels.
    Canvas(Rect area, int width, Backing backing = Backing::Opaque);

    const Rect& area() const { return area_; }

    float pixelSize() const { return area_.size().x / float(width_); }
    cairo_surface_t* surface() const { return surface_.get(); }

    void fill(const Outline& polygon, Color color);
    void stroke(const Outline& line, float width, Color color);
    void outline(Outline polygon, float width, Color color);
    /// Square-ended dashes of the given length and gap.
    void dashes(const Outline& line, float width, Color color, float dash, float gap);
    void disc(Vec2 centre, float radius, Color color);
    /// The shadow of a convex thing of the given height that stands on the polygon.
    void castShadow(const Outline& polygon, float height);
    void draw(const Canvas& other);
    /// From now on, nothing is drawn outside the polygons.
    void keepWithin(const std::vector<Outline>& polygons);

    /// Replaces every pixel of an opaque canvas by `paint(point, color)`.
    template <class Paint>
    void repaint(Paint paint) {
        cairo_surface_flush(surface());
        auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
        const float size = pixelSize();
        const auto byte = [](float channel) { return std::uint32_t(clamp01(channel) * 255 + 0.5f); };
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x, ++pixel) {
                const Vec2 point{area_.min.x + (float(x) + 0.5f) * size, area_.max.y - (float(y) + 0.5f) * size};
                const Color color = paint(point, Color::hex(*pixel));
                *pixel = byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
            }
        }
        cairo_surface_mark_dirty(surface());
    }

private:
    void trace(const Outline& points, Color color);

    Rect area_;
    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace velmora::bake
