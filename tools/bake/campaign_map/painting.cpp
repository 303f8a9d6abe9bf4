#include "bake/campaign_map/painting.h"

namespace velmora::bake {
namespace {

/// Draws in map units.
class Brush {
public:
    Brush(cairo_surface_t* image, const Rect& area) : canvas_(cairo_create(image)) {
        cairo_scale(canvas_, cairo_image_surface_get_width(image) / area.size().x,
                    -cairo_image_surface_get_height(image) / area.size().y);
        cairo_translate(canvas_, -area.min.x, -area.max.y);
        cairo_set_line_cap(canvas_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(canvas_, CAIRO_LINE_JOIN_ROUND);
    }
    Brush(const Brush&) = delete;
    ~Brush() { cairo_destroy(canvas_); }

    void cover(Color colour) {
        dip(colour);
        cairo_paint(canvas_);
    }
    void stroke(const std::vector<Line>& lines, Color colour, float width) {
        dip(colour);
        trace(lines);
        cairo_set_line_width(canvas_, width);
        cairo_stroke(canvas_);
    }
    void fill(const std::vector<Line>& outlines, Color colour) {
        dip(colour);
        trace(outlines);
        cairo_fill(canvas_);
    }
    void keepWithin(const std::vector<Line>& outlines) {
        trace(outlines);
        cairo_clip(canvas_);
    }

private:
    void dip(Color colour) { cairo_set_source_rgba(canvas_, colour.r, colour.g, colour.b, colour.a); }
    void trace(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            cairo_new_sub_path(canvas_);
            for (Vec2 point : line) cairo_line_to(canvas_, point.x, point.y);
        }
    }

    cairo_t* canvas_;
};

}  // namespace

void paintCountry(cairo_surface_t* image, const Rect& area, const Country& country) {
    Brush brush(image, area);
    brush.cover(Color::hex(0x3f6f80));
    for (float width : {0.9f, 0.45f, 0.18f}) brush.stroke(country.land, Color::hex(0x9fd0c4, 0.22f), width);
    brush.keepWithin(country.land);
    brush.cover(Color::hex(0xa9a66c));
    for (const MountainRange& range : country.mountains)
        for (float share : {2.0f, 1.5f, 1.0f, 0.5f})
            brush.stroke({range.ridge}, Color::hex(0x7a6a50, 0.2f * range.height), range.halfWidth * share);
    brush.stroke(country.land, Color::hex(0xdccb98), 0.07f);
    brush.stroke(country.rivers, Color::hex(0x5a92a0), 0.05f);

    std::vector<Line> highway;
    for (const Stop& stop : country.stops) highway.insert(highway.end(), {stop.road, {stop.haltingPlace, stop.town}});
    brush.stroke(country.byways, Color::hex(0xd2bf8c), 0.025f);
    brush.stroke(highway, Color::hex(0x6b5634, 0.6f), 0.06f);
    brush.stroke(highway, Color::hex(0xe2d0a0), 0.04f);
}

void paintRegions(cairo_surface_t* image, const Rect& area, const Country& country) {
    constexpr Color kWashes[] = {Color::hex(0xe0a030), Color::hex(0x58a040), Color::hex(0x4878c8),
                                 Color::hex(0xc03828)};
    Brush brush(image, area);
    brush.keepWithin(country.land);
    for (std::size_t region = 0; region < country.regions.size(); ++region)
        brush.fill({country.regions[region]}, kWashes[region].withAlpha(0.38f));
    brush.stroke(country.regions, Color::hex(0x33261a, 0.8f), 0.1f);
}

}  // namespace velmora::bake
