/*
 * Stamps trees and their shadows into a square of pixels that hold a foliage and a shade, or a
 * depth of shadow, but no colours. The constructor does all the stamping, from the smallest tree
 * to the largest, and each tree casts its shadow before its own crown is added. Afterwards the
 * pixels are only read: either turned into colours over a canvas, or into indices of a palette for
 * the PNG. In both, a shade of 0 or more means leaves, which hide whatever shadow the pixel also
 * holds.
 */
#include "bake/battle_maps/tree_layer.h"

#include <png.h>

#include <stdexcept>

#include "battle/maps/noise.h"
#include "platform/enum_array.h"

namespace velmora::bake {
namespace {

/// From the depth of a crown to its sunlit leaves.
struct Ramp {
    std::uint32_t dark;
    std::uint32_t middle;
    std::uint32_t light;
};

// Looked up by foliage, so the rows must keep the order of the enum.
constexpr EnumArray<Foliage, Ramp> kRamps{{
    {0x1e2c1c, 0x4d6a38, 0x9cae62},
    {0x26341c, 0x667f3e, 0xb8c274},
    {0x16241c, 0x3a5638, 0x849c60},
    {0x2c3828, 0x6a7e52, 0xb4be90},
    {0x322c18, 0x82763a, 0xd0bc6c},
    {0x32241a, 0x866034, 0xcc9e5a},
    {0x342c26, 0x756550, 0xbcb09a},
    {0x1a2c28, 0x5e7c70, 0xffffff},
}};

// The palette holds the shadow steps and two sets of lit colours. With eight foliages that is 16 +
// 2 * 14 * 8 = 240 entries, close to the 256 that a one-byte index can reach; raising either
// number has to respect that limit.
constexpr int kShades = 14;
constexpr int kShadowSteps = 16;
constexpr int kLitColors = kShades * toInt(Foliage::Count);

// Runs from dark to middle over the first half of the shade and from middle to light over the
// second, so 0.25 lies halfway between dark and middle.
Color foliageColor(Foliage foliage, float shade) {
    const Ramp& ramp = kRamps[foliage];
    return shade < 0.5f ? lerpClamped(Color::hex(ramp.dark), Color::hex(ramp.middle), 2 * shade)
                        : lerpClamped(Color::hex(ramp.middle), Color::hex(ramp.light), 2 * shade - 1);
}

/// A point of a crown, in units of its radius: how far inside the rim it is, and how well lit.
struct Leaves {
    float depth = -1;
    float shade = 0;
};

struct Bough {
    Vec2 centre;
    float radius = 0;
    float height = 0;
};

// Grows a ring of boughs around the rim, five raised ones nearer the middle, and a large one at
// the centre that closes the gaps between them. The random draws happen in a fixed order, so a
// tree's seed grows the same crown again.
std::vector<Bough> growBoughs(Random& random) {
    std::vector<Bough> boughs;
    for (float angle = random.range(0.0f, 40.0f); angle < 360; angle += random.range(30.0f, 52.0f)) {
        boughs.push_back({directionOf(angle) * random.range(0.52f, 0.72f), random.range(0.28f, 0.4f), 0});
    }
    for (int i = 0; i < 5; ++i) {
        boughs.push_back({random.insideUnitCircle() * 0.42f, random.range(0.3f, 0.44f), random.range(0.14f, 0.3f)});
    }
    boughs.push_back({{}, 0.5f, 0});
    return boughs;
}

/// Each bough is a ball of leaves, and the highest one is seen.
Leaves roundCrown(const std::vector<Bough>& boughs, Vec2 point) {
    Leaves leaves;
    float highest = -1;
    for (const Bough& bough : boughs) {
        const Vec2 offset = (point - bough.centre) / bough.radius;
        const float reach = length(offset);
        // Taken before the point is rejected, so that a point just outside the crown still knows
        // how near the rim is; addCrown needs that for its soft edge.
        leaves.depth = std::max(leaves.depth, (1 - reach) * bough.radius);
        if (reach >= 1) continue;
        const float height = bough.height + bough.radius * std::sqrt(1 - reach * reach);
        if (height < highest) continue;
        highest = height;
        // Light falls twice: across the bough's own ball, and across the crown as a whole. Higher
        // leaves are brighter too.
        leaves.shade = 0.34f + 0.42f * height + 0.2f * dot(offset, kSunward) + 0.2f * dot(point, kSunward);
    }
    return leaves;
}

/// Whorls of pointed branches, each smaller than the one below it.
Leaves starCrown(Vec2 point, float twist, int whorls, float notch) {
    const float reach = length(point);
    const float turn = angleOf(point) / 360 + 1;
    Leaves leaves;
    for (int whorl = 0; whorl < whorls; ++whorl) {
        // The whorls have 11, 9, 7 and 5 branches. The count must be whole, or the pattern would
        // not close where the angle wraps round.
        const float branches = float(11 - 2 * whorl);
        const float phase = turn * branches + twist * float(whorl + 1);
        const float offRib = std::abs(phase - std::floor(phase) - 0.5f) * 2;
        const float rim = (1.1f - 0.26f * float(whorl)) * (1 - notch * offRib);
        // The lowest whorl is the widest and alone decides the outline.
        if (whorl == 0) leaves.depth = (rim - reach) * 0.6f;
        // The shade stays that of the last whorl that covers the point. Outside the lowest one it
        // stays 0, but there the depth is negative and addCrown draws no leaves.
        if (reach > rim) break;
        leaves.shade =
            0.2f + 0.07f * float(whorl) + 0.3f * reach / rim - 0.1f * offRib + 0.27f * dot(normalized(point), kSunward);
    }
    return leaves;
}

}  // namespace

TreeLayer::TreeLayer(Rect area, int side, std::vector<Tree> trees)
    : area_(area), side_(side), pixelSize_(area.size().x / float(side)), pixels_(std::size_t(side * side)) {
    // The taller trees come last, and shade their neighbours.
    std::stable_sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.radius < b.radius; });
    for (const Tree& tree : trees) {
        // The shadow goes first, so that it darkens the crowns already standing there but not the
        // tree's own.
        castShadow(tree);
        addCrown(tree);
    }
}

// Visits the centres of the pixels in a square, not a circle, so the visitor has to judge the
// distance itself. Row 0 is at the top, where y is greatest, and parts beyond the layer are
// clipped.
template <class Visit>
void TreeLayer::forEachPixelNear(Vec2 centre, float radius, Visit visit) {
    const auto line = [&](float offset) { return std::clamp(int(offset / pixelSize_), 0, side_); };
    const Vec2 corner{area_.min.x, area_.max.y};
    for (int y = line(corner.y - centre.y - radius); y < line(corner.y - centre.y + radius); ++y) {
        for (int x = line(centre.x - radius - corner.x); x < line(centre.x + radius - corner.x); ++x) {
            visit(corner + Vec2{float(x) + 0.5f, -float(y) - 0.5f} * pixelSize_, pixels_[y * side_ + x]);
        }
    }
}

void TreeLayer::castShadow(const Tree& tree) {
    const Vec2 centre = tree.centre - kSunward * (tree.radius * 0.48f);
    forEachPixelNear(centre, tree.radius * 1.3f, [&](Vec2 point, Pixel& pixel) {
        const float reach = distance(point, centre) / tree.radius + 0.1f * smoothNoise(point * 11.0f);
        const float shadow = smoothRamp(1.12f, 0.66f, reach);
        // The deepest shadow wins instead of adding up, so a dense wood does not turn black.
        // Crowns that are already there are dimmed by up to 45 percent and remain crowns, since
        // their shade cannot fall below 0.
        pixel.shadow = std::max(pixel.shadow, 0.42f * shadow);
        if (pixel.shade > 0) pixel.shade *= 1 - 0.45f * shadow;
    });
}

void TreeLayer::addCrown(const Tree& tree) {
    Random random(tree.seed);
    const std::vector<Bough> boughs = growBoughs(random);
    const float twist = random.value();
    const float vigour = random.range(-0.05f, 0.08f);
    // Boughs reach at most 0.72 + 0.4 = 1.12 radii from the centre and pointed branches 1.1, so
    // 1.25 leaves some room for the ragged edge.
    forEachPixelNear(tree.centre, tree.radius * 1.25f, [&](Vec2 point, Pixel& pixel) {
        const float leaf = smoothNoise(point * 27.0f);
        // Noise shifts the sampled point by a distance in map units, which makes leaves of about
        // the same size on small and large trees.
        const Vec2 local = (point - tree.centre + Vec2{leaf, smoothNoise(point * -25.0f)} * 0.019f) / tree.radius;
        const Leaves leaves = tree.crown == Crown::Round     ? roundCrown(boughs, local)
                              : tree.crown == Crown::Pointed ? starCrown(local, twist, 4, 0.3f)
                                                             : starCrown(local, twist, 2, 0.7f);
        // The rim fades into shadow, which smooths it without needing half-clear foliage.
        const float pixelsInside = leaves.depth * tree.radius / pixelSize_;
        // Also darkens the pixel just outside the rim, which is why it comes before the return:
        // half a pixel out gives 0.3.
        pixel.shadow = std::max(pixel.shadow, 0.6f * clamp01(pixelsInside + 1));
        if (pixelsInside <= 0) return;
        pixel.foliage = tree.foliage;
        // The clamp keeps the shade from going negative, which would mean that there is no crown.
        // The last factor reaches 1 at one pixel inside the rim.
        pixel.shade = clamp01(leaves.shade + vigour + 0.11f * leaf) * std::min(1.0f, 0.55f + 0.45f * pixelsInside);
    });
}

// Takes the nearest pixel of the layer, so the canvas may have another resolution. Points beyond
// the layer read its edge.
void TreeLayer::paintOver(Canvas& canvas) const {
    canvas.repaint([&](Vec2 point, Color ground) {
        const int x = std::clamp(int((point.x - area_.min.x) / pixelSize_), 0, side_ - 1);
        const int y = std::clamp(int((area_.max.y - point.y) / pixelSize_), 0, side_ - 1);
        const Pixel& pixel = pixels_[y * side_ + x];
        return pixel.shade < 0 ? lerpClamped(ground, kShadow, pixel.shadow) : foliageColor(pixel.foliage, pixel.shade);
    });
}

void TreeLayer::savePng(const std::string& path) const {
    std::vector<std::uint8_t> palette;
    const auto addColor = [&](Color color) {
        for (const float channel : {color.r, color.g, color.b, color.a}) palette.push_back(std::uint8_t(channel * 255));
    };
    // Entry 0 is fully clear. Shadows go no deeper than 0.6, which rounds to step 10, so their
    // indices stay short of the leaf colours.
    for (int step = 0; step < kShadowSteps; ++step) addColor(kShadow.withAlpha(float(step) / kShadowSteps));
    // The second set repeats every leaf colour in the daylight just past the field's corner. That
    // one dimness serves for all trees beyond the field, as a palette has no room for a gradual
    // change.
    for (const float daylight : {1.0f, daylightAt(kField.max + 0.5f)}) {
        for (int i = 0; i < kLitColors; ++i) {
            addColor(shaded(foliageColor(Foliage(i / kShades), float(i % kShades) / (kShades - 1)), daylight));
        }
    }

    std::vector<std::uint8_t> indices;
    for (const Pixel& pixel : pixels_) {
        const int at = int(indices.size());
        const Vec2 point = Vec2{area_.min.x, area_.max.y} + Vec2{at % side_, -(at / side_)} * pixelSize_;
        // Mirrors the order in which the palette was filled. Inside the field, the third foliage
        // at shade 0.5 gives 16 + 0 + 28 + 6 = 50, as 6.5 rounds to the even 6.
        const int leaves = kShadowSteps + (kField.contains(point) ? 0 : kLitColors) + toInt(pixel.foliage) * kShades;
        indices.push_back(std::uint8_t(pixel.shade < 0 ? roundHalfEven(pixel.shadow * kShadowSteps)
                                                       : leaves + roundHalfEven(pixel.shade * (kShades - 1))));
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = png_uint_32(side_);
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = png_uint_32(palette.size() / 4);
    // A row stride of 0 tells libpng that the rows follow each other without padding.
    if (!png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, palette.data())) {
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    }
}

}  // namespace velmora::bake
