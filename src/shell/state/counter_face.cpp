#include "shell/state/counter_face.h"

#include "platform/drawing/draw_list.h"
#include "platform/record.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

/// How far behind the middle of the counter the emblem's own middle lies, as a share of the counter.
constexpr float kEmblemSetBack = 0.06f;
/// A little smaller than on a card, to stay within the base at any angle.
constexpr float kEmblemScale = 0.93f;

}  // namespace

void CounterFace::show(UnitType type, int stage) {
    sprite = record<UnitsSpritesReferences>().unitsSprites[type][stage];
    isPictogram_ = sprite == soldiersPicture(UnitStyle::Pictograms, type, stage);
    front_ = frontPicture(type, stage);
    emblem_ = emblemPicture(type, stage);
}

void CounterFace::draw(DrawList& list, const Affine& placement) const {
    if (!isPictogram_) return SpriteRenderer::draw(list, placement);
    const Vec2 half = size / 2.0f;
    const float setBack = kEmblemSetBack * size.y;
    list.addSprite(front_, placement, {{-half.x, half.y}, {half.x, -half.y}}, color);

    const Vec2 pixels = kEmblemScale * Vec2{length(placement.x), length(placement.y)};
    const Affine upright = Affine::of(placement.point({0, -setBack}), 0, pixels);
    list.addSprite(emblem_, upright, {{-half.x, -half.y - setBack}, {half.x, half.y - setBack}}, color);
}

}  // namespace velmora
