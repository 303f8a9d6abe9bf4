#pragma once

#include <deque>
#include <functional>

#include "platform/renderers.h"

namespace velmora {

/// What an effect looks like. Sizes and speeds are in world units and do not scale with the object.
struct ParticleSettings {
    Sprite sprite;
    float duration = 1;  ///< Seconds of emitting.
    bool loop = false;
    int burst = 0;   ///< Particles at the start.
    float rate = 0;  ///< Particles a second.
    float lifetime = 1;
    Vec2 area;           ///< They start within an ellipse of these radii, in the object's axes.
    float spread = 360;  ///< They leave within this many degrees, centred on the object's up direction.
    float startSpeed = 0;
    float drag = 0;  ///< Speed decays at this rate a second.
    Vec2 wind;       ///< A velocity in the world that all share.
    float arc = 0;   ///< They swell by this share in mid-life, as if lobbed towards the eye.
    float startSize = 0.2f;
    float aspect = 1;      ///< Height over width.
    float startScale = 1;  ///< Their size runs from startSize times this...
    float endScale = 1;    ///< ...to startSize times this.
    float variation = 0;   ///< Size, speed and lifetime are each less by a random share of up to this.
    Color startColor = kWhite;
    Color endTint = kWhite;  ///< Multiplies the colour more and more over a life.
    float fadeIn = 0.1f;     ///< The shares of a life spent fading in and out.
    float fadeOut = 0.5f;
    bool alignToMotion = false;  ///< The picture's top points the way it flies; otherwise it is turned at random.
    float spin = 0;              ///< At most this many degrees a second.
    bool followObject = false;   ///< They move with the object instead of being left behind.
    bool additive = false;
    int sortingOrder = 0;
    bool playOnEnable = true;  ///< Plays whenever its object becomes active.
    bool destroyWhenStopped = false;
};

/// A particle effect in game time. Deactivating its object clears it.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings look);

    ParticleSettings settings;  ///< Colour, size and speed may be set per use.
    /// Runs one `lifetime` after the emitting has ended, whatever the particles' chances were.
    std::function<void()> onStopped;

    void play();
    /// Ends the emitting; the particles live out their lives.
    void stop();
    bool isPlaying() const { return playing_; }

    void draw(DrawList& list, const Affine& placement) const override;

private:
    friend class Scene;

    /// All that is kept of a particle: where it is at any moment follows from its birth.
    struct Birth {
        double time;
        Vec2 position;
        float rotation;
        std::uint32_t seed;
    };

    void attach() final;
    void onEnable() override;
    void onDisable() override;
    void advance();

    bool playing_ = false;
    double startedAt_ = 0;
    double emitsUntil_ = 0;
    int emitted_ = 0;
    std::deque<Birth> births_;
};

}  // namespace velmora
