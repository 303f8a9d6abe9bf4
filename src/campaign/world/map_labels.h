#pragma once

#include "platform/renderers.h"
#include "widgets/localized.h"

namespace velmora {

// Names written on the campaign map. They follow the interface's language.

/// A name in ink on a parchment ribbon.
void addNamePlate(Object& parent, Localized name, Vec2 localPosition);
/// A name in light, outlined type of that height.
void addOverlayName(Object& parent, Localized name, Vec2 localPosition, float height, Color colour);
/// The ribbon of the name plate among the object's children, in world units; empty if it has none.
Rect namePlateArea(const Object& parent);

}  // namespace velmora
