/*
 * Builds the battle's particle effects and ground marks from a few shared recipes. dustCloud,
 * flames and smoke return settings that the public functions complete with a loop, a burst or a
 * duration. Effects made through addEffect or addFire are children and move with their parent,
 * while playOnce gives an effect its own object at a fixed place. Marks from leaveMark are plain
 * sprites with no time limit set here.
 */
#include "battle/units/battle_effects.h"

#include <fmt/format.h>

#include "battle/maps/battle_layers.h"
#include "battle/maps/battlefield.h"
#include "platform/behaviour.h"
#include "platform/particles.h"
#include "platform/random.h"

namespace velmora {
namespace {

constexpr Color kDust = Color::hex(0xe2d3ae, 0.6f);
// Effects that drift scale this one wind: dust takes 0.2 of it, smoke 1.5 and the raid sparks the
// whole.
constexpr Vec2 kBreeze{0.1f, 0.2f};
constexpr int kCorpsePictures = 3;

// The child is switched off before its particle system is added, so the caller must call
// setActive(true) on the returned object to see it. Position and rotation are in the parent's own
// space.
Object& addEffect(Object& parent, Vec2 localPosition, ParticleSettings look, float localRotation = 0) {
    Object& effect = parent.createChild("Effect", localPosition, localRotation);
    effect.setActive(false);
    effect.add<ParticleSystem>(std::move(look));
    return effect;
}

void playOnce(Vec2 position, ParticleSettings look, float angle = 0) {
    look.destroyWhenStopped = true;
    createObject("Effect", position, angle).add<ParticleSystem>(std::move(look));
}

/// Side colours are dark; a ring of one is lightened to stand out from the ground.
void playRing(Vec2 position, Color color, float size, float from, float to) {
    // A bigger ring lives longer: size 5 gives 0.7 + 0.08 * 5 = 1.1. Each colour channel moves 0.3
    // of the way to white, so 0.2 becomes 0.44, while the alpha stays the caller's. These
    // initializers must keep the order in which ParticleSettings declares its fields.
    playOnce(position, {.sprite = Sprite("effects/ring"),
                        .duration = 0.1f,
                        .burst = 1,
                        .lifetime = 0.7f + 0.08f * size,
                        .startSize = size,
                        .startScale = from,
                        .endScale = to,
                        .startColor = lerpClamped(color, kWhite.withAlpha(color.a), 0.3f),
                        .fadeIn = 0.05f,
                        .fadeOut = 0.45f,
                        .sortingOrder = BattleOrder::Orders});
}

// Sets neither burst, rate nor loop; the caller adds a rate and a loop for steady dust, or a burst
// for a single cloud.
ParticleSettings dustCloud(Vec2 area, float size, int sortingOrder) {
    return {.sprite = Sprite("effects/puff"),
            .duration = 0.1f,
            .lifetime = 1.8f,
            .area = area,
            .startSpeed = 0.14f,
            .drag = 1,
            .wind = kBreeze * 0.2f,
            .startSize = size,
            .startScale = 0.5f,
            .endScale = 1.3f,
            .variation = 0.35f,
            .startColor = kDust,
            .fadeIn = 0.15f,
            .fadeOut = 0.7f,
            .spin = 30,
            .sortingOrder = sortingOrder};
}

ParticleSettings looping(ParticleSettings look, float rate) {
    look.loop = true;
    look.rate = rate;
    return look;
}

// Area, speed and particle size all grow with `size`, so the fire keeps its shape: 0.45 gives a
// start size of 0.36 and a start speed of 0.18. The caller adds a loop or a duration.
ParticleSettings flames(float size) {
    return {.sprite = Sprite("effects/flame"),
            .rate = 9,
            .lifetime = 0.8f,
            .area = Vec2{0.35f, 0.25f} * size,
            .spread = 20,
            .startSpeed = 0.4f * size,
            .startSize = 0.8f * size,
            .endScale = 0.5f,
            .variation = 0.4f,
            .fadeIn = 0.2f,
            .alignToMotion = true,
            .sortingOrder = BattleOrder::Missiles};
}

// Each puff swells to four times its first width: with `size` 0.4 it goes from about 0.28 to 1.12.
ParticleSettings smoke(float size) {
    return {.sprite = Sprite("effects/puff"),
            .rate = 3,
            .lifetime = 5,
            .area = Vec2{0.2f, 0.2f} * size,
            .startSpeed = 0.05f,
            .wind = kBreeze * 1.5f,
            .startSize = size,
            .startScale = 0.7f,
            .endScale = 2.8f,
            .variation = 0.3f,
            .startColor = Color::hex(0x45403c, 0.5f),
            .fadeIn = 0.2f,
            .fadeOut = 0.7f,
            .spin = 20,
            .sortingOrder = BattleOrder::Smoke};
}

void leaveMark(std::string_view sprite, Vec2 position, float angle, Vec2 size) {
    createObject("Remains", position, angle).add<SpriteRenderer>(Sprite(sprite), size, BattleOrder::GroundMarks);
}

}  // namespace

void ringOutPref(Vec2 position, Color color, float size) {
    playRing(position, color, size, 0.05f, 1);
}

// Starts wider than `size` and ends small: a size of 2 runs from 2.6 down to 0.3.
void ringInPref(Vec2 position, Color color, float size) {
    playRing(position, color, size, 1.3f, 0.15f);
}

// `side` should be a unit vector in the unit's space; (1, 0) puts the dust at (0.52, 0), the edge
// of a counter 1.04 wide. Turning the child the same way lays the long, thin emission area along
// that edge.
Object& addContactDust(Object& unit, Vec2 side) {
    const ParticleSettings look = looping(dustCloud({0.28f, 0.04f}, 0.36f, BattleOrder::Weapons + 1), 2.5f);
    return addEffect(unit, side * 0.52f, look, angleOf(side));
}

Object& addChargeDust(Object& unit) {
    return addEffect(unit, {0, -0.5f}, looping(dustCloud({0.24f, 0.06f}, 0.55f, BattleOrder::Dust), 8));
}

// Sorted one step above the charge dust, so the streaks are not hidden when both are on.
Object& addChargeStreaks(Object& unit) {
    return addEffect(unit, {0, -0.6f},
                     {.sprite = Sprite("effects/streak"),
                      .loop = true,
                      .rate = 14,
                      .lifetime = 0.6f,
                      .area = {0.3f, 0.05f},
                      .spread = 0,
                      .startSpeed = 0.02f,
                      .startSize = 0.5f,
                      .variation = 0.3f,
                      .startColor = kWhite.withAlpha(0.85f),
                      .alignToMotion = true,
                      .sortingOrder = BattleOrder::Dust + 1});
}

Object& addRaidSparks(Object& unit) {
    return addEffect(unit, {},
                     {.sprite = Sprite("effects/spark"),
                      .loop = true,
                      .rate = 10,
                      .lifetime = 1.1f,
                      .area = {0.3f, 0.3f},
                      .startSpeed = 0.6f,
                      .drag = 2,
                      .wind = kBreeze,
                      .startSize = 0.2f,
                      .endScale = 0.4f,
                      .variation = 0.4f,
                      .startColor = Color::hex(0xffd860),
                      .endTint = Color::hex(0xff7030),
                      .spin = 200,
                      .sortingOrder = BattleOrder::Missiles});
}

void playFury(Object& elephant, float duration) {
    const ParticleSettings shockWaves{.sprite = Sprite("effects/ring"),
                                      .rate = 3,
                                      .lifetime = 0.9f,
                                      .startSize = 2,
                                      .startScale = 0.3f,
                                      .startColor = Color::hex(0xff3018),
                                      .fadeIn = 0.05f,
                                      .fadeOut = 0.45f,
                                      .sortingOrder = BattleOrder::Missiles};
    ParticleSettings trampling = dustCloud({0.3f, 0.3f}, 0.7f, BattleOrder::Dust);
    trampling.rate = 9;
    trampling.startSpeed = 0.6f;
    // `look` is a copy because the elements of an initializer list are const. addEffect returns
    // its child inactive, so it has to be switched on here.
    for (ParticleSettings look : {shockWaves, trampling}) {
        look.duration = duration;
        look.destroyWhenStopped = true;
        addEffect(elephant, {}, std::move(look)).setActive(true);
    }
}

// Unlike addEffect, this leaves the child active, so the fire burns whenever its parent is active.
Object& addFire(Object& parent, Vec2 localPosition, float size) {
    Object& fire = parent.createChild("Fire", localPosition);
    // Sets the world angle to 0, so the flames rise straight up even from a turned camp. It is
    // done once, so a parent that turned later would tilt the fire.
    fire.setRotation(0);
    for (ParticleSettings look : {flames(size), smoke(size)}) {
        look.loop = true;
        fire.add<ParticleSystem>(std::move(look));
    }
    return fire;
}

void afterFightPref(Vec2 position, float angle) {
    const std::string sprite = fmt::format("effects/corpses_{}", cosmeticRng().range(0, kCorpsePictures));
    // One random factor scales both sides, which keeps the proportions: 0.8 gives 0.792 by 0.704.
    leaveMark(sprite, position, angle, Vec2{0.99f, 0.88f} * cosmeticRng().range(0.6f, 1.0f));
}

void sarissaDropPref(Vec2 position, float angle) {
    leaveMark("effects/dropped_pikes", position, angle, {0.75f, 0.75f});
}

void unitDeathPart(Vec2 position, Color sideColor) {
    playOnce(position, {.sprite = Sprite("effects/shard"),
                        .duration = 0.1f,
                        .burst = 22,
                        .lifetime = 1.6f,
                        .area = {0.25f, 0.2f},
                        .startSpeed = 1,
                        .drag = 3,
                        .startSize = 0.14f,
                        .endScale = 0.5f,
                        .variation = 0.5f,
                        .startColor = sideColor,
                        .fadeIn = 0.01f,
                        .spin = 160,
                        .sortingOrder = BattleOrder::Weapons});
}

void destructionPref(Vec2 position) {
    constexpr float kBurnSeconds = 25;
    leaveMark("effects/rubble", position, cosmeticRng().range(0.0f, 360.0f), {0.8f, 0.7f});
    ParticleSettings collapse = dustCloud({0.25f, 0.25f}, 0.9f, BattleOrder::Smoke);
    collapse.burst = 9;
    collapse.startSpeed = 0.6f;
    playOnce(position, collapse);
    // Flames and smoke become separate objects, so each ends by itself; the last smoke, with a
    // lifetime of 5, lingers after the flames. The rubble stays.
    for (ParticleSettings look : {flames(0.45f), smoke(0.4f)}) {
        look.duration = kBurnSeconds;
        playOnce(position, std::move(look));
    }
}

void fleeingCaravansPart(Vec2 position) {
    // The larger offset from the field's centre picks the axis: a camp 3 to the right and 1 below
    // gives (3, 0), so the wagons head right. Equal offsets fail the strict comparison and give a
    // vertical way out.
    const Vec2 offCentre = position - kFieldCentre;
    const Vec2 wayOut = std::abs(offCentre.x) > std::abs(offCentre.y) ? Vec2{offCentre.x, 0} : Vec2{0, offCentre.y};
    playOnce(position,
             {.sprite = Sprite("effects/wagon"),
              .duration = 6,
              .burst = 2,
              .rate = 0.9f,
              .lifetime = 9,
              .area = {0.9f, 0.4f},
              .spread = 50,
              .startSpeed = 0.38f,
              .startSize = 0.66f,
              .variation = 0.12f,
              .fadeIn = 0.06f,
              .fadeOut = 0.25f,
              .alignToMotion = true,
              .sortingOrder = BattleOrder::Messenger},
             angleOf(wayOut));
}

}  // namespace velmora
