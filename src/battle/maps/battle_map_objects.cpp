/*
 * Turns a map's description and pictures into objects of the battle scene: trigger areas for
 * terrain, solid edges and a border for the field, and layered pictures of ground, outlying land
 * and trees. Outlines come from the parsed map text and pictures are found by file name, both
 * through the same 0-based index. The root objects stand on kFieldCentre, so outlines in field
 * coordinates have to be shifted back by it.
 */
#include "battle/maps/battle_map_objects.h"

#include <fmt/format.h>

#include "battle/maps/battle_layers.h"
#include "battle/maps/battlefield.h"
#include "platform/files.h"
#include "platform/physics.h"
#include "platform/renderers.h"

namespace velmora {
namespace {

constexpr float kColliderTolerance = 0.06f;
/// Flanking troops and marching columns start this far outside the field.
constexpr float kApproachMargin = 1.2f;
constexpr float kEdgeThickness = 3;
constexpr float kCanopyOpacity = 0.5f;

/// Null for what is only painted.
const char* tagOf(ShapeKind kind) {
    // A marsh and a ford share one tag, so they cannot be told apart by it. A kind that falls to
    // the default gets no trigger area in makeTerrainAreas.
    switch (kind) {
        case ShapeKind::Forest: return BattleTag::Forest;
        case ShapeKind::Marsh:
        case ShapeKind::Ford: return BattleTag::LowWater;
        case ShapeKind::DeepWater: return BattleTag::DeepWater;
        case ShapeKind::Rocks: return BattleTag::Rocks;
        case ShapeKind::Wall: return BattleTag::Wall;
        case ShapeKind::InsideWalls: return BattleTag::InsideWall;
        default: return nullptr;
    }
}

/// Trees that the units under them show through: the picture is drawn solid below the units, and half clear above.
/// Once it is given a see-through colour, it is drawn just so.
class TreesRenderer : public SpriteRenderer {
public:
    explicit TreesRenderer(Sprite trees) : SpriteRenderer(std::move(trees), kPaintedField.size(), BattleOrder::Trees) {}

    // SpriteRenderer::draw is named outright, since a virtual call on this object would come
    // straight back here. Opaque trees are drawn with the canopy's half-clear colour, see-through
    // ones with their own.
    void draw(DrawList& list, const Affine& placement) const override {
        (color.a < 1 ? this : canopy_)->SpriteRenderer::draw(list, placement);
    }

private:
    class Underlay : public SpriteRenderer {
    public:
        explicit Underlay(const SpriteRenderer& trees)
            : SpriteRenderer(trees.sprite, trees.size, BattleOrder::TreesUnderUnits), trees_(trees) {}

        void draw(DrawList& list, const Affine& placement) const override {
            // The colour is read afresh at each draw, so fading the trees to 0.9, say, drops this
            // solid copy at once and leaves a single picture.
            if (trees_.color.a == 1) SpriteRenderer::draw(list, placement);
        }

    private:
        const SpriteRenderer& trees_;
    };

    void onCreate() override {
        object().add<Underlay>(*this);
        auto& canopy = object().add<SpriteRenderer>(sprite, size, sortingOrder, kWhite.withAlpha(kCanopyOpacity));
        // Switched off so that it is not drawn on its own as well; it lends TreesRenderer::draw
        // its colour. Until this method has run canopy_ is null, and opaque trees cannot be drawn
        // without it.
        canopy.setEnabled(false);
        canopy_ = &canopy;
    }

    const SpriteRenderer* canopy_ = nullptr;
};

Sprite mapPicture(int mapIndex, const char* layer) {
    // Files are numbered from 01, so index 0 with "thumb" gives battle_maps/01_thumb.
    return Sprite(fmt::format("battle_maps/{:02}_{}", mapIndex + 1, layer));
}

}  // namespace

MapDescription loadMapDescription(int mapIndex) {
    return parseMapDescription(readAssetText(fmt::format("data/battle_maps/{:02}.map", mapIndex + 1)));
}

Sprite mapThumbnail(int mapIndex) {
    return mapPicture(mapIndex, "thumb");
}

Object& makeTerrainAreas(int mapIndex, TerrainSet set) {
    const Rect reach = kField.grown(kApproachMargin);
    const MapDescription map = loadMapDescription(mapIndex);
    Object& areas = createObject("BT_TerrainTriggers", kFieldCentre);
    for (const MapShape& shape : map.shapes) {
        const char* tag = tagOf(shape.kind);
        if (!tag || (set == TerrainSet::ForestsOnly && shape.kind != ShapeKind::Forest)) continue;
        // Shapes wholly outside the reach, which runs from (-21.2, -11.2) to (1.2, 11.2), get no
        // collider.
        if (boundsOf(shape.outline).intersection(reach).empty()) continue;

        const bool isBuilt = shape.kind == ShapeKind::Wall || shape.kind == ShapeKind::InsideWalls;
        // Outlines are in field coordinates while the parent stands at (-10, 0). The child's
        // offset of (10, 0) cancels that, and the whole set can still be turned about the field's
        // centre.
        Object& area = areas.createChild(tag, -kFieldCentre);
        area.tag = tag;
        area.layer = shape.kind == ShapeKind::Wall ? PhysicsLayer::Walls : PhysicsLayer::Terrain;
        // Walls and the ground inside them keep their exact corners; natural outlines are
        // simplified first.
        area.add<Collider>(isBuilt ? shape.outline : simplified(shape.outline, kColliderTolerance, reach)).asTrigger();
    }
    return areas;
}

Object& makeFieldEdges() {
    Object& edges = createObject("BT_TerrainLimitColls", kFieldCentre);
    const Vec2 half = kField.size() / 2.0f;
    const Vec2 outer = half + kEdgeThickness;
    // Top, bottom, left and right, relative to the centre. With half at 10 and outer at 13, the
    // top box runs from (-13, 10) to (13, 13). The boxes overlap at the corners, which leaves no
    // gap there.
    for (const Rect& box : {Rect{{-outer.x, half.y}, outer}, Rect{-outer, {outer.x, -half.y}},
                            Rect{-outer, {-half.x, outer.y}}, Rect{{half.x, -outer.y}, outer}}) {
        Object& edge = edges.createChild("Edge");
        edge.layer = PhysicsLayer::MapEdge;
        edge.add<Collider>(box);
    }
    return edges;
}

// Each side overshoots by one corner, so that the four interlock.
void makeFieldBorder() {
    constexpr float kWidth = 0.25f;
    constexpr int kStripsPerSide = 4;
    Object& centre = createObject("FieldBorder", kFieldCentre);
    const float half = kField.size().x / 2;
    // Four strips share 20.25 units, 5.0625 each. The first starts at -10 and the last ends at
    // 10.25, past one corner; the quarter turns cover the other three.
    const float length = (2 * half + kWidth) / kStripsPerSide;
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Object& side = centre.createChild("Border", {}, angle);
        for (int strip = 0; strip < kStripsPerSide; ++strip)
            addSprite(side, "Strip", Sprite("effects/field_border"), {length, kWidth}, BattleOrder::Ground + 1,
                      {(float(strip) + 0.5f) * length - half, half + kWidth / 2});
    }
}

void addLandBeyond(Object& centre, const Sprite& surround) {
    const Vec2 size = kPaintedSurround.size();
    for (int column = -1; column <= 1; ++column) {
        for (int row = -1; row <= 1; ++row) {
            // The caller draws the middle picture itself.
            if (column == 0 && row == 0) continue;
            // A negative size mirrors the picture on that axis, so that each edge meets its own
            // reflection. The corner copies are mirrored both ways.
            const Vec2 mirrored{column == 0 ? size.x : -size.x, row == 0 ? size.y : -size.y};
            addSprite(centre, "Beyond", surround, mirrored, BattleOrder::Surround, Vec2(column, row) * size);
        }
    }

    // The shade deepens from the surround's edge outwards; coarse pixels are enough for so soft a change.
    constexpr int kShadePixels = 96;
    // The shade spans three surrounds each way, 126 units, at 1.3125 units a pixel.
    const float pixel = 3 * size.x / float(kShadePixels);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(kShadePixels * kShadePixels) * 4);
    for (int y = 0; y < kShadePixels; ++y) {
        for (int x = 0; x < kShadePixels; ++x) {
            // Pixel rows run downwards.
            const Vec2 offset{(float(x) + 0.5f) * pixel - 1.5f * size.x, 1.5f * size.y - (float(y) + 0.5f) * pixel};
            const float shade = shadeBeyondSurround(kPaintedSurround.centre() + offset);
            // Black, with the shade as its opacity. Adding 0.5 rounds instead of cutting off: the
            // deepest shade, 0.72, comes to 183.6 and is stored as 184.
            rgba.insert(rgba.end(), {0, 0, 0, std::uint8_t(shade * 255 + 0.5f)});
        }
    }
    // One step above the surround, the shade covers the mirrored copies yet stays below the ground
    // picture.
    addSprite(centre, "Shade", Sprite::fromPixels(kShadePixels, kShadePixels, std::move(rgba)), 3.0f * size,
              BattleOrder::Surround + 1);
}

SpriteRenderer& makeGroundPicture(int mapIndex, Sprite ground) {
    Object& object = createObject("battleMap", kFieldCentre);
    const Sprite surround = mapPicture(mapIndex, "surround");
    addSprite(object, "Surround", surround, kPaintedSurround.size(), BattleOrder::Surround);
    addLandBeyond(object, surround);
    return object.add<SpriteRenderer>(std::move(ground), kPaintedField.size(), BattleOrder::Ground);
}

SpriteRenderer& makeTreesPicture(Sprite trees) {
    return createObject("battleMapTrees", kFieldCentre).add<TreesRenderer>(std::move(trees));
}

}  // namespace velmora
