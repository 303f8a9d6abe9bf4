#pragma once

#include <span>
#include <string_view>

#include "campaign/screens/pulsing.h"
#include "widgets/widgets.h"

namespace velmora {

/// The first of the named nodes that is shown, or null.
Node* firstShown(std::span<const std::string_view> names);
/// The first of the named nodes that is shown and that nothing else covers, or null: what a finger can reach.
Node* firstReachable(std::span<const std::string_view> names);

/// Outlines a control and points at it with an arrow in a pulsing glow. Add it to the layer on which it is to draw.
class MarkerBehaviour : public Behaviour {
public:
    static constexpr float kPointerSize = 88;

    /// The control to follow, or null for none.
    Ref<Node> target;

    /// Moves to where the target is now. `canvas` is the marker's own.
    void follow(const Canvas& canvas);

private:
    void onCreate() override;

    Ref<Box> outline_;
    Ref<Box> pointer_;
    Ref<Image> image;
    IconPulse pulse_;
};

}  // namespace velmora
