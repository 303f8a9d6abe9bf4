#include "platform/renderers.h"

#include "platform/core/host.h"
#include "platform/core/runtime.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/text_block.h"
#include "platform/drawing/texture.h"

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

/// A picture is read ahead once it comes this close to the screen, as a share of the screen's size, and let go beyond
/// more than twice that.
constexpr float kReadAheadReach = 0.1f;
constexpr float kReleaseReach = 0.25f;
/// The same as the draw list's choice between a texture's reduced copies.
constexpr float kMostTexelsPerPixel = 1.9f;

Rect grownByShare(const Rect& box, float share) {
    return box.grown(std::max(box.size().x, box.size().y) * share);
}

/// The part of the screen's pixels, grown by a share of its size, in the space that `placement` leads from.
Rect seenIn(const DrawList& list, const Affine& placement, float share) {
    const Rect screen = grownByShare(list.clip, share);
    const Affine back = placement.inverse();
    const Vec2 a = back.point(screen.min), b = back.point(screen.max);
    const Vec2 c = back.point({screen.min.x, screen.max.y}), d = back.point({screen.max.x, screen.min.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

Texture* textureOf(const Sprite& sprite) {
    return sprite && sprite.data()->texture ? sprite.data()->texture.get() : nullptr;
}

/// Whether a copy can be read now: its file is known and at hand, and it has not failed to read. In a browser the
/// reduced copies are still on their way in the scene's first moments.
bool isAtHand(const Sprite& copy) {
    const Texture* texture = textureOf(copy);
    return texture && texture->fetch() && !texture->failed();
}

/// Reads the texture in the background where there are threads, and has the window take it when it is done. Where
/// reading holds up the frame, only one picture that is not yet on the screen is read in each.
bool readAhead(Texture& texture, bool isShown) {
    if (texture.isRead()) return true;
    static std::uint64_t lastReadInFrame = 0;
    if (!isShown && host::backgroundPolicy() == std::launch::deferred &&
        std::exchange(lastReadInFrame, runtime().clock.frame) == runtime().clock.frame)
        return false;
    if (!texture.readAhead()) return false;
    if (!texture.failed() && runtime().assets.onPictureRead) runtime().assets.onPictureRead(texture);
    return true;
}

}  // namespace

StreamedPicture::StreamedPicture(std::vector<Sprite> sharpestFirst, Vec2 localSize, int order)
    : copies(std::move(sharpestFirst)), size(localSize), shown_(copies.size()) {
    sortingOrder = order;
}

void StreamedPicture::releaseAllBut(std::size_t kept) const {
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (Texture* texture = textureOf(copies[i]); texture && i != kept) texture->release();
}

bool StreamedPicture::isBareIn(const Rect& area) const {
    const Rect own = area.intersection({-size / 2.0f, size / 2.0f});
    if (own.empty()) return false;
    std::vector<Rect> covers;
    float step = std::max(own.size().x, own.size().y);
    for (const Ref<StreamedPicture>& cover : coveredBy) {
        if (!cover || !cover->isLive()) continue;
        const Vec2 centre = cover->object().position() - object().position();
        covers.push_back({centre - cover->size / 2.0f, centre + cover->size / 2.0f});
        step = std::min({step, cover->size.x / 2, cover->size.y / 2});
    }
    // A bare patch is as large as a cover, so points this close, with the edges and corners, find any.
    const int columns = int(std::ceil(own.size().x / step)), rows = int(std::ceil(own.size().y / step));
    for (int column = 0; column <= columns; ++column)
        for (int row = 0; row <= rows; ++row) {
            const Vec2 point = glm::min(own.min + Vec2(column, row) * step, own.max);
            if (std::none_of(covers.begin(), covers.end(), [&](const Rect& cover) { return cover.contains(point); }))
                return true;
        }
    return false;
}

void StreamedPicture::draw(DrawList& list, const Affine& placement) const {
    if (copies.empty()) return;
    const Rect box = uprightBox(-size / 2.0f, size);
    if (!list.readsPictures) return list.addSprite(copies.front(), placement, box, color);
    // Whatever was not fetched with the scene comes in the background, so that far views find it at hand.
    if (!std::exchange(hasFetched_, true))
        for (const Sprite& copy : copies)
            if (const Texture* texture = textureOf(copy)) texture->fetch();

    const Rect own{-size / 2.0f, size / 2.0f};
    const bool isNear = !seenIn(list, placement, kReadAheadReach).intersection(own).empty() &&
                        (coveredBy.empty() || isBareIn(seenIn(list, placement, kReadAheadReach)));
    const bool isShown = !seenIn(list, placement, 0).intersection(own).empty() &&
                         (coveredBy.empty() || isBareIn(seenIn(list, placement, 0)));
    if (!isShown) shown_ = copies.size();
    if (!isNear) {
        const bool isFar = seenIn(list, placement, kReleaseReach).intersection(own).empty() ||
                           (!coveredBy.empty() && !isBareIn(seenIn(list, placement, kReleaseReach)));
        if (isFar) releaseAllBut(copies.size());
        return;
    }

    // Each copy is half as sharp as the one before, so the copy wanted is the reduced level that the sharpest would
    // be drawn at. The sharpest's size is known once any copy has been read, which the coarsest at hand soon is.
    for (std::size_t i = 0; i < copies.size() && sharpest_.x <= 0; ++i)
        if (const Texture* texture = textureOf(copies[i]); texture && texture->isRead() && !texture->failed())
            sharpest_ = texture->size() * float(1 << i);
    if (sharpest_.x <= 0) {
        std::size_t known = copies.size() - 1;
        while (known > 0 && !isAtHand(copies[known])) --known;
        Texture* coarsest = textureOf(copies[known]);
        if (!coarsest || !coarsest->prepare()) return;
        sharpest_ = coarsest->size() * float(1 << known);
    }
    const Vec2 a = placement.point(box.min), b = placement.point({box.max.x, box.min.y});
    const Vec2 d = placement.point({box.min.x, box.max.y});
    float density = std::min(sharpest_.x / distance(a, b), sharpest_.y / distance(a, d));
    std::size_t wanted = 0;
    for (; density > kMostTexelsPerPixel && wanted + 1 < copies.size(); density /= 2) ++wanted;
    // A copy that is not at hand leaves the view to a sharper one rather than to a gap.
    while (wanted > 0 && !isAtHand(copies[wanted])) --wanted;

    Texture* chosen = textureOf(copies[wanted]);
    if (!chosen || (!readAhead(*chosen, isShown) && !isShown)) return;
    // Until it is read, the copy that the player saw in the last frame stands in; with none, it is read at once.
    if (!chosen->isRead() && shown_ < copies.size()) {
        if (const Texture* last = textureOf(copies[shown_]); last && last->isRead() && !last->failed())
            return list.addSprite(copies[shown_], placement, box, color);
    }
    releaseAllBut(wanted);
    shown_ = isShown ? wanted : copies.size();
    if (isShown) list.addSprite(copies[wanted], placement, box, color);
}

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
