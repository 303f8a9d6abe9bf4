/*
 * Keeps only the birth of each particle and works out its place, size and colour from its age when
 * drawn. play() starts the count at the present game time, advance() adds the births that are due
 * and drops old ones, and draw() replays a particle's random draws from its seed. After stop(),
 * advance() finishes the effect one lifetime later.
 */
#include "platform/particles.h"

#include "platform/camera.h"
#include "platform/core/runtime.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/scene_painter.h"

namespace velmora {

ParticleSystem::ParticleSystem(ParticleSettings look) : settings(std::move(look)) {
    sortingOrder = settings.sortingOrder;
}

void ParticleSystem::attach() {
    runtime().scene.effects.push_back(this);
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable) play();
}

void ParticleSystem::onDisable() {
    playing_ = false;
    births_.clear();
}

void ParticleSystem::play() {
    if (!isLive()) return;
    playing_ = true;
    startedAt_ = gameTime();
    emitsUntil_ = settings.loop ? std::numeric_limits<double>::infinity() : startedAt_ + settings.duration;
    emitted_ = 0;
}

void ParticleSystem::stop() {
    emitsUntil_ = std::min(emitsUntil_, gameTime());
}

void ParticleSystem::advance() {
    // Births are in order of time, so checking the front is enough. Variation only shortens a
    // life, and draw() skips particles that end early.
    const double now = gameTime();
    while (!births_.empty() && now - births_.front().time > settings.lifetime) births_.pop_front();

    const double emitting = std::min(now, emitsUntil_) - startedAt_;
    const int rounds = settings.loop && settings.duration > 0 ? 1 + int(emitting / settings.duration) : 1;
    // The total due since play(), so fractions carry over between calls: at rate 2.5 it is 2 after
    // one second and 5 after two. A loop repeats its burst: 5 seconds at duration 2 make 3 rounds.
    for (const int due = rounds * settings.burst + int(emitting * settings.rate); emitted_ < due; ++emitted_)
        births_.push_back({now, object().position(), object().rotation(),
                           std::uint32_t(cosmeticRng().range(0, std::numeric_limits<int>::max()))});

    if (now < emitsUntil_ + settings.lifetime) return;
    playing_ = false;
    births_.clear();
    if (settings.destroyWhenStopped) object().destroy();
    // Copied, so that the callback may replace onStopped while it runs.
    if (const auto callback = onStopped) callback();
}

void ParticleSystem::draw(DrawList& list, const Affine& placement) const {
    if (births_.empty()) return;
    const ParticleSettings& look = settings;
    const Affine view = worldToPixels(*mainCamera());
    const Vec2 drawnPosition = view.inverse().point(placement.origin);
    const double now = gameTime();

    for (const Birth& birth : births_) {
        Random chance(birth.seed);
        const auto varied = [&](float value) { return value * (1 - look.variation * chance.value()); };
        const float age = float(now - birth.time);
        const float life = age / varied(look.lifetime);
        // Written this way round to drop NaN too: a lifetime of 0 gives 0 / 0 at birth.
        if (!(life < 1)) continue;

        const float rotation = look.followObject ? object().rotation() : birth.rotation;
        const float heading = rotation + look.spread * chance.range(-0.5f, 0.5f);
        // With drag the distance levels off at startSpeed / drag: speed 4 and drag 2 carry no
        // further than 2 units.
        const float travel =
            varied(look.startSpeed) * (look.drag > 0 ? (1 - std::exp(-look.drag * age)) / look.drag : age);
        const Vec2 position = (look.followObject ? drawnPosition : birth.position) +
                              rotated(chance.insideUnitCircle() * look.area, rotation) + directionOf(heading) * travel +
                              look.wind * age;
        // The arc's factor is 0 at both ends of a life and 1 halfway, so arc 0.5 gives 1.5 times
        // the size there.
        const float size = varied(look.startSize) * lerpClamped(look.startScale, look.endScale, life) *
                           (1 + look.arc * 4 * life * (1 - life));
        const float turn =
            (look.alignToMotion ? heading : chance.range(0.0f, 360.0f)) + look.spin * chance.range(-1.0f, 1.0f) * age;

        Color tint = color * look.startColor * lerpClamped(kWhite, look.endTint, life);
        if (life < look.fadeIn) tint.a *= life / look.fadeIn;
        if (1 - life < look.fadeOut) tint.a *= (1 - life) / look.fadeOut;
        list.addSprite(look.sprite, view * Affine::of(position, turn, {size, size * look.aspect}),
                       {{-0.5f, 0.5f}, {0.5f, -0.5f}}, tint, {{0, 0}, {1, 1}}, look.additive);
    }
}

}  // namespace velmora
