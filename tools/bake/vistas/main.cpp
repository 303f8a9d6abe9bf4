// bake_vistas NAME OUTPUT   paints the sky and the distant land of one of the menu's backdrops

#include <fmt/format.h>

#include "bake/picture_file.h"
#include "bake/vistas/painter.h"

namespace velmora::bake {
namespace {

// clang-format off
const Vista kVistas[]{
    {.name = "iberia", .eyeHeight = 0.62f, .sun = {1290, 618}, .light = {0.85f, 0.1f, 0.42f},
     .zenith = 0x16294a, .midSky = 0x5c7f9c, .horizon = 0xf7b878, .sunlight = 0xffd592, .shade = 0x5e6c94,
     .cloudCover = 0.5f, .visibility = 26, .mist = 0.3f, .hillHeight = 0.13f,
     .peaks = {{{-2.9f, 8.2f}, 2.7f, 4.0f}, {{-0.9f, 14}, 2.3f, 4.0f}, {{1.2f, 22}, 1.7f, 4.5f}, {{-7, 9}, 2.3f, 4.5f},
               {{-1.3f, 4.0f}, 0.62f, 1.5f}, {{-14, 17}, 4, 8}, {{11, 15}, 1.2f, 2.6f}, {{4.6f, 7}, 0.5f, 1.1f}},
     .water = {.offset = 59.7f, .drift = 0.04f, .halfWidth = 60, .winding = 0.25f, .color = 0x14505e},
     .grass = 0x7c8040, .dryGrass = 0xd0a660, .forest = 0x3c4a28, .rock = 0xc89a72, .woods = 0.36f, .fields = 0.3f},
    {.name = "gaul", .eyeHeight = 0.6f, .sun = {900, 540}, .light = {-0.8f, 0.15f, 0.55f},
     .zenith = 0x1d3c50, .midSky = 0x6a9aa4, .horizon = 0xe6dfb4, .sunlight = 0xfff0bc, .shade = 0x5c7c88,
     .cloudCover = 0.58f, .visibility = 17, .mist = 0.62f, .hillHeight = 0.2f,
     .peaks = {{{4.4f, 15}, 3.1f, 6}, {{-6, 17}, 2.0f, 6}, {{2.3f, 6}, 0.9f, 2.0f}, {{-3, 7}, 0.8f, 2.4f},
               {{12, 16}, 3.2f, 7}, {{-14, 18}, 2.6f, 7}, {{0, 28}, 2.4f, 8}},
     .water = {.drift = -0.05f, .halfWidth = 0.24f, .winding = 0.42f, .color = 0x4c8088},
     .grass = 0x668248, .dryGrass = 0x9c9c5c, .forest = 0x2e4c34, .rock = 0x9c9c88, .woods = 0.58f, .fields = 0.3f},
    {.name = "alps", .eyeHeight = 0.95f, .sun = {520, 560}, .light = {-0.9f, -0.12f, 0.36f},
     .zenith = 0x101c3c, .midSky = 0x44639a, .horizon = 0xe8bfae, .sunlight = 0xffcfa8, .shade = 0x6480b8,
     .cloudCover = 0.46f, .visibility = 30, .mist = 0.85f, .hillHeight = 0.24f,
     .peaks = {{{0.9f, 11}, 4.6f, 5.0f}, {{-3.3f, 13}, 3.9f, 4.6f}, {{3.2f, 7}, 2.9f, 3.2f}, {{-2.5f, 5.6f}, 1.7f, 2.5f},
               {{8, 11}, 4.2f, 5}, {{-9.5f, 11}, 3.2f, 4.5f}, {{-10, 24}, 3.4f, 8}, {{18, 20}, 5.5f, 8}, {{7, 22}, 5, 8}},
     .water = {.offset = -0.1f, .drift = -0.06f, .halfWidth = 0.12f, .winding = 0.3f, .color = 0x3c6088},
     .grass = 0x5c7058, .dryGrass = 0x98a0a0, .forest = 0x1e3834, .rock = 0x5e5c68, .woods = 0.62f, .fields = 0, .snowLine = 0.42f},
    {.name = "italy", .eyeHeight = 0.55f, .sun = {1330, 520}, .light = {0.8f, 0.1f, 0.5f},
     .zenith = 0x24406c, .midSky = 0x7c9cb4, .horizon = 0xf4d49c, .sunlight = 0xffe2a0, .shade = 0x6c7090,
     .cloudCover = 0.52f, .visibility = 22, .mist = 0.34f, .hillHeight = 0.12f,
     .peaks = {{{-4, 17}, 3.3f, 7}, {{3, 22}, 2.5f, 7}, {{-12, 16}, 3, 7}, {{14, 20}, 2.8f, 8}, {{-2.2f, 6.4f}, 0.55f, 2.2f}},
     .water = {.offset = 0.1f, .drift = 0.2f, .halfWidth = 0.05f, .winding = 0.35f, .color = 0x6c94a8},
     .grass = 0x707e40, .dryGrass = 0xcca458, .forest = 0x34502a, .rock = 0xa89878, .woods = 0.26f, .fields = 0.95f},
    {.name = "rome", .eyeHeight = 0.5f, .sun = {1215, 560}, .light = {0.6f, 0.6f, 0.4f},
     .zenith = 0x221634, .midSky = 0x8c4450, .horizon = 0xf88c48, .sunlight = 0xffc070, .shade = 0x6a4868,
     .cloudCover = 0.6f, .visibility = 12, .mist = 0.55f, .hillHeight = 0.12f,
     .peaks = {{{-5, 18}, 2.4f, 7}, {{7, 22}, 2.3f, 8}, {{-14, 17}, 2.4f, 7}, {{15, 17}, 2.2f, 7}},
     .water = {.offset = 0.25f, .drift = 0.08f, .halfWidth = 0.1f, .winding = 0.4f, .color = 0x9c5450},
     .grass = 0x707838, .dryGrass = 0xc09c50, .forest = 0x2c3824, .rock = 0x988068, .woods = 0.34f, .fields = 0.8f},
};
// clang-format on

void save(const std::vector<Vec3>& pixels, const std::string& path) {
    // RGB24 takes 32 bits per pixel, so a row is 2200 * 4 = 8800 bytes without padding. That is
    // why save can write the pixels as one unbroken run; `pixels` must hold exactly kVistaWidth *
    // kVistaHeight colours, in rows from the top.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kVistaWidth, kVistaHeight);
    auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture));
    // Lighting and canvas grain can push a channel past 1, and without the clamp it would spill
    // into the next channel's bits. The product is cut off, not rounded: 0.5 becomes 127, and 1.2
    // becomes 255.
    const auto byte = [](float channel) { return std::uint32_t(clamp01(channel) * 255); };
    // Red goes into bits 16 to 23, green into 8 to 15 and blue into 0 to 7, so the colour (1, 0.5,
    // 0) is stored as 0xff7f00.
    for (const Vec3& pixel : pixels) *out++ = byte(pixel.x) << 16 | byte(pixel.y) << 8 | byte(pixel.z);
    // The quality of 90 matters only if the path ends in .jpg; otherwise the picture is written as
    // PNG.
    savePicture(picture, path, 90);
    cairo_surface_destroy(picture);
}

}  // namespace
}  // namespace velmora::bake

// Paints the one vista whose name matches the first argument and writes it to the path in the
// second. Nothing is painted for the other vistas, and a name that matches none ends at the usage
// text with exit code 1.
int main(int count, char** arguments) {
    using namespace velmora::bake;
    for (const Vista& vista : kVistas) {
        // The count is tested first so that arguments[1] is not read when it may be missing. A
        // wrong count skips every vista and so reaches the usage text as well.
        if (count != 3 || std::string_view(arguments[1]) != vista.name) continue;
        save(paintVista(vista), arguments[2]);
        return 0;
    }
    // The names are written out by hand here and have to follow kVistas when a vista is added or
    // renamed.
    fmt::print(stderr, "usage: bake_vistas iberia|gaul|alps|italy|rome OUTPUT\n");
    return 1;
}
