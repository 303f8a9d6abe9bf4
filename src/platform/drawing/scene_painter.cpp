/*
 * Builds a frame's draw list from back to front: the world through the main camera, then plain
 * screen rectangles, then the canvases. World renderers are gathered from the object tree with
 * placements already in pixels, then sorted and drawn. Without a camera, the background is black
 * and the world is skipped.
 */
#include "platform/drawing/scene_painter.h"

#include "platform/camera.h"
#include "platform/core/runtime.h"
#include "platform/device.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/fonts.h"
#include "platform/renderers.h"
#include "platform/ui/canvas.h"

namespace velmora {
namespace {

struct Visible {
    const Renderer* renderer;
    Affine placement;
};

void gather(const Object& object, const Affine& parentPlacement, float shareOfStep, std::vector<Visible>& visible) {
    // An inactive object hides its whole subtree, as the walk ends here.
    if (!object.activeSelf() || object.isNode() || (object.components().empty() && object.children().empty())) return;
    const Body* body = object.get<Body>();
    const Affine placement =
        parentPlacement * (body ? body->interpolatedPlacement(shareOfStep)
                                : Affine::of(object.localPosition(), object.localRotation(), object.localScale()));
    for (const auto& component : object.components())
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get()); renderer && renderer->isLive())
            visible.push_back({renderer, placement});
    for (const Object* child : object.children()) gather(*child, placement, shareOfStep, visible);
}

void paintWorld(DrawList& list, const Affine& view) {
    // How far the frame lies between two physics steps; bodies are drawn at that point, so they
    // move smoothly at any frame rate.
    const float shareOfStep = float(runtime().clock.unstepped / kFixedStep);
    std::vector<Visible> visible;
    for (const Object* root : runtime().scene.roots) gather(*root, view, shareOfStep, visible);
    // Stability matters: renderers of equal order keep tree order, parents before children.
    std::stable_sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
    });
    for (const Visible& item : visible) item.renderer->draw(list, item.placement);
}

}  // namespace

Affine worldToPixels(const Camera& camera) {
    const Vec2 origin = screenToPixel({});
    // Points count upwards and pixels downwards, so y is negated: on a screen 540 pixels high and
    // 1080 points high its factor is -0.5.
    const Affine toPixels{screenToPixel({1, 0}) - origin, {0, -screenPixels().y / screenSize().y}, origin};
    return toPixels * camera.screenPlacement().inverse();
}

void paintScene(DrawList& list) {
    list.reset(screenPixels());
    // Comes after the reset has dropped batches pointing to glyph pages, and before new text asks
    // for glyphs.
    runtime().assets.fonts().trim();
    const Camera* camera = mainCamera();
    list.background = camera ? camera->background : kBlack;
    if (camera) paintWorld(list, worldToPixels(*camera));
    for (const auto& [box, color] : runtime().scene.screenRects)
        list.addFrame({}, {}, Rect::between(screenToPixel(box.min), screenToPixel(box.max)), color);
    for (const Canvas* canvas : shownCanvases()) canvas->draw(list, canvas->screenPlacement(), 1);
}

}  // namespace velmora
