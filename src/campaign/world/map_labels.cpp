/*
 * Puts names on the campaign map and rewrites them when the interface language changes. The
 * functions add a WorldText to a child object, with a behaviour that watches the language; the
 * plain label changes only its text, while the name plate also resizes its ribbon. namePlateArea
 * finds a plate again by its child's name, so "NamePlate" must be the same there and in
 * addNamePlate.
 */
#include "campaign/world/map_labels.h"

#include "campaign/world/map_pictures.h"
#include "platform/behaviour.h"
#include "widgets/theme.h"

namespace velmora {
namespace {

class MapLabel : public Behaviour {
public:
    MapLabel(Localized name, WorldText& text) : text_(text), name_(name) {}

protected:
    virtual void fitToText() {}

    Ref<WorldText> text_;

private:
    void onUpdate() override {
        // Stores the current language and compares the former one with it, so the rest runs just
        // once per change.
        if (std::exchange(language_, interfaceLanguage()) == interfaceLanguage()) return;
        text_->setText(name_);
        fitToText();
    }

    Localized name_;
    Language language_ = interfaceLanguage();
};

class NamePlate : public MapLabel {
public:
    static constexpr float kTypeHeight = 0.118f;
    using MapLabel::MapLabel;

    static constexpr float kHeight = 0.2f;
    static constexpr float kEndWidth = kHeight * 40 / 68;

private:
    /// The ends lie over the middle by this much, so that no gap shows.
    static constexpr float kOverlap = 0.006f;

    void onCreate() override {
        middle_ = addPiece("campaign/plate_middle");
        left_ = addPiece("campaign/plate_end");
        right_ = addPiece("campaign/plate_end");
        right_->flipX = true;
        fitToText();
    }

    SpriteRenderer& addPiece(const char* picture) {
        return addSprite(object(), "Ribbon", Sprite(picture), {kEndWidth, kHeight}, MapOrder::Names - 1);
    }

    // The middle takes the text's width and the ends sit outside it. For a width of 1, with
    // kEndWidth about 0.118, the ends are centred 0.559 - 0.006 = 0.553 to either side.
    void fitToText() override {
        const float width = text_->size().x, drop = -0.012f;
        middle_->size.x = width;
        middle_->object().setLocalPosition({0, drop});
        const float end = (width + kEndWidth) / 2 - kOverlap;
        left_->object().setLocalPosition({-end, drop});
        right_->object().setLocalPosition({end, drop});
    }

    Ref<SpriteRenderer> middle_, left_, right_;
};

}  // namespace

void addNamePlate(Object& parent, Localized name, Vec2 localPosition) {
    Object& plate = parent.createChild("NamePlate", localPosition);
    // The text is added first because NamePlate measures it in onCreate.
    plate.add<NamePlate>(name, plate.add<WorldText>(name, NamePlate::kTypeHeight, MapOrder::Names, theme::kInk));
}

void addOverlayName(Object& parent, Localized name, Vec2 localPosition, float height, Color colour) {
    Object& label = parent.createChild("Name", localPosition);
    WorldText& text = label.add<WorldText>(name, height, MapOrder::Overlays, colour);
    text.outline = theme::kWell;
    label.add<MapLabel>(name, text);
}

Rect namePlateArea(const Object& parent) {
    for (const Object* child : parent.children()) {
        const WorldText* text = child->name == "NamePlate" ? child->get<WorldText>() : nullptr;
        // A hidden plate is passed over, so it takes up no area.
        if (!text || !child->activeInHierarchy()) continue;
        const Vec2 half{text->size().x / 2 + NamePlate::kEndWidth, NamePlate::kHeight / 2};
        return Rect::between(child->transformPoint(-half), child->transformPoint(half));
    }
    return {};
}

}  // namespace velmora
