#pragma once

#include "platform/behaviour.h"

namespace velmora {

class Image;

/// A scale that swings between 1 and 1.5, easing towards a point just beyond each end so that it does arrive.
struct IconPulse {
    static constexpr float maxScale = 1.5f;
    static constexpr float minScale = 1;
    static constexpr float growSpeed = 0.15f;

    float currentScale = 1.2f;
    bool growing = false;

    /// Moves on by so many seconds and returns the scale.
    float step(float elapsed);
};

/// Makes its image pulse, and brighten as it grows.
class UI_IconBehaviour : public Behaviour {
public:
    /// An arrow stays opaque; anything else is a translucent glow.
    UI_IconBehaviour(Image& target, bool arrow);

private:
    void onUpdate() override;

    Ref<Image> image;
    bool isArrow;
    IconPulse pulse_;
};

/// Makes its object swell and shrink a little.
class UI_arrow : public Behaviour {
    void onUpdate() override;

    float size = 1;
    bool increasing = false;
};

}  // namespace velmora
