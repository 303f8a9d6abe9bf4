#pragma once

#include "platform/ui/node.h"

namespace velmora {

/// A stack that covers the screen, drawn over the world. Its units are those of a 1080 x 1920 screen. Whatever the
/// screen and the match, it is at least 1080 wide and 1760 high.
class Canvas : public Styled<Canvas> {
public:
    /// Canvases with higher orders lie on top.
    int sortingOrder = 0;
    /// Whether the scale follows the screen's width (0), its height (1) or a mean of the two.
    float matchWidthOrHeight = 0.5f;

    /// Screen pixels per canvas unit.
    float scale() const;
    void layOut();
    /// From canvas units to the screen's pixels.
    Affine screenPlacement() const { return Affine::of({}, 0, Vec2(scale())); }
};

Canvas& createCanvas(std::string name, int sortingOrder = 0);

/// The active canvases, laid out, from the bottom up.
std::vector<Canvas*> shownCanvases();

}  // namespace velmora
