// Paints a battle map's pictures from its description.
//
//   bake_battle_maps map NN.map FOLDER   writes NN_ground.jpg, NN_surround.jpg, NN_trees.png and NN_thumb.jpg
//   bake_battle_maps detail FILE.png     writes the tile that is laid over the marathon's generated ground
//   bake_battle_maps decals FOLDER       writes the farmland and copses that are strewn over it

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "bake/battle_maps/painters.h"
#include "bake/battle_maps/tree_layer.h"
#include "bake/picture_file.h"

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;

// Pixels along one side of each square picture.
constexpr int kGroundPixels = 2688;
constexpr int kSurroundPixels = 1512;
constexpr int kTreesPixels = 2304;
constexpr int kThumbPixels = 512;
constexpr int kDetailPixels = 640;
// Side of the detail tile in map units; 640 pixels over 6 units make about 107 pixels to a unit.
constexpr float kDetailUnits = 6;
constexpr int kJpegQuality = 76;

// Lays the coats one over another, so their order decides what covers what. Only the distant trees
// are painted in; the near ones go to a layer of their own.
Canvas paintGround(const Survey& survey, const Woods& woods, Rect area, int side) {
    Canvas canvas(area, side);
    paintLand(canvas, survey);
    paintFarmland(canvas, survey);
    paintReliefAndWater(canvas, survey);
    paintWilds(canvas, survey);
    paintBuildings(canvas, survey);
    TreeLayer(area, side, woods.distant).paintOver(canvas);
    // Daylight comes last, so that it dims the distant trees and the buildings along with the
    // land.
    canvas.repaint([](Vec2 point, Color color) { return shaded(color, daylightAt(point)); });
    return canvas;
}

MapDescription readDescription(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    // Inserting a stream buffer fails when it yields no characters, so an empty file is refused
    // here just like one that did not open.
    if (!(text << file.rdbuf())) throw std::runtime_error("cannot read " + path.string());
    return parseMapDescription(text.str());
}

void bakeMap(const fs::path& description, const fs::path& folder) {
    const std::string stem = folder / description.stem();
    // The file name carries the map's number, counted from 1, while the index counts from 0:
    // 07.map gives 6. A name that does not start with a number makes stoi throw before any folder
    // is made.
    const Survey survey(readDescription(description), std::stoi(description.stem()) - 1);
    const Woods woods = plantWoods(survey);
    fs::create_directories(folder);

    Canvas surround = paintGround(survey, woods, kPaintedSurround, kSurroundPixels);
    savePicture(surround.surface(), stem + "_surround.jpg", kJpegQuality);
    Canvas ground = paintGround(survey, woods, kPaintedField, kGroundPixels);
    savePicture(ground.surface(), stem + "_ground.jpg", kJpegQuality);
    const TreeLayer trees(kPaintedField, kTreesPixels, woods.near);
    trees.savePng(stem + "_trees.png");

    // The ground picture is already saved, so the near trees can go over this canvas for the
    // thumbnail without showing up twice in the game's layers. The thumbnail covers kField alone,
    // where savePng keeps trees in full daylight too.
    trees.paintOver(ground);
    Canvas thumb(kField, kThumbPixels);
    thumb.draw(ground);
    savePicture(thumb.surface(), stem + "_thumb.jpg");
}

void bakeDetail(const fs::path& path) {
    Canvas tile({{}, Vec2{kDetailUnits}}, kDetailPixels, Canvas::Backing::Clear);
    paintGroundDetail(tile);
    fs::create_directories(path.parent_path());
    savePicture(tile.surface(), path);
}

}  // namespace
}  // namespace velmora::bake

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    try {
        if (arguments.size() == 3 && arguments[0] == "map") {
            velmora::bake::bakeMap(arguments[1], arguments[2]);
        } else if (arguments.size() == 2 && arguments[0] == "detail") {
            velmora::bake::bakeDetail(arguments[1]);
        } else if (arguments.size() == 2 && arguments[0] == "decals") {
            velmora::bake::bakeMarathonDecals(arguments[1]);
        } else {
            // A wrong command line takes the same way out as a failed bake: a message on the error
            // stream and exit code 1.
            throw std::runtime_error("expected 'map NN.map FOLDER', 'detail FILE.png' or 'decals FOLDER'");
        }
    } catch (const std::exception& fault) {
        std::cerr << "bake_battle_maps: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
