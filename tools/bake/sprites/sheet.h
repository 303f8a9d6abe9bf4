#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velmora::bake {

/// One picture of a sheet, as an SVG document of its own.
struct Drawing {
    std::string name;
    std::string svg;
    int width = 0;
    int height = 0;
    int slice = 0;  ///< Width of the border that keeps its size when the picture is stretched.
    bool opaque = false;

    void paint(cairo_t* canvas, int x, int y) const;
};

/// Reads sheets: SVG fragments in which each <sprite> is a picture, each <icon> a pictogram, and all that stands
/// outside the sprites is shared by them. A .txt file is a list of pictograms, each drawn white.
class SheetReader {
public:
    explicit SheetReader(std::string pictogramsPath) : pictogramsPath_(std::move(pictogramsPath)) {}

    std::vector<Drawing> read(const std::string& path);

private:
    std::string withPictograms(std::string source);

    std::string pictogramsPath_;
    nlohmann::json pictograms_;
};

}  // namespace velmora::bake
