/*
 * Assembles the map's pictures from sprites: unit counters, wagons, ships and flags. Each builder
 * hangs its parts under the given parent and returns a piece that callers can go on to change,
 * such as the ship for setRowing or the banner for hoisting. A ship made by addShip has level oars
 * and no stroke until setRowing gives it frames.
 */
#include "campaign/world/map_pictures.h"

#include <fmt/format.h>

#include "platform/random.h"
#include "platform/record.h"
#include "shell/state/counter_face.h"
#include "shell/state/units_sprites_references.h"

namespace velmora {
namespace {

constexpr EnumArray<Wagon, const char*> kWagonPictures{"campaign/wagon_covered", "campaign/wagon_jars",
                                                       "campaign/wagon_supplies", "campaign/wagon_equipment"};
const Vec2 kWagonSize{0.115f, 0.23f};
const Vec2 kShipSize{0.22f, 0.44f};
constexpr float kStrokeFramesPerSecond = 3;
constexpr int kOarsLevel = 1;

Sprite shipPicture(Ship ship, int stroke) {
    return Sprite(fmt::format("campaign/{}_{}", ship == Ship::Galley ? "galley" : "trader", stroke));
}

}  // namespace

Object& addCounter(Object& parent, UnitType type, Color side, float size, int order) {
    const auto& sprites = record<UnitsSpritesReferences>();
    Object& counter = parent.createChild("Counter");
    // The larger layers show as edges around the background: at size 0.155 the rim is 0.174 wide
    // and the shadow 0.202.
    addSprite(counter, "Shadow", Sprite("campaign/token_shadow"), Vec2(size * 1.3f), order);
    addSprite(counter, "Rim", sprites.background(type), Vec2(size * 1.12f), order).color = kCounterRim;
    addSprite(counter, "Background", sprites.background(type), Vec2(size), order).color = side;
    counter.createChild("Symbol").add<CounterFace>(Vec2(size), order).show(type);
    return counter;
}

SpriteRenderer& addWagon(Object& parent, Wagon wagon) {
    return addSprite(parent, "Wagon", Sprite(kWagonPictures[wagon]), kWagonSize, MapOrder::Carts);
}

Wagon anyTradeWagon() {
    return Wagon(cosmeticRng().range(0, toInt(Wagon::Equipment)));
}

SpriteRenderer& addShip(Object& parent, Ship ship) {
    SpriteRenderer& picture = addSprite(parent, "Ship", shipPicture(ship, kOarsLevel), kShipSize, MapOrder::Ships);
    picture.framesPerSecond = kStrokeFramesPerSecond;
    return picture;
}

void setRowing(SpriteRenderer& ship, Ship kind, bool rowing) {
    // Cleared in either case, so that a second call with rowing set does not pile up strokes.
    ship.frames.clear();
    if (!rowing) return;
    // Level oars come twice, so the cycle runs back and forth; four frames at 3 a second take 1.33
    // seconds.
    for (int stroke : {0, 1, 2, 1}) ship.frames.push_back(shipPicture(kind, stroke));
}

SpriteRenderer& addFlag(Object& parent, const Sprite& banner, Vec2 foot, float height, int order) {
    const Vec2 bannerSize = Vec2{0.51f, 0.68f} * height;
    addSprite(parent, "Flagpole", Sprite("campaign/flagpole"), {height * 0.1f, height}, order, foot).pivot = {0.5f, 0};
    SpriteRenderer& flag = addSprite(parent, "Flag", banner, bannerSize, order, foot + Vec2{0, height * 0.6f});
    // A child of the banner, so it moves along when RisingFlag hoists the banner.
    addSprite(flag.object(), "Shadow", banner, bannerSize, order - 1, Vec2{0.04f, -0.04f} * height).color =
        kBlack.withAlpha(0.3f);
    return flag;
}

}  // namespace velmora
