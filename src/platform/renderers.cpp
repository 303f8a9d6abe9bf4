#include "platform/renderers.h"

#include "platform/core/runtime.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/text_block.h"

namespace velmora {
namespace {

constexpr int kCurveSteps = 8;
constexpr float kWorldTextSize = 100;

/// A box of the world's kind, where y runs upwards, with the picture's top left corner first.
Rect uprightBox(Vec2 bottomLeft, Vec2 size) {
    return {{bottomLeft.x, bottomLeft.y + size.y}, {bottomLeft.x + size.x, bottomLeft.y}};
}

/// A Catmull-Rom curve through the points.
std::vector<Vec2> curveThrough(const std::vector<Vec2>& points) {
    const auto point = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
    std::vector<Vec2> curve;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        for (int step = 0; step < kCurveSteps; ++step) {
            const float t = float(step) / kCurveSteps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

void addBand(DrawList& list, Vec2 a, Vec2 b, Vec2 c, Vec2 d, std::array<Color, 4> colors) {
    list.addTriangle({a, b, c}, {colors[0], colors[1], colors[2]});
    list.addTriangle({a, c, d}, {colors[0], colors[2], colors[3]});
}

/// Fades out over a pixel to the right of the line from a to b.
void addSoftEdge(DrawList& list, Vec2 a, Vec2 b, Color atA, Color atB) {
    const Vec2 out = rotated(normalized(b - a), -90) * 1.5f;
    addBand(list, a, b, b + out, a + out, {atA, atB, kTransparent, kTransparent});
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite picture, Vec2 localSize, int order, Color tint)
    : sprite(std::move(picture)), size(localSize) {
    sortingOrder = order;
    color = tint;
}

void SpriteRenderer::draw(DrawList& list, const Affine& placement) const {
    const Sprite& shown = frames.empty() ? sprite : frames[std::size_t(gameTime() * framesPerSecond) % frames.size()];
    const Vec2 seen{flipX ? -size.x : size.x, tilt == 0 ? size.y : size.y * std::cos(tilt / kDegreesPerRadian)};
    list.addSprite(shown, placement, uprightBox(-pivot * seen, seen), color, {{0, 0}, {1, 1}}, additive);
}

SpriteRenderer& addSprite(Object& parent, std::string name, Sprite sprite, Vec2 size, int sortingOrder,
                          Vec2 localPosition) {
    return parent.createChild(std::move(name), localPosition)
        .add<SpriteRenderer>(std::move(sprite), size, sortingOrder);
}

CellGrid::CellGrid(float cellSize, Cell first, Cell last, Sprite tile)
    : cellSize_(cellSize), first_(first), last_(last), tile_(std::move(tile)) {}

Vec2 CellGrid::cellCentre(Cell cell) const {
    return object().transformPoint((Vec2(cell.x, cell.y) + 0.5f) * cellSize_);
}

Cell CellGrid::worldToCell(Vec2 worldPoint) const {
    const Vec2 local = object().inverseTransformPoint(worldPoint) / cellSize_;
    return {int(std::floor(local.x)), int(std::floor(local.y))};
}

bool CellGrid::hasTile(Cell cell) const {
    return cell.x >= first_.x && cell.x <= last_.x && cell.y >= first_.y && cell.y <= last_.y;
}

void CellGrid::draw(DrawList& list, const Affine& placement) const {
    for (int y = first_.y; y <= last_.y; ++y)
        for (int x = first_.x; x <= last_.x; ++x)
            list.addSprite(tile_, placement, uprightBox(Vec2(x, y) * cellSize_, Vec2(cellSize_)), color);
}

void ArrowRenderer::draw(DrawList& list, const Affine& placement) const {
    if (points.size() < 2) return;
    std::vector<Vec2> curve = curveThrough(points);
    for (Vec2& point : curve) point = placement.point(point);
    const float scale = length(placement.x);
    const Vec2 tip = curve.back();
    const float head = std::min(headSize * scale, distance(curve.front(), tip));
    if (head > 0) {
        while (curve.size() > 1 && distance(curve.back(), tip) < head) curve.pop_back();
        const Vec2 forward = normalized(tip - curve.back());
        const Vec2 neck = tip - forward * head, barb = rotated(forward, -90) * head * 0.55f;
        if (distance(curve.back(), neck) > 1) curve.push_back(neck);
        const std::array<Vec2, 3> corners{neck + barb, tip, neck - barb};
        list.addTriangle(corners, {color, color, color});
        for (int i = 0; i < 3; ++i) addSoftEdge(list, corners[i], corners[(i + 1) % 3], color, color);
    }

    const int last = int(curve.size()) - 1;
    const auto side = [&](int i) {
        return rotated(normalized(curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)]), -90) * width * scale /
               2.0f;
    };
    const auto shade = [&](int i) {
        return color.withAlpha(color.a * lerpClamped(tailOpacity, 1.0f, float(i) / float(last)));
    };
    for (int i = 0; i < last; ++i) {
        const Vec2 a = curve[i] + side(i), b = curve[i + 1] + side(i + 1);
        const Vec2 c = curve[i + 1] - side(i + 1), d = curve[i] - side(i);
        addBand(list, a, b, c, d, {shade(i), shade(i + 1), shade(i + 1), shade(i)});
        addSoftEdge(list, a, b, shade(i), shade(i + 1));
        addSoftEdge(list, c, d, shade(i + 1), shade(i));
    }
}

WorldText::WorldText(const std::string& text, float height, int order, Color tint)
    : height_(height), block_(std::make_unique<TextBlock>()) {
    sortingOrder = order;
    color = tint;
    block_->editStyle() = {.size = kWorldTextSize, .align = 0.5f};
    setText(text);
}

WorldText::~WorldText() = default;

void WorldText::setText(const std::string& text) {
    block_->setText(text);
}

Vec2 WorldText::size() const {
    return block_->measure(TextBlock::kUnlimited) * height_ / kWorldTextSize;
}

void WorldText::draw(DrawList& list, const Affine& placement) const {
    const Vec2 extent = size();
    const float reach = length(placement.vector(extent));
    if (!list.clip.grown(reach).contains(placement.origin)) return;
    const float scale = height_ / kWorldTextSize;
    block_->fitInto(extent / scale + 1.0f);
    block_->draw(list, placement * Affine::of(extent * Vec2(-0.5f, 0.5f), 0, {scale, -scale}), color,
                 outline.withAlpha(outline.a * color.a), TextBlock::Motion::Free);
}

void Utils::DrawScreenRect(Rect rect, Color color) {
    runtime().scene.screenRects.emplace_back(rect, color);
}

}  // namespace velmora
