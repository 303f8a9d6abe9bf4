#include <filesystem>

#include "bake/battle_maps/painters.h"
#include "bake/battle_maps/tree_layer.h"
#include "bake/battle_maps/woods.h"
#include "bake/picture_file.h"
#include "battle/maps/generated_ground.h"

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;

constexpr float kDecalPixelsPerUnit = 40;

/// Paints twice, over black and over white, and takes the opacity from the difference, so that painters that blend
/// into the ground can make a picture that is laid over another ground.
template <class Paint>
void saveDecal(const Rect& area, Paint paint, const fs::path& path) {
    const int side = int(area.size().x * kDecalPixelsPerUnit);
    Canvas dark(area, side), light(area, side);
    dark.repaint([](Vec2, Color) { return kBlack; });
    light.repaint([](Vec2, Color) { return kWhite; });
    paint(dark);
    paint(light);

    Canvas decal(area, side, Canvas::Backing::Clear);
    for (cairo_surface_t* surface : {dark.surface(), light.surface(), decal.surface()}) cairo_surface_flush(surface);
    const auto* over = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(dark.surface()));
    const auto* under = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(light.surface()));
    auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(decal.surface()));
    const int count = side * cairo_image_surface_get_height(decal.surface());
    for (int i = 0; i < count; ++i) {
        std::uint32_t pixel = 0;
        int seen = 0;
        for (const int shift : {16, 8, 0}) {
            const int low = int(over[i] >> shift & 255), high = int(under[i] >> shift & 255);
            seen = std::max(seen, 255 - (high - low));
        }
        // Cairo keeps colours multiplied by their opacity, which is what the picture over black already is.
        for (const int shift : {16, 8, 0}) pixel |= std::uint32_t(std::min(int(over[i] >> shift & 255), seen)) << shift;
        out[i] = pixel | std::uint32_t(seen) << 24;
    }
    cairo_surface_mark_dirty(decal.surface());
    savePicture(decal.surface(), path.string());
}

/// A patch of farmland, described as a little map of its own so that it is sown like the fields of any other.
void bakeFields(int variant, const fs::path& path) {
    const Vec2 centre{-25, 0};
    const Rect area = Rect::around(centre, {11, 8});
    const float angle = float(variant * 23 - 20);
    Outline outline;
    Random random(std::uint64_t(variant) + 7);
    for (int corner = 0; corner < 7; ++corner) {
        const Vec2 reach{4.3f * random.range(0.75f, 1.0f), 3.0f * random.range(0.7f, 1.0f)};
        outline.push_back(centre + reach * directionOf(float(corner) * 360 / 7));
    }
    MapDescription description;
    description.name = "Farmland" + std::to_string(variant);
    description.shapes.push_back({.kind = ShapeKind::Fields, .outline = outline, .angle = angle});
    const Survey survey(std::move(description), 0);
    saveDecal(
        area, [&](Canvas& canvas) { paintFarmland(canvas, survey); }, path);
}

/// A stand of one species, planted as a little forest of its own so that it grows like the woods of any map.
void bakeWood(std::string_view species, int variant, const fs::path& path) {
    constexpr float kReach[]{2.3f, 1.3f, 0.55f};
    const Rect area = Rect::around(kFieldCentre, Vec2{6});
    Random random(std::uint64_t(variant) * 31 + species.size());
    Outline outline;
    for (int corner = 0; corner < 9; ++corner) {
        const float reach = kReach[variant] * random.range(0.75f, 1.1f);
        outline.push_back(kFieldCentre + directionOf(float(corner) * 40) * reach);
    }
    MapDescription description;
    description.name = "Wood" + std::string(species) + std::to_string(variant);
    description.shapes.push_back({.kind = ShapeKind::Forest, .outline = outline, .style = std::string(species)});
    const Woods woods = plantWoods(Survey(std::move(description), 0));
    const TreeLayer layer(area, int(area.size().x * kDecalPixelsPerUnit), woods.near);
    saveDecal(
        area, [&](Canvas& canvas) { layer.paintOver(canvas); }, path);
}

}  // namespace

void bakeMarathonDecals(const fs::path& folder) {
    fs::create_directories(folder);
    for (int variant = 0; variant < kMarathonFieldPictures; ++variant)
        bakeFields(variant, folder / ("marathon_fields_" + std::to_string(variant) + ".png"));
    for (const std::string_view species : kWoodSpecies) {
        for (int variant = 0; variant < kMarathonWoodPictures; ++variant) {
            const std::string name = "marathon_wood_" + std::string(species) + "_" + std::to_string(variant);
            bakeWood(species, variant, folder / (name + ".png"));
        }
    }
}

}  // namespace velmora::bake
