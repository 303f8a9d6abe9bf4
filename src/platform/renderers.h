#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/sprite.h"

namespace velmora {

class DrawList;

/// Draws something in the world at its object's placement. Higher sorting orders lie on top; equal ones are drawn in
/// the order of the hierarchy.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    Color color = kWhite;  ///< Multiplies the picture.

    /// `placement` leads from the object's own space to the screen's pixels.
    virtual void draw(DrawList& list, const Affine& placement) const = 0;
};

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer(Sprite picture, Vec2 localSize, int order = 0, Color tint = kWhite);

    Sprite sprite;
    Vec2 size;               ///< In the object's own units, whatever the picture's pixels.
    Vec2 pivot{0.5f, 0.5f};  ///< The point of the picture that lies on the object; (0.5, 0) is the middle of its foot.
    float tilt = 0;          ///< Degrees out of the ground about its x axis: at 90 it stands upright and is not seen.
    bool flipX = false;
    bool additive = false;  ///< Adds light instead of covering.

    /// A simple animation: while there are frames they are shown in a loop, in game time, in place of `sprite`.
    std::vector<Sprite> frames;
    float framesPerSecond = 8;

    void draw(DrawList& list, const Affine& placement) const override;
};

/// A large picture that holds its pixels only while the camera shows it or is about to, and then only in the copy that
/// is as sharp as the view needs. `copies` runs from the sharpest, each half as sharp as the one before. Where the
/// pictures in `coveredBy` hide it from the view it is neither held nor drawn.
class StreamedPicture : public Renderer {
public:
    StreamedPicture(std::vector<Sprite> sharpestFirst, Vec2 localSize, int order = 0);

    std::vector<Sprite> copies;
    Vec2 size;  ///< Centred on the object, which is neither turned nor scaled.
    std::vector<Ref<StreamedPicture>> coveredBy;

    void draw(DrawList& list, const Affine& placement) const override;

private:
    void onDisable() override { releaseAllBut(copies.size()); }
    void releaseAllBut(std::size_t kept) const;
    /// Whether the pictures that may cover it leave some of this part of the world, given in its own space, bare.
    bool isBareIn(const Rect& area) const;

    mutable Vec2 sharpest_;          ///< The sharpest copy's pixels, once known.
    mutable std::size_t shown_ = 0;  ///< The copy drawn in the last frame, or none.
    mutable bool hasFetched_ = false;
};

/// Makes a child object that shows a sprite.
SpriteRenderer& addSprite(Object& parent, std::string name, Sprite sprite, Vec2 size, int sortingOrder,
                          Vec2 localPosition = {});

struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Cell&) const = default;
};

/// An endless grid of square cells, with cell (0, 0) up and right of its object, and a block of them tiled.
class CellGrid : public Renderer {
public:
    /// The tiles run from `first` to `last`, both included.
    CellGrid(float cellSize, Cell first, Cell last, Sprite tile);

    Vec2 cellCentre(Cell cell) const;
    Cell worldToCell(Vec2 worldPoint) const;
    bool hasTile(Cell cell) const;

    void draw(DrawList& list, const Affine& placement) const override;

private:
    float cellSize_;
    Cell first_;
    Cell last_;
    Sprite tile_;
};

/// A soft-edged ribbon along a smooth curve through the points, with an arrowhead at the last.
class ArrowRenderer : public Renderer {
public:
    std::vector<Vec2> points;  ///< In the object's own space.
    float width = 0.15f;
    float headSize = 0.4f;     ///< 0 for a plain line.
    float tailOpacity = 0.3f;  ///< The ribbon fades to this towards its start.

    void draw(DrawList& list, const Affine& placement) const override;
};

class TextBlock;

/// A line of rich text in the world, centred on its object, such as a town's name.
class WorldText : public Renderer {
public:
    /// `height` is the size of the type in the object's own units.
    WorldText(const std::string& text, float height, int order = 0, Color tint = kWhite);
    ~WorldText() override;

    Color outline = kTransparent;

    void setText(const std::string& text);
    /// The text's extent in the object's own units.
    Vec2 size() const;

    void draw(DrawList& list, const Affine& placement) const override;

private:
    float height_;
    std::unique_ptr<TextBlock> block_;
};

/// Boxes drawn over the field by a gesture.
struct Utils {
    /// Fills a box of the screen, over the world and under the interface, in this frame only.
    static void DrawScreenRect(Rect rect, Color color);
    /// The box that two screen points span, whichever corners they are.
    static Rect GetScreenRect(Vec2 screenPos1, Vec2 screenPos2) { return Rect::between(screenPos1, screenPos2); }
};

}  // namespace velmora
