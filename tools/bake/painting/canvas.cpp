/*
 * Wraps a Cairo picture so that callers draw in world units with y pointing north. The constructor
 * sets the pen's transform once, and the drawing methods build a path with `trace` and then use it
 * up by filling, stroking or clipping. Colour is set for each shape, while a dash pattern or clip
 * stays on the pen until changed.
 */
#include "bake/painting/canvas.h"

namespace velmora::bake {

Canvas::Canvas(Rect area, int width, Backing backing)
    : area_(area),
      width_(width),
      height_(roundHalfEven(area.size().y / pixelSize())),
      surface_(cairo_image_surface_create(backing == Backing::Clear ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_,
                                          height_),
               cairo_surface_destroy),
      pen_(cairo_create(surface()), cairo_destroy) {
    // The negative scale turns y upwards, and the shift, which is in world units because it
    // follows the scale, puts the area's north-west corner at pixel 0, 0.
    cairo_scale(pen_.get(), 1 / pixelSize(), -1 / pixelSize());
    cairo_translate(pen_.get(), -area.min.x, -area.max.y);
    cairo_set_line_join(pen_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::trace(const Outline& points, Color color) {
    cairo_set_source_rgba(pen_.get(), color.r, color.g, color.b, color.a);
    // With no path begun, the first `cairo_line_to` only moves the pen there.
    for (const Vec2& point : points) cairo_line_to(pen_.get(), point.x, point.y);
}

void Canvas::fill(const Outline& polygon, Color color) {
    trace(polygon, color);
    cairo_fill(pen_.get());
}

void Canvas::stroke(const Outline& line, float width, Color color) {
    trace(line, color);
    cairo_set_line_width(pen_.get(), width);
    cairo_stroke(pen_.get());
}

void Canvas::outline(Outline polygon, float width, Color color) {
    // Going over the first side again gives the starting corner a round join like the others. The
    // polygon needs at least two points.
    polygon.insert(polygon.end(), {polygon[0], polygon[1]});
    stroke(polygon, width, color);
}

void Canvas::dashes(const Outline& line, float width, Color color, float dash, float gap) {
    const double pattern[]{dash, gap};
    cairo_set_dash(pen_.get(), pattern, 2, 0);
    stroke(line, width, color);
    // Without this, later strokes would be dashed too.
    cairo_set_dash(pen_.get(), nullptr, 0, 0);
}

void Canvas::disc(Vec2 centre, float radius, Color color) {
    trace({}, color);
    cairo_arc(pen_.get(), centre.x, centre.y, radius, 0, 2 * kPi);
    cairo_fill(pen_.get());
}

void Canvas::castShadow(const Outline& polygon, float height) {
    // Three fainter shadows of growing length give a soft end.
    for (const float reach : {0.45f, 0.85f, 1.15f}) {
        Outline shadow = polygon;
        for (Vec2& point : shadow) point -= kSunward * (height * reach);
        // Where all three overlap they cover 1 - 0.83^3, about 0.43, while the far end has only
        // the last one's 0.17.
        fill(shadow, kShadow.withAlpha(0.17f));
    }
}

void Canvas::keepWithin(const std::vector<Outline>& polygons) {
    for (const Outline& polygon : polygons) {
        // A new sub-path keeps a line from joining one polygon to the next. Clips intersect, so a
        // second call can only narrow the first; `repaint` writes pixels directly and ignores
        // them.
        cairo_new_sub_path(pen_.get());
        trace(polygon, kWhite);
    }
    cairo_clip(pen_.get());
}

void Canvas::draw(const Canvas& other) {
    cairo_save(pen_.get());
    cairo_translate(pen_.get(), other.area_.min.x, other.area_.max.y);
    // The second negative scale undoes the pen's flip, so the other picture stands upright at its
    // own place and scale.
    cairo_scale(pen_.get(), other.pixelSize(), -other.pixelSize());
    cairo_set_source_surface(pen_.get(), other.surface(), 0, 0);
    cairo_paint(pen_.get());
    cairo_restore(pen_.get());
}

}  // namespace velmora::bake
