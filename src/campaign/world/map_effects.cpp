/*
 * Creates three short-lived sights on the campaign map: a burning spot, a rising flag and a flock
 * of birds. Each function makes a fresh object at the given point and returns nothing, so callers
 * have nothing to keep or clean up. The fire is left to particle systems, the flag runs as a
 * routine, and the birds are moved each frame.
 */
#include "campaign/world/map_effects.h"

#include "campaign/world/map_pictures.h"
#include "platform/behaviour.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "shell/units/unit_pictures.h"

namespace velmora {
namespace {

constexpr float kBurningSeconds = 14;

class RisingFlag : public Behaviour {
    static constexpr float kHeight = 0.26f;
    static constexpr float kStandingSeconds = 7;

    void onCreate() override { startRoutine(fly()); }

    // The banner reference, the top position and the lambdas are locals of this coroutine, so they
    // survive each co_await and what the lambdas capture stays valid until the end.
    Routine fly() {
        Object& banner = addFlag(object(), factionBanner(Faction::Velmora), {}, kHeight, MapOrder::Smoke).object();
        const Vec2 top = banner.localPosition();
        const std::function<void(float)> hoist = [&](float t) {
            // Full size is reached at t = 0.25, while the banner goes on climbing from half height
            // to the top: from 0.078 to 0.156 above the foot with kHeight 0.26.
            object().setLocalScale(clamp01(t * 4));
            banner.setLocalPosition(lerpClamped(top * 0.5f, top, t));
        };
        const std::function<void(float)> strike = [this](float t) { object().setLocalScale(1 - t); };
        hoist(0);
        co_await animate(1.5f, hoist);
        co_await seconds(kStandingSeconds);
        co_await animate(0.4f, strike);
        object().destroy();
    }
};

class Birds : public Behaviour {
    static constexpr float kSpeed = 0.85f;
    static constexpr float kLifetime = 15;
    // Radians a second, so one beat takes 2 * pi / 7, about 0.9 seconds.
    static constexpr float kWingBeat = 7;

    struct Bird {
        Ref<SpriteRenderer> body;
        Ref<SpriteRenderer> shadow;
        float phase;
    };

    void onCreate() override {
        const Sprite picture("campaign/bird");
        const Vec2 size{0.16f, 0.1f};
        // Turned back by the flock's own rotation, which the parent then applies again, so that
        // shadows fall the same way whatever the heading.
        const Vec2 shadowOffset = rotated({0.16f, -0.22f}, -object().rotation());
        const int leftWing = cosmeticRng().range(2, 5), rightWing = cosmeticRng().range(2, 5);
        for (int place = -leftWing; place <= rightWing; ++place) {
            // A wedge with its tip at place 0: place -2 lies at (-0.28, -0.28), then shifts by at
            // most 0.035, so the line is slightly uneven.
            const Vec2 at = Vec2(place, -std::abs(place)) * 0.14f + cosmeticRng().insideUnitCircle() * 0.035f;
            birds_.push_back({addSprite(object(), "Bird", picture, size, MapOrder::Birds, at),
                              addSprite(object(), "Shadow", picture, size, MapOrder::Birds - 1, at + shadowOffset),
                              cosmeticRng().range(0.0f, 2 * kPi)});
        }
        object().destroyAfter(kLifetime);
        // Applies wing pose and opacity at once, so the birds do not start at full opacity.
        onUpdate();
    }

    void onUpdate() override {
        age_ += deltaTime();
        object().setPosition(object().position() + object().up() * kSpeed * deltaTime());
        // Fades in during the first second and out during the last: 0.4 at age 0.4, and 0.3 at age
        // 14.7.
        const float opacity = clamp01(std::min(age_, kLifetime - age_));
        for (const Bird& bird : birds_) {
            // The width swings between 0.6 and 1, and the random phase keeps the birds out of
            // step.
            const Vec2 wings{0.8f + 0.2f * std::sin(bird.phase + age_ * kWingBeat), 1};
            bird.body->object().setLocalScale(wings);
            bird.shadow->object().setLocalScale(wings);
            bird.body->color.a = opacity;
            bird.shadow->color = kBlack.withAlpha(opacity * 0.18f);
        }
    }

    std::vector<Bird> birds_;
    float age_ = 0;
};

}  // namespace

void raidSmokePart(Vec2 spot) {
    Object& smoke = createObject("RaidSmoke", spot);
    smoke.add<ParticleSystem>(ParticleSettings{.sprite = Sprite("campaign/smoke"),
                                               .duration = kBurningSeconds,
                                               .rate = 6,
                                               .lifetime = 4,
                                               .area = {0.03f, 0.02f},
                                               .spread = 25,
                                               .startSpeed = 0.12f,
                                               .wind = {0.04f, 0},
                                               .startSize = 0.11f,
                                               .endScale = 3,
                                               .variation = 0.3f,
                                               .startColor = Color::hex(0x39322d, 0.8f),
                                               .fadeOut = 0.7f,
                                               .spin = 25,
                                               .sortingOrder = MapOrder::Smoke,
                                               .destroyWhenStopped = true});
    // The fire has to end first: it stops emitting at 14 * 0.8 = 11.2 seconds, while the smoke
    // goes on to 14. Only the smoke's object carries destroyWhenStopped, and the fire is its
    // child.
    smoke.createChild("Fire").add<ParticleSystem>(ParticleSettings{.sprite = Sprite("campaign/flame"),
                                                                   .duration = kBurningSeconds * 0.8f,
                                                                   .rate = 9,
                                                                   .lifetime = 0.7f,
                                                                   .area = {0.05f, 0.02f},
                                                                   .spread = 20,
                                                                   .startSpeed = 0.07f,
                                                                   .startSize = 0.085f,
                                                                   .aspect = 1.4f,
                                                                   .endScale = 0.6f,
                                                                   .variation = 0.4f,
                                                                   .alignToMotion = true,
                                                                   .sortingOrder = MapOrder::Smoke + 1});
}

void flagRisePart(Vec2 spot) {
    createObject("RisingFlag", spot).add<RisingFlag>();
}

// Only the angle of direction counts; a longer vector does not make faster birds.
void birdsPref(Vec2 start, Vec2 direction) {
    createObject("Birds", start, angleOf(direction)).add<Birds>();
}

}  // namespace velmora
