#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "widgets/widgets.h"

namespace velmora {

/// An unseen node that lies over one of the player's units, so that the marker can point at it as it does at a control.
class UnitToTap : public Behaviour {
public:
    static constexpr std::string_view kName = "unitToTap";

    /// Moves to the unit nearest the middle of the screen that neither `box` nor a control of `scene` covers. The node
    /// is hidden while there is none.
    void follow(Canvas& scene, const Node& box);

private:
    void onCreate() override;

    Ref<Box> spot_;
};

}  // namespace velmora
