/*
 * Paints a moving backdrop in three layers that sway by different amounts, with an army and mist
 * banks passing along the near one. show picks a stage and buildStage creates its pictures, the
 * first time at once and later behind a short darkening. onUpdate then places everything from the
 * clock alone, so no position is carried from frame to frame. setOut adds a slow zoom that ends in
 * black. onCreate has to come before show, because the stages are built inside the layers it
 * makes.
 */
#include "shell/loader/backdrop.h"

#include <string_view>

#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/renderers.h"
#include "shell/state/mm_animation_position.h"

// Lengths here are the vista's pixels, from the middle of the backdrop with y upwards.

namespace velmora {
namespace {

struct Stage {
    const char* name;
    Color mist;
    Color army;
    bool hasMiddleGround = false;
};

constexpr Stage kStages[kMenuBackdropCount]{
    {"iberia", Color::hex(0xffd8a0, 0.55f), kWhite, true},
    {"gaul", Color::hex(0xe4ecd0, 0.8f), Color::hex(0xe8f4e8)},
    {"alps", Color::hex(0xd4dcf4, 0.95f), Color::hex(0xd8e0ff)},
    {"italy", Color::hex(0xffe4b0, 0.55f), kWhite},
    {"rome", Color::hex(0xf09858, 0.6f), Color::hex(0xffd0b8), true},
};

// Sorting orders from back to front. The hillside comes after legs and bodies and so hides the
// feet behind its crest, and the darkness covers everything.
enum Order { kFar, kMiddle, kMist, kLegs, kBodies, kNear, kDarkness };

/// The part of the pictures that is always painted, however the layers sway.
constexpr Vec2 kPaintedArea{2040, 1440};
constexpr float kPixelsPerUnit = 100;
constexpr float kSway = 34;
constexpr float kSwayPeriod = 70;
constexpr float kDepartureZoom = 0.22f;
constexpr float kChangeTime = 0.3f;

/// The hillside's crest, as its pictures draw it.
constexpr float kCrestHeight = -238;
constexpr float kCrestSlope = 0.06f;

constexpr float kRoadLength = 2500;
constexpr float kMarchSpeed = 15;
constexpr float kLegSwing = 17;
constexpr int kMistBanks = 9;
constexpr float kMistSpeed = -9;

struct Figure {
    char letter;
    const char* body;
    Vec2 size;
    /// Where the hips are in the body's picture, from its bottom left.
    Vec2 hips;
    const char* leg;
    Vec2 legSize;
    /// How far apart the fore and hind legs stand; 0 for a man.
    float wheelbase;
    /// Its room in the column.
    float length;
};

// The first entry's length also serves as the width of a gap in the column.
constexpr Figure kFigures[]{
    {'i', "spearman", {60, 90}, {30, 10}, "man_leg", {20, 34}, 0, 25},
    {'T', "standard", {60, 120}, {30, 10}, "man_leg", {20, 34}, 0, 46},
    {'h', "rider", {120, 120}, {60, 18}, "horse_leg", {20, 44}, 46, 104},
    {'E', "elephant", {210, 210}, {76, 54}, "elephant_leg", {36, 72}, 74, 235},
};

/// The column from its rear to its head; a blank is a gap.
constexpr std::string_view kColumn = "iiiiT hh E iiiiiT E iiiiiiT hT E iiiiiT hh iiiiiT E iii ";

/// Wraps a distance along the road into the stretch round the middle of the picture.
float alongRoad(float travelled) {
    // The result lies from -1250 up to but not including 1250. For 1300 the floor is 1, which
    // gives -1200, so whatever leaves on the right comes back on the left.
    return travelled - kRoadLength * std::floor(travelled / kRoadLength + 0.5f);
}

float crestAt(float x) {
    return kCrestHeight + kCrestSlope * x;
}

}  // namespace

Backdrop::Backdrop(Camera& camera) : camera_(camera) {}

void Backdrop::onCreate() {
    far_ = object().createChild("far");
    middle_ = object().createChild("middle");
    near_ = object().createChild("near");
    // Hangs on the backdrop itself rather than on a layer, so it survives when buildStage empties
    // the layers.
    darkness_ = addSprite(object(), "darkness", Sprite::white(), kPaintedArea * 2.0f, kDarkness);
    darkness_->color = kTransparent;
}

void Backdrop::show(int stage) {
    if (stage < 0 || stage >= kMenuBackdropCount || stage == stage_) return;
    // stage_ changes at once, while the pictures follow when the screen is dark. If another stage
    // is asked for during the darkening, the routine starts afresh and only the latest one is
    // built.
    const bool isFirst = std::exchange(stage_, stage) < 0;
    if (isFirst) return buildStage();
    change_.stop();
    change_ = startRoutine(changeStage());
}

void Backdrop::setOut(int stage, float duration) {
    show(stage);
    startRoutine(animate(duration, [this](float share) { departure_ = share; }));
}

Routine Backdrop::changeStage() {
    // Taking the larger value avoids a flash of light when a change interrupts another: from 0.7
    // the darkness stays at 0.7 until the new share passes it.
    co_await animate(kChangeTime, [this](float share) { changeDarkness_ = std::max(changeDarkness_, share); });
    buildStage();
    co_await animate(kChangeTime, [this](float share) { changeDarkness_ = 1 - share; });
}

void Backdrop::buildStage() {
    const Stage& stage = kStages[stage_];
    const auto picture = [&](const char* layer) { return Sprite(std::string("backdrops/") + stage.name + layer); };
    // The marchers and mist banks are children of these layers, so army_ and mists_ must both be
    // refilled before march runs again.
    for (Object* layer : {far_.get(), middle_.get(), near_.get()}) layer->destroyChildren();
    addSprite(*far_, "vista", picture("_far"), {2200, 1200}, kFar, {0, 150});
    if (stage.hasMiddleGround) addSprite(*middle_, "landmark", picture("_middle"), {1400, 400}, kMiddle, {0, 45});
    addSprite(*near_, "hillside", picture("_near"), {2200, 1000}, kNear, {0, -250});

    mists_.clear();
    for (int bank = 0; bank < kMistBanks; ++bank) {
        SpriteRenderer& mist =
            addSprite(*near_, "mist", Sprite("parade/mist"), {900, 190.0f + float(bank % 3) * 40}, kMist);
        mist.color = stage.mist;
        mist.flipX = bank % 2 == 1;
        mists_.emplace_back(mist.object());
    }
    buildArmy(stage.army);
    // Puts the new pieces in place straight away, before they can be seen where they were created.
    onUpdate();
}

// Walks the column from its rear, adding up each figure's length, so `distance` is where the next
// one begins. Letters without a figure leave a gap of 25.
void Backdrop::buildArmy(Color tint) {
    army_.clear();
    float distance = 0;
    for (char letter : kColumn) {
        const Figure* figure = std::find_if(std::begin(kFigures), std::end(kFigures),
                                            [=](const Figure& each) { return each.letter == letter; });
        if (figure == std::end(kFigures)) {
            distance += kFigures[0].length;
            continue;
        }
        Object& marcher = near_->createChild(figure->body);
        const auto addPart = [&](const char* part, Vec2 size, Order order, Vec2 place, Vec2 pivot) -> Object& {
            SpriteRenderer& sprite =
                addSprite(marcher, part, Sprite(std::string("parade/") + part), size, order, place);
            sprite.pivot = pivot;
            sprite.color = tint;
            return sprite.object();
        };
        // The pivot puts the hips at the marcher's origin, where the legs hang from the middle of
        // their top edge and swing.
        addPart(figure->body, figure->size, kBodies, {}, figure->hips / figure->size);
        Marcher& added = army_.emplace_back(
            Marcher{marcher, distance + figure->length / 2, figure->legSize.y, figure->legSize.y * 1.1f});
        // Legs 0 and 1 are the hind pair and 2 and 3 the fore pair; a man's two share one hip. The
        // two sides are half a stride apart and the pairs a quarter, and the term with `distance`
        // keeps neighbours out of step.
        for (int leg = 0; leg < (figure->wheelbase > 0 ? 4 : 2); ++leg) {
            const Vec2 hip{(leg < 2 ? -0.5f : 0.5f) * figure->wheelbase, 0};
            const int side = leg % 2, pair = leg / 2;
            const float phase = distance * 0.013f + float(side) * 0.5f + float(pair) * 0.25f;
            added.legs.push_back({addPart(figure->leg, figure->legSize, kLegs, hip, {0.5f, 1}), phase});
        }
        distance += figure->length;
    }
    // Fits the column to the road exactly, so that its head follows its rear without a seam. As
    // written it is 2761 long, which shrinks the starts by about 0.905.
    for (Marcher& marcher : army_) marcher.start *= kRoadLength / distance;
}

void Backdrop::march(float time) {
    for (const Marcher& marcher : army_) {
        const float x = alongRoad(marcher.start + time * kMarchSpeed - kRoadLength * 0.33f);
        // Strides come from the distance covered, so legs keep pace with the ground: a man's leg
        // of 34 gives one swing per 37.4 pixels, and longer legs swing more slowly.
        const float strides = time * kMarchSpeed / marcher.stride;
        // Rises and falls twice per stride, once for each step.
        const float bob = std::cos(4 * kPi * (strides + marcher.legs[0].phase)) * 0.7f;
        marcher.object->setLocalPosition({x, crestAt(x) + marcher.hipHeight + bob});
        for (const Leg& leg : marcher.legs)
            leg.object->setLocalRotation(kLegSwing * std::sin(2 * kPi * (strides + leg.phase)));
    }
    for (std::size_t bank = 0; bank < mists_.size(); ++bank) {
        // Nine banks lie about 278 apart and drift against the march. The factor widens their
        // range to 1500 either side, so they wrap round near the edge of the painted area.
        const float x = alongRoad(float(bank) * kRoadLength / kMistBanks + time * kMistSpeed) * 1.2f;
        mists_[bank]->setLocalPosition({x, crestAt(x) + 25});
    }
}

void Backdrop::onUpdate() {
    // The run's own clock, so that the picture moves on without a jump from the loading screen to the menu.
    const auto time = float(realTime());
    const Vec2 view = Vec2{camera_->aspect(), 1} * 2.0f * camera_->orthographicSize;
    // Never below one unit per 100 pixels, and larger when the view needs it. At orthographic size
    // 10 and aspect 16:9 the view is 35.6 by 20, so the width decides with about 0.0174.
    const float scale = std::max({1 / kPixelsPerUnit, view.x / kPaintedArea.x, view.y / kPaintedArea.y});
    object().setLocalScale(scale * (1 + kDepartureZoom * departure_ * departure_));

    // Nearer layers move further, up to 17, 37.4 and 68 pixels, which gives the picture depth.
    const float sway = kSway * std::sin(2 * kPi * time / kSwayPeriod);
    far_->setLocalPosition({-sway * 0.5f, 0});
    middle_->setLocalPosition({-sway * 1.1f, 0});
    near_->setLocalPosition({-sway * 2, 0});
    march(time);
    // The departure darkens only in its last quarter: 0 up to 0.75, 0.6 at 0.9 and 1 at the end.
    // The larger value wins, so a stage change that is clearing cannot lighten it.
    darkness_->color = kBlack.withAlpha(std::max(changeDarkness_, clamp01(departure_ * 4 - 3)));
}

}  // namespace velmora
