#pragma once

#include "platform/object.h"

namespace velmora {

class ArrowRenderer;

/// The arrow from the selected unit to where it is heading.
class OrderArrow : public Component {
public:
    void ShowArrow(Vec2 startPoint, Vec2 endPoint);
    void HideArrow() { object().setActive(false); }

private:
    void onCreate() override;

    Ref<ArrowRenderer> arrowShape;
    Ref<ArrowRenderer> shadow_;
};

}  // namespace velmora
