// bake_sprites atlas    PICTOGRAMS OUTPUT SHEET...   packs the sheets' sprites into OUTPUT.png and OUTPUT.json
// bake_sprites pictures PICTOGRAMS FOLDER SHEET...   writes each sprite as a file in FOLDER

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "bake/picture_file.h"
#include "bake/sprites/sheet.h"

namespace velmora::bake {
namespace {

/// Sprites lie on this grid and this far apart, so that they stay apart in the atlas's reduced copies.
constexpr int kGap = 8;
constexpr int kLargestSide = 4096;

// Rounds a side up to the grid with at least kGap to spare: 112 becomes 120 and 113 becomes 128.
// Positions start at kGap and advance by these amounts, so corners stay multiples of 8.
int padded(int pixels) {
    return (pixels + 2 * kGap - 1) / kGap * kGap;
}

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<std::pair<int, int>> corners;
};

// Fills a shelf from left to right and opens the next when a drawing would pass the right edge.
// The first drawing of a shelf sets its height, so the input must be sorted by falling height.
// Corners come back in the order of the input.
Packing packInShelves(const std::vector<Drawing>& tallestFirst, int width) {
    Packing packing{width, kGap, {}};
    // Starting at the right edge makes the first drawing open the first shelf.
    int x = width;
    int y = kGap;
    for (const Drawing& drawing : tallestFirst) {
        if (x + padded(drawing.width) > width) {
            x = kGap;
            y = packing.height;
            packing.height += padded(drawing.height);
        }
        packing.corners.emplace_back(x, y);
        x += padded(drawing.width);
    }
    return packing;
}

// Takes the first width whose packing is no taller than it is wide. Four drawings of 112 by 112
// make two shelves of two in a width of 256, with a height of 8 + 120 + 120 = 248; a fifth would
// raise that to 368, so the width becomes 512.
Packing pack(const std::vector<Drawing>& tallestFirst) {
    for (int width = 256; width <= kLargestSide; width += 256) {
        // packInShelves places a drawing even when it is wider than a whole shelf, so such widths
        // are ruled out here.
        const auto fits = [&](const Drawing& drawing) { return padded(drawing.width) + kGap <= width; };
        Packing packing = packInShelves(tallestFirst, width);
        if (packing.height <= width && std::all_of(tallestFirst.begin(), tallestFirst.end(), fits)) return packing;
    }
    throw std::runtime_error("the sprites do not fit into one atlas");
}

template <class Paint>
void writePicture(const std::string& path, int width, int height, Paint paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* canvas = cairo_create(surface);
    paint(canvas);
    savePicture(surface, path);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
}

void writeAtlas(std::vector<Drawing> drawings, const std::string& output) {
    // Equal heights keep their reading order, so the same sheets give the same layout.
    std::stable_sort(drawings.begin(), drawings.end(),
                     [](const auto& a, const auto& b) { return a.height > b.height; });
    const Packing packing = pack(drawings);
    nlohmann::json index{{"width", packing.width}, {"height", packing.height}};
    // Painting also fills the index, so the index must be written after this call.
    writePicture(output + ".png", packing.width, packing.height, [&](cairo_t* canvas) {
        for (size_t i = 0; i < drawings.size(); ++i) {
            const auto [x, y] = packing.corners[i];
            drawings[i].paint(canvas, x, y);
            index["sprites"][drawings[i].name] = {x, y, drawings[i].width, drawings[i].height, drawings[i].slice};
        }
    });
    std::ofstream(output + ".json") << index;
}

void run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 4) throw std::runtime_error("usage: bake_sprites atlas|pictures PICTOGRAMS OUTPUT SHEET...");
    SheetReader reader(arguments[1]);
    std::vector<Drawing> drawings;
    std::map<std::string, std::string> seen;
    for (size_t i = 3; i < arguments.size(); ++i) {
        for (const Drawing& drawing : reader.read(arguments[i])) {
            // A sprite met again with the same SVG is dropped, while a different SVG under the
            // same name is an error. The SVG includes what its sheet shares, so that has to match
            // too.
            const auto [earlier, isNew] = seen.emplace(drawing.name, drawing.svg);
            if (isNew) drawings.push_back(drawing);
            if (earlier->second != drawing.svg) throw std::runtime_error("two sprites are called " + drawing.name);
        }
    }
    if (arguments[0] == "atlas") return writeAtlas(drawings, arguments[2]);
    for (const Drawing& drawing : drawings)
        writePicture(fmt::format("{}/{}.{}", arguments[2], drawing.name, drawing.opaque ? "jpg" : "png"), drawing.width,
                     drawing.height, [&](cairo_t* canvas) { drawing.paint(canvas, 0, 0); });
}

}  // namespace
}  // namespace velmora::bake

int main(int count, char** arguments) {
    try {
        velmora::bake::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_sprites: {}\n", error.what());
        return 1;
    }
}
