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

void savePainting(const std::string& path, const Rect& area, float pixelsPerUnit, const Country& country,
                  decltype(paintCountry)* paint) {
    Canvas canvas(area, roundHalfEven(area.size().x * pixelsPerUnit),
                  path.ends_with(".png") ? Canvas::Backing::Clear : Canvas::Backing::Opaque);
    paint(canvas, country);
    savePicture(canvas.surface(), path, kJpegQuality);
}

void bake(const std::string& content, const std::filesystem::path& output, const std::vector<std::string>& pieces) {
    std::filesystem::create_directories(output.parent_path());
    const std::string name = output.stem();
    const Country country = readCountry(content, name == "tutorial");
    if (name == "manifest") {
        const std::string manifest = manifestOf(country, pieces);
        if (!(std::ofstream(output) << manifest)) throw std::runtime_error("cannot write " + output.string());
    } else if (name == "whole") {
        savePainting(output, kCampaignMapBounds, kCoarse, country, paintCountry);
    } else if (name == "regions") {
        savePainting(output, kCampaignMapBounds, kOverlay, country, paintRegions);
    } else if (name == "tutorial") {
        savePainting(output, kTutorialMapBounds, kTutorial, country, paintFramedCountry);
    } else {
        savePainting(output, areaOfPiece(name), kSharp, country, paintCountry);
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
