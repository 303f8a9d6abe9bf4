/*
 * Fits canvases to the screen and lists them for drawing. createCanvas registers each in the
 * running scene, and shownCanvases lays out the active ones before it sorts them.
 */
#include "platform/ui/canvas.h"

#include "platform/core/runtime.h"
#include "platform/device.h"

namespace velmora {

float Canvas::scale() const {
    constexpr Vec2 kReference{1080, 1920}, kSmallest{1080, 1760};
    const Vec2 ratio = screenPixels() / kReference, limit = screenPixels() / kSmallest;
    // The limits can only lower the scale: at 1080 x 2400 with a match of 0.5 the mean is about
    // 1.12, but limit.x holds it at 1, so the canvas stays 1080 wide.
    return std::min(
        {std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight), limit.x, limit.y});
}

void Canvas::layOut() {
    arrange({{}, screenPixels() / scale()});
}

Canvas& createCanvas(std::string name, int sortingOrder) {
    Canvas& canvas = makeNode<Canvas>().named(std::move(name));
    canvas.sortingOrder = sortingOrder;
    std::erase(runtime().scene.canvases, nullptr);
    runtime().scene.canvases.push_back(canvas);
    return canvas;
}

std::vector<Canvas*> shownCanvases() {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : runtime().scene.canvases) {
        if (!canvas || !canvas->activeInHierarchy()) continue;
        canvas->layOut();
        shown.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the order of the scene's list.
    std::stable_sort(shown.begin(), shown.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return shown;
}

}  // namespace velmora
