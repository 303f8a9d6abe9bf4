#pragma once

#include "platform/renderers.h"
#include "shell/units/unit_pictures.h"

namespace velmora {

/// What a counter shows on its base, in the chosen style. Ranks of soldiers turn with the unit. Of a pictogram only the
/// front edge does: the emblem stays upright on the screen, so that it can be read whichever way the unit faces.
class CounterFace : public SpriteRenderer {
public:
    CounterFace(Vec2 localSize, int order) : SpriteRenderer({}, localSize, order) {}

    void show(UnitType type, int stage = 0);
    void draw(DrawList& list, const Affine& placement) const override;

private:
    bool isPictogram_ = false;
    Sprite front_, emblem_;
};

}  // namespace velmora
