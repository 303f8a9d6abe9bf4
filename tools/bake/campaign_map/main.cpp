/*
 * Bakes one picture or the manifest of the campaign map in a run, chosen by the stem of the output
 * path. The country is read first, then painted on a canvas with the area and sharpness that the
 * name calls for, and saved. Grid pieces also get reduced copies, each halved from the one before.
 * Failures travel up as exceptions, and `main` turns them into a message and an exit code.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bake/campaign_map/painting.h"
#include "bake/campaign_map/pieces.h"
#include "bake/picture_file.h"
#include "campaign/world/map_data.h"

namespace velmora::bake {
namespace {

// Pixels to a map unit.
constexpr float kSharp = 160;
constexpr float kTutorial = 128;
constexpr float kCoarse = 40;
constexpr float kOverlay = 24;

constexpr int kJpegQuality = 82;

/// Half the size, each pixel the mean of four, as the game reduces a picture that it shows small.
cairo_surface_t* halved(cairo_surface_t* source) {
    // Cairo must finish its own drawing before the bytes are read here, and must be told at the
    // end that the new ones were written behind its back.
    cairo_surface_flush(source);
    const int width = cairo_image_surface_get_width(source) / 2, height = cairo_image_surface_get_height(source) / 2;
    cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    const int from = cairo_image_surface_get_stride(source), to = cairo_image_surface_get_stride(half);
    const unsigned char* in = cairo_image_surface_get_data(source);
    unsigned char* out = cairo_image_surface_get_data(half);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) {
                const unsigned char* upper = in + 2 * y * from + 8 * x + c;
                // Adding 2 before the division rounds to the nearest: 10, 10, 11 and 11 sum to 42,
                // and 44 / 4 gives 11 where 42 / 4 would be cut to 10.
                out[y * to + 4 * x + c] =
                    static_cast<unsigned char>((upper[0] + upper[4] + upper[from] + upper[from + 4] + 2) / 4);
            }
    cairo_surface_mark_dirty(half);
    return half;
}

/// Also writes `reductions` ever smaller copies beside it, named by `kReducedNames`.
void savePainting(const std::string& path, const Rect& area, float pixelsPerUnit, const Country& country,
                  decltype(paintCountry)* paint, int reductions = 0) {
    Canvas canvas(area, roundHalfEven(area.size().x * pixelsPerUnit),
                  path.ends_with(".png") ? Canvas::Backing::Clear : Canvas::Backing::Opaque);
    paint(canvas, country);
    savePicture(canvas.surface(), path, kJpegQuality);
    // The extra reference lets the loop release `copy` each time round, while the canvas keeps its
    // own hold on the full picture.
    cairo_surface_t* copy = cairo_surface_reference(canvas.surface());
    for (int i = 0; i < reductions; ++i) {
        cairo_surface_t* smaller = halved(copy);
        cairo_surface_destroy(copy);
        copy = smaller;
        const std::filesystem::path full(path);
        savePicture(copy, (full.parent_path() / (full.stem().string() + kReducedNames[i] + ".jpg")).string(),
                    kJpegQuality);
    }
    cairo_surface_destroy(copy);
}

void bake(const std::string& content, const std::filesystem::path& output, const std::vector<std::string>& pieces) {
    std::filesystem::create_directories(output.parent_path());
    const std::string name = output.stem();
    const Country country = readCountry(content, name == "tutorial");
    if (name == "manifest") {
        // The manifest is complete before the output is opened, so a piece missing from the list
        // throws without emptying an older file.
        const std::string manifest = manifestOf(country, pieces);
        if (!(std::ofstream(output) << manifest)) throw std::runtime_error("cannot write " + output.string());
    } else if (name == "whole") {
        savePainting(output, kCampaignMapBounds, kCoarse, country, paintCountry);
    } else if (name == "regions") {
        savePainting(output, kCampaignMapBounds, kOverlay, country, paintRegions);
    } else if (name == "tutorial") {
        savePainting(output, kTutorialMapBounds, kTutorial, country, paintFramedCountry);
    } else {
        // Any name not handled above must be that of a piece, or `areaOfPiece` throws. A piece
        // 5.05 units wide comes to 808 pixels, and its copies to 404 and 202.
        savePainting(output, areaOfPiece(name), kSharp, country, paintCountry, std::size(kReducedNames));
    }
}

}  // namespace
}  // namespace velmora::bake

int main(int count, char** arguments) {
    if (count < 3) {
        std::fputs("usage: bake_campaign_map CONTENT OUTPUT [PIECE...]\nThe output's name says what is baked.\n",
                   stderr);
        return 2;
    }
    try {
        velmora::bake::bake(arguments[1], arguments[2], {arguments + 3, arguments + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake_campaign_map: %s\n", error.what());
        return 1;
    }
}
